// The twelve pop-up menus of the paper doll. The eleven option menus are fixed; the weapon menu
// is rebuilt by the hint handler from the weapon type and level.
#include <QAction>
#include <QMenu>
#include <array>

#include "ui/error_display.h"
#include "ui/main_window.h"

namespace vsc {

namespace {

using Captions = std::array<const char*, 5>;
constexpr Captions kNecklaces{"Venus Necklace", "Spirit Necklace", "Eternity Necklace",
                              "Individuality Necklace", "Regen Necklace"};
constexpr Captions kRings{"Venus Ring", "Spirit Ring", "Eternity Ring", "Individuality Ring", "Regen Ring"};
constexpr Captions kBody{"Normal", "A-Vend", "C-Vend", "E-Vend", "Sigrium "};

struct OptionMenu {
    const char* name;
    const Captions* captions; // Tags 0..4 in this order; the first is the default item
    void (StatCalc::*handler)(int32_t tag);
};

constexpr std::array<OptionMenu, 11> kOptionMenus{{
    {"PopupNecks", &kNecklaces, &StatCalc::NecklaceClick},
    {"PopupRing1", &kRings, &StatCalc::Ring1Click},
    {"PopupRing2", &kRings, &StatCalc::Ring2Click},
    {"PopupRing3", &kRings, &StatCalc::Ring3Click},
    {"PopupHelm", &kBody, &StatCalc::HelmClick},
    {"PopupPants", &kBody, &StatCalc::PantsClick},
    {"PopupArmor", &kBody, &StatCalc::ArmorClick},
    {"PopupBoots", &kBody, &StatCalc::BootsClick},
    {"PopupShield", &kBody, &StatCalc::ShieldClick},
    {"PopupGloves", &kBody, &StatCalc::GlovesClick},
    {"PopupBelt", &kBody, &StatCalc::BeltClick},
}};

constexpr size_t kWeaponMenu = 11;

} // namespace

void TForm1::buildPopupMenus() {
    for (size_t m = 0; m < kOptionMenus.size(); ++m) {
        const OptionMenu& entry = kOptionMenus[m];
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(entry.name));
        for (int tag = 0; tag < 5; ++tag) {
            QAction* item = menu->addAction(QString::fromLatin1((*entry.captions)[static_cast<size_t>(tag)]));
            item->setData(tag);
            connect(item, &QAction::triggered, this,
                    [this, h = entry.handler, tag] { ui::guarded([this, h, tag] { ((*calc_).*h)(tag); }); });
        }
        menu->setDefaultAction(menu->actions().constFirst());
        popups_[m] = menu;
    }
    auto* weapons = new QMenu(this);
    weapons->setObjectName(QStringLiteral("PopupWeapon"));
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
    const std::vector<MenuItem>& items = calc_->hint().weaponMenu;
    const bool designed = menu->actions().isEmpty(); // the one item the window opens with
    menu->clear();
    for (const MenuItem& i : items) {
        QAction* item = menu->addAction(QString::fromLatin1(i.caption));
        item->setData(i.tag);
        connect(item, &QAction::triggered, this,
                [this, tag = i.tag] { ui::guarded([this, tag] { calc_->WeaponsClick(tag); }); });
    }
    if (designed && !menu->actions().isEmpty())
        menu->setDefaultAction(menu->actions().constFirst());
}

} // namespace vsc
