// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window stands and how large it is: the pages always have the design's room at the
// zoom on show, and the window is that size, or as much of it as its screen has room for, kept
// within that screen (the one it is on, which it follows when moved to another). Where it stood is
// remembered between sessions.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QMainWindow;
class QSettings;
class QWindow;

namespace vsc::ui {

// The window at 100%: the outer 744 x 528 of the classic desktop, less its frame.
inline constexpr QSize kDesignSize(736, 494);

class WindowPlace : public QObject {
public:
    // The window starts at the design's size and place; `pages` is what takes the design's room.
    WindowPlace(QMainWindow& window, QWidget& pages);

    // The pages get the design's room at this scale, and the window no less, as far as its screen
    // allows; with `toDesign` the window takes that size. Either way it is kept within its screen.
    void fitAt(double scale, bool toDesign);
    void fit() { fitAt(scale_, false); }
    // The window was shown (not by the system): it comes within its screen now and again once its
    // frame is known, and follows the screen it is moved to.
    void shown();

    // The place of the last session, put back where a screen now holds all of it; and kept there
    // from now on (saved by save()).
    void restore(QSettings& settings);
    void save();

private:
    QRect screenRoom() const;
    void keepOnScreen();

    QMainWindow& window_;
    QWidget& pages_;
    double scale_ = 1;
    QSettings* settings_ = nullptr;
    QPointer<QWindow> followedHandle_; // whose screen changes the window follows
};

} // namespace vsc::ui
