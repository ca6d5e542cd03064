// SPDX-License-Identifier: GPL-3.0-or-later
// What a click would change, shown before it happens: the "+" and "-" buttons say it in their
// tooltip and in the first status panel while the pointer is over them or they have the keyboard's
// focus, and each item of a pop-up menu in its tooltip (shown as the mouse or the keyboard
// highlights it) and in its description for a screen reader. Each preview runs the click on a copy of the
// sheet that reads and draws no picture, when the pointer comes or the menu opens, never while the window is
// idle.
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
#include "ui/main_window.h"
#include "ui/menu_item_descriptions.h"
#include "ui/plain_text.h"
#include "ui/readable_tip.h"
#include "ui/status_panels.h"

namespace vsc {

using ui::latin1;

namespace {
// The property that marks Button1..8 with their number.
constexpr char kPointButton[] = "pointButton";
} // namespace

void TForm1::wirePreviews() {
    for (const ClickControl& c : kClickControls) {
        if (c.kind != ControlKind::Button || c.number < 1)
            continue;
        auto* button = findChild<QPushButton*>(latin1(c.name));
        button->setProperty(kPointButton, c.number);
        button->installEventFilter(this);
        // The click has changed the sheet: what the next one would do is said again.
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (hoveredButton_ == button)
                showButtonPreview(button);
        });
    }
    previewAgain_ = new QTimer(this);
    previewAgain_->setSingleShot(true);
    previewAgain_->setInterval(0);
    connect(previewAgain_, &QTimer::timeout, this, [this] {
        if (hoveredButton_)
            showButtonPreview(hoveredButton_);
    });
    for (size_t m = 0; m < kMenus.size(); ++m) {
        QMenu* menu = popups_[m];
        menu->setToolTipsVisible(true);
        ui::describeItemsByPreview(menu); // a screen reader hears the preview too
        menu->installEventFilter(this);   // its items' tooltips, wrapped for reading
        connect(menu, &QMenu::aboutToShow, this, [this, m] { ui::guarded([this, m] { previewMenu(m); }); });
        // An item highlighted by the keyboard shows its preview as one under the pointer would.
        connect(menu, &QMenu::hovered, this, [menu](QAction* item) {
            if (!menu->isVisible() || item->toolTip().isEmpty())
                return;
            const QRect at = menu->actionGeometry(item);
            QToolTip::showText(menu->mapToGlobal(QPoint(at.right(), at.top())),
                               ui::wrappedForReading(item->toolTip()), menu, at);
        });
    }
}

// Button1..8: the pointer came (or asks for the tooltip) and left.
bool TForm1::pointButtonEvent(QObject* watched, QEvent* event) {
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
        hoveredButton_ = button;
        showButtonPreview(button);
        return true;
    case QEvent::ToolTip: showButtonPreview(button); return true;
    // The keyboard's focus is as the pointer: the preview while it stays.
    case QEvent::FocusIn:
        hoveredButton_ = button;
        showButtonPreview(button);
        return true;
    case QEvent::FocusOut:
        if (button->underMouse())
            return true;
        [[fallthrough]];
    case QEvent::Leave:
        if (type == QEvent::Leave && button->hasFocus())
            return true;
        if (hoveredButton_ == button) {
            hoveredButton_ = nullptr;
            // The panel goes back to what the paper doll's hint put there.
            StatusBar1->setPanelText(0, latin1(calc().hint().panels[0]));
        }
        return true;
    default: return false;
    }
}

void TForm1::showButtonPreview(QWidget* button) {
    const ClickControl& control = clickControl(ControlKind::Button, button->property(kPointButton).toInt());
    ui::guarded([&] {
        const Preview p = preview(
            calc(), [&control](StatCalc& copy) { click(copy, control); }, comparison());
        const QString text = latin1(describePreview(p, false));
        button->setToolTip(ui::plainTip(text));
        StatusBar1->setPanelText(0, text);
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
void TForm1::previewAgainSoon() {
    if (hoveredButton_ && !previewAgain_->isActive())
        previewAgain_->start();
}

// Each item says what it would give in its position and what that changes.
void TForm1::previewMenu(size_t m) {
    const MenuControl& entry = kMenus[m];
    for (QAction* item : popups_[m]->actions()) {
        const int32_t tag = item->data().toInt();
        const Preview p = preview(
            calc(), [h = entry.handler, tag](StatCalc& copy) { (copy.*h)(tag); }, comparison(),
            entry.position);
        const QString text = latin1(describePreview(p, true));
        item->setToolTip(ui::plainTip(text));
        ui::setItemPreview(item, text);
    }
}

} // namespace vsc
