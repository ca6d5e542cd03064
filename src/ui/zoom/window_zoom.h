// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// View > Zoom In, Zoom Out and Actual Size: the whole window at 100% to 300%, in steps, remembered
// between sessions. The pages are laid out at fixed places, as the classic form was: zooming scales
// every such place and fixed size, every font the window sets and the style's marks by one factor,
// from the design at 100%, so that nothing drifts however often the zoom changes. Layouts follow
// their widgets' fonts on their own.
#include <QObject>
#include <functional>

class QAction;
class QMainWindow;
class QSettings;

namespace vsc::ui {

class ZoomStyle;

class WindowZoom : public QObject {
public:
    // What the window does around a zoom, at the zoom's factor (1 at 100%).
    struct Hooks {
        // Before its widgets are scaled: what is built late is built now, where the window leaves
        // 100%, and the pages and panels that place their children by hand say so
        // (markPlacedByHand).
        std::function<void(double factor)> prepare;
        // The widgets that draw at a scale of their own take it.
        std::function<void(double factor)> scalePictures;
        // The window fits the new size once its layouts took it in; `resize` when the zoom changed.
        std::function<void(double factor, bool resize)> fit;
    };

    // Adds the View menu to the window's menu bar.
    WindowZoom(QMainWindow& window, Hooks hooks);

    int percent() const { return percent_; }
    void set(int percent);
    void zoomIn();
    void zoomOut();
    // The zoom on show, again: a page built since the last zoom takes it.
    void apply();
    // The zoom of the last session, taken at once, and every zoom from now on kept there.
    void useSettings(QSettings& settings);

    // A page or panel whose children no layout places: the zoom scales their places.
    static void markPlacedByHand(QWidget* container);

private:
    QMainWindow& window_;
    Hooks hooks_;
    int percent_ = 100;
    ZoomStyle* style_ = nullptr; // the window's, from its first zoom on
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QSettings* settings_ = nullptr;
};

} // namespace vsc::ui
