// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/previews.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "engine/preview.h"
#include "engine/wiring.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/menu_item_descriptions.h"
#include "ui/plain_text.h"
#include "ui/popup_menus.h"
#include "ui/readable_tip.h"
#include "ui/status_panels.h"

namespace vsc::ui {

namespace {
// The property that marks Button1..8 with their number.
constexpr char kPointButton[] = "pointButton";
} // namespace

Previews::Previews(StatCalc& calc, const Comparison& comparison,
                   const std::array<QPushButton*, 8>& pointButtons, StatusPanels& status,
                   const PopupMenus& menus)
    : calc_(calc), comparison_(comparison), status_(status), menus_(menus) {
    for (size_t n = 0; n < pointButtons.size(); ++n) {
        QPushButton* button = pointButtons[n];
        button->setProperty(kPointButton, static_cast<int>(n + 1));
        button->installEventFilter(this);
        // The click has changed the sheet: what the next one would do is said again.
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (hovered_ == button)
                showButtonPreview(button);
        });
    }
    again_ = new QTimer(this);
    again_->setSingleShot(true);
    again_->setInterval(0);
    connect(again_, &QTimer::timeout, this, [this] { showHovered(); });
    for (size_t m = 0; m < kMenus.size(); ++m) {
        QMenu* menu = menus_.menu(m);
        menu->setToolTipsVisible(true);
        describeItemsByPreview(menu);   // a screen reader hears the preview too
        menu->installEventFilter(this); // its items' tooltips, wrapped for reading
        connect(menu, &QMenu::aboutToShow, this, [this, m] { guarded([this, m] { previewMenu(m); }); });
        // An item highlighted by the keyboard shows its preview as one under the pointer would.
        connect(menu, &QMenu::hovered, this, [menu](QAction* item) {
            if (!menu->isVisible() || item->toolTip().isEmpty())
                return;
            const QRect at = menu->actionGeometry(item);
            QToolTip::showText(menu->mapToGlobal(QPoint(at.right(), at.top())),
                               wrappedForReading(item->toolTip()), menu, at);
        });
    }
}

void Previews::showHovered() {
    if (hovered_)
        showButtonPreview(hovered_);
}

bool Previews::eventFilter(QObject* watched, QEvent* event) {
    if (pointButtonEvent(watched, event))
        return showReadableTip(watched, event);
    // The menus' items' tooltips, wrapped for reading.
    if (qobject_cast<QMenu*>(watched) && showReadableTip(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

// Button1..8: the pointer came (or asks for the tooltip) and left.
bool Previews::pointButtonEvent(QObject* watched, QEvent* event) {
    // The event's type first: a property is looked up by name, and most events are none of these.
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::ToolTip && type != QEvent::Leave &&
        type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    if (!watched->property(kPointButton).isValid())
        return false;
    auto* button = static_cast<QWidget*>(watched);
    switch (type) {
    case QEvent::Enter:
        hovered_ = button;
        showButtonPreview(button);
        return true;
    case QEvent::ToolTip: showButtonPreview(button); return true;
    // The keyboard's focus is as the pointer: the preview while it stays.
    case QEvent::FocusIn:
        hovered_ = button;
        showButtonPreview(button);
        return true;
    case QEvent::FocusOut:
        if (button->underMouse())
            return true;
        [[fallthrough]];
    case QEvent::Leave:
        if (type == QEvent::Leave && button->hasFocus())
            return true;
        if (hovered_ == button) {
            hovered_ = nullptr;
            // The panel goes back to what the paper doll's hint put there.
            status_.setPanelText(0, latin1(calc_.hint().panels[0]));
        }
        return true;
    default: return false;
    }
}

void Previews::showButtonPreview(QWidget* button) {
    const ClickControl& control = clickControl(ControlKind::Button, button->property(kPointButton).toInt());
    guarded([&] {
        const Preview p = preview(
            calc_, [&control](StatCalc& copy) { click(copy, control); }, comparison_);
        const QString text = latin1(describePreview(p, false));
        button->setToolTip(plainTip(text));
        status_.setPanelText(0, text);
        if (button->accessibleDescription() != text) {
            button->setAccessibleDescription(text);
            if (QAccessible::isActive()) {
                QAccessibleEvent changed(button, QAccessible::DescriptionChanged);
                QAccessible::updateAccessibility(&changed);
            }
        }
    });
}

// Typing, Undo or a new reference while the pointer stays over "+" or "-": the preview it shows
// would otherwise speak of a sheet that has gone. One event's many changes make one preview.
void Previews::againSoon() {
    if (hovered_ && !again_->isActive())
        again_->start();
}

// Each item says what it would give in its position and what that changes.
void Previews::previewMenu(size_t m) {
    const MenuControl& entry = kMenus[m];
    for (QAction* item : menus_.menu(m)->actions()) {
        const int32_t tag = item->data().toInt();
        const Preview p = preview(
            calc_, [h = entry.handler, tag](StatCalc& copy) { (copy.*h)(tag); }, comparison_, entry.position);
        const QString text = latin1(describePreview(p, true));
        item->setToolTip(plainTip(text));
        setItemPreview(item, text);
    }
}

} // namespace vsc::ui
