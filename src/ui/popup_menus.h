// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve pop-up menus of the paper doll (PopupNecks .. PopupWeapon). The eleven option menus are
// fixed; the weapon menu is rebuilt from the calculator's hint (the weapon type and level). Each
// item's choice is one step of the sheet.
#include <QObject>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/stat_calc.h"
#include "ui/user_step.h"

class QMenu;
class QWidget;

namespace vsc::ui {

class PopupMenus : public QObject {
    Q_OBJECT
public:
    // The menus are windows of their own, owned by `window`.
    PopupMenus(QWidget& window, StatCalc& calc, UserStep step);

    // In the order of the option menus, PopupWeapon last.
    QMenu* menu(size_t m) const { return menus_[m]; }
    const std::array<QMenu*, 12>& all() const { return menus_; }
    // The menu of that object name ("PopupHelm"), or nullptr.
    QMenu* named(std::string_view name) const;
    // The weapon menu takes the calculator's current items; the old ones are discarded.
    void rebuildWeaponMenu();

private:
    StatCalc& calc_;
    UserStep step_;
    std::array<QMenu*, 12> menus_{};
};

} // namespace vsc::ui
