// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popup_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "engine/wiring.h"
#include "ui/latin1.h"

namespace vsc::ui {

// Builds the pop-up menus and turns a chosen item into a calculator call run inside step_. The
// option menus are filled once, each with five items tagged 0 to 4, and the tag is what the menu's
// handler receives. The weapon menu takes the last slot and stays empty until rebuildWeaponMenu()
// fills it from the hint.
PopupMenus::PopupMenus(QWidget& window, StatCalc& calc, UserStep step) : calc_(calc), step_(std::move(step)) {
    for (size_t m = 0; m < kWeaponMenu; ++m) {
        const MenuControl& entry = kMenus[m];
        auto* menu = new QMenu(&window);
        menu->setObjectName(latin1(entry.name));
        for (int tag = 0; tag < 5; ++tag) {
            QAction* item = menu->addAction(latin1(entry.items[static_cast<size_t>(tag)]));
            item->setData(tag);
            connect(item, &QAction::triggered, this,
                    [this, h = entry.handler, tag] { step_([this, h, tag] { (calc_.*h)(tag); }); });
        }
        menu->setDefaultAction(menu->actions().constFirst());
        menus_[m] = menu;
    }
    auto* weapons = new QMenu(&window);
    weapons->setObjectName(latin1(kMenus[kWeaponMenu].name));
    menus_[kWeaponMenu] = weapons;
}

QMenu* PopupMenus::named(std::string_view name) const {
    for (QMenu* menu : menus_)
        if (menu && menu->objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
            return menu;
    return nullptr;
}

void PopupMenus::rebuildWeaponMenu() {
    QMenu* menu = menus_[kWeaponMenu];
    const std::vector<MenuItem>& items = calc_.hint().weaponMenu;
    // Must be read before clear(), which empties the menu. Only the first fill that brings items
    // sets a default; later rebuilds leave none, as the old default went with its action.
    const bool designed = menu->actions().isEmpty(); // the one item the window opens with
    menu->clear();
    for (const MenuItem& i : items) {
        QAction* item = menu->addAction(QString::fromLatin1(i.caption));
        item->setData(i.tag);
        // The tag is copied, so the handler does not depend on the hint's list when the item is
        // chosen later.
        connect(item, &QAction::triggered, this,
                [this, tag = i.tag] { step_([this, tag] { calc_.WeaponsClick(tag); }); });
    }
    if (designed && !menu->actions().isEmpty())
        menu->setDefaultAction(menu->actions().constFirst());
}

} // namespace vsc::ui
