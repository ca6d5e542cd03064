// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Image1: the 231 x 315 paper doll. It paints the calculator's picture at (0, 0), straight from
// the core's pixels (scaled when the window is zoomed), and reports the mouse in picture pixels. A right
// click opens whichever pop-up menu the hint handler attached last, or nothing.
//
// The keyboard reaches every position too: the doll takes the focus (Tab), the arrow keys move
// between positions (a frame shows which), and the position under the keyboard is reported as if
// the mouse had moved to its middle, so that the hints follow. Space or Return is a left click
// there; the Menu key or Shift+F10 opens the attached pop-up menu beside the position.
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "catalogue/item.h"

#include "pictures/paper_doll.h"

namespace vsc::ui {

class PaperDollView : public QWidget {
    Q_OBJECT
public:
    explicit PaperDollView(const PaperDoll* doll, QWidget* parent = nullptr);

    // The menu a right click, the Menu key or Shift+F10 opens here; a screen reader hears the doll
    // as having a menu while one with items is attached, and as having none otherwise.
    void attachMenu(QMenu* menu);
    bool hasMenu() const { return menu_ && !menu_->isEmpty(); }
    // The picture drawn larger by this factor (smoothly); the mouse is still reported in picture
    // pixels.
    void setScale(double scale);
    QMenu* attachedMenu() const { return menu_; }
    // The position the keyboard is on, if the doll has had the focus.
    std::optional<Worn> keyboardPosition() const;
    // The keyboard's position, in widget pixels (empty before the doll had the focus).
    QRect keyboardRect() const;

signals:
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static constexpr int kWidth = 231;
    static constexpr int kHeight = 315;
    QPoint picturePoint(QPointF at) const;
    void moveKeyboardTo(size_t position);
    void reportKeyboardPosition();
    void popUpMenu(QPoint globalAt);

    const PaperDoll* doll_;
    QPointer<QMenu> menu_;
    double scale_ = 1;
    std::optional<size_t> keyboard_; // into kClickRects
};

} // namespace vsc::ui
