// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve pop-up menus of the paper doll. The eleven option menus are fixed; the weapon menu
// is rebuilt by the hint handler from the weapon type and level.
#include <QAction>
#include <QMenu>
#include <array>

#include "engine/wiring.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

namespace vsc {

using ui::latin1;

void TForm1::buildPopupMenus() {
    for (size_t m = 0; m < kWeaponMenu; ++m) {
        const MenuControl& entry = kMenus[m];
        auto* menu = new QMenu(this);
        menu->setObjectName(latin1(entry.name));
        for (int tag = 0; tag < 5; ++tag) {
            QAction* item = menu->addAction(latin1(entry.items[static_cast<size_t>(tag)]));
            item->setData(tag);
            connect(item, &QAction::triggered, this,
                    [this, h = entry.handler, tag] { session_.step([this, h, tag] { (calc().*h)(tag); }); });
        }
        menu->setDefaultAction(menu->actions().constFirst());
        popups_[m] = menu;
    }
    auto* weapons = new QMenu(this);
    weapons->setObjectName(latin1(kMenus[kWeaponMenu].name));
    popups_[kWeaponMenu] = weapons;
}

QMenu* TForm1::popupMenu(const std::string& name) const {
    for (QMenu* menu : popups_)
        if (menu && menu->objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
            return menu;
    return nullptr;
}

// The weapon menu takes the calculator's current items; the old ones are discarded.
void TForm1::rebuildWeaponMenu() {
    QMenu* menu = popups_[kWeaponMenu];
    const std::vector<MenuItem>& items = calc().hint().weaponMenu;
    const bool designed = menu->actions().isEmpty(); // the one item the window opens with
    menu->clear();
    for (const MenuItem& i : items) {
        QAction* item = menu->addAction(QString::fromLatin1(i.caption));
        item->setData(i.tag);
        connect(item, &QAction::triggered, this,
                [this, tag = i.tag] { session_.step([this, tag] { calc().WeaponsClick(tag); }); });
    }
    if (designed && !menu->actions().isEmpty())
        menu->setDefaultAction(menu->actions().constFirst());
}

} // namespace vsc
