// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a click would change, shown before it happens: the "+" and "-" buttons say it in their
// tooltip and in the first status panel while the pointer is over them or they have the keyboard's
// focus, and each item of a pop-up menu in its tooltip (shown as the mouse or the keyboard
// highlights it) and in its description for a screen reader. Each preview runs the click on a copy
// of the sheet that reads and draws no picture, when the pointer comes or the menu opens, never
// while the window is idle.
#include <QObject>
#include <QPointer>
#include <array>
#include <cstddef>

#include "engine/comparison.h"
#include "engine/stat_calc.h"

class QPushButton;
class QTimer;
class QWidget;

namespace vsc::ui {

class PopupMenus;
class StatusPanels;

class Previews : public QObject {
    Q_OBJECT
public:
    // Button1..8 in their number order; `status` is the page's status bar, whose first panel the
    // preview takes while a button is under the pointer.
    Previews(StatCalc& calc, const Comparison& comparison, const std::array<QPushButton*, 8>& pointButtons,
             StatusPanels& status, const PopupMenus& menus);

    // The "+" or "-" under the pointer (or, when none is, holding the keyboard's focus), or nullptr.
    QWidget* hovered() const { return hovered_; }
    // The hint has just rewritten the status panels: the button under the pointer says its own again.
    void showHovered();
    // The sheet or the reference changed: the preview under the pointer is worked out again once
    // the event is through.
    void againSoon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the object is one of Button1..8 and the event one the preview follows; the event goes
    // on to the button either way.
    bool pointButtonEvent(QObject* watched, QEvent* event);
    void showButtonPreview(QWidget* button);
    void previewMenu(size_t menu);

    StatCalc& calc_;
    const Comparison& comparison_;
    StatusPanels& status_;
    const PopupMenus& menus_;
    QPointer<QWidget> hovered_;
    QTimer* again_ = nullptr;
};

} // namespace vsc::ui
