// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown calculator holding one kind of weapon, and the band lists the weapon tests walk.
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/tables.h"
#include "rules/characters.h"
#include "support/calc_fixture.h"

namespace vsc::test {

inline constexpr bool kFormula = true;

// One weapon as a player finds it: the first and last level of its band (inclusive), the
// option it is chosen with, the band's variant count, and what the Weapon record and the paper
// doll show. Formula items compute their figures from the sheet, so only their name, count and
// icon are listed here.
struct WeaponBand {
    int32_t first;
    int32_t last;
    int32_t option;
    int32_t count;
    const char* name;
    const char* icon;
    Figures figures{};
    bool formula = false;
};

// What the menu shows at one option of a top band.
struct TopOption {
    int32_t option;
    int32_t count;
    const char* name; // "" for an empty weapon
};

inline sItem itemOf(const char* name, const Figures& f) {
    sItem item;
    item.Name = name;
    item.figures() = f;
    return item;
}

// A record as one line, so that a failure shows every figure by name.
inline std::string describe(const sItem& i) {
    return "\"" + i.Name + "\" Weight " + std::to_string(i.Weight) + " Defence " + std::to_string(i.Defence) +
           " Str " + std::to_string(i.Str) + " Spr " + std::to_string(i.Spr) + " Dex " +
           std::to_string(i.Dex) + " Pow " + std::to_string(i.Pow) + " Attack " + std::to_string(i.Attack) +
           " MagicAttack " + std::to_string(i.MagicAttack);
}

// The weapon icons the last pass drew onto the paper doll.
inline std::vector<std::string> weaponIconsDrawn(const StatCalc& calc) {
    static const std::set<std::string> weaponIcons = [] {
        std::set<std::string> all;
        for (const ItemTable* t :
             {&kSwordTable, &kSpearTable, &kBowTable, &kGunTable, &kWandTable, &kLauncherTable})
            for (const ItemRow& row : t->rows)
                if (!row.icon.empty())
                    all.insert(std::string(row.icon));
        return all;
    }();
    std::vector<std::string> drawn;
    for (const DollDrawing& d : calc.paperDoll().drawings())
        if (weaponIcons.count(d.file) != 0)
            drawn.push_back(d.file);
    return drawn;
}

class WeaponSheet {
public:
    explicit WeaponSheet(int32_t weaponType) : calc_(shownCalc()) {
        setState(*calc_, [&](SheetState& s) { s.weaponType = weaponType; });
        calc_->Recalculate();
    }

    StatCalc& calc() { return *calc_; }

    // Chooses the option from the weapon menu and types the level: the weapon of that level.
    const sItem& at(int32_t level, int32_t option) {
        calc_->WeaponsClick(option);
        calc_->writeNumber(FieldId::Level, level);
        return weapon();
    }
    const sItem& weapon() const { return calc_->item(SlotId::Weapon); }
    int32_t count() const { return calc_->weaponVariantCount(); }

    std::vector<std::string> weaponIcons() const { return weaponIconsDrawn(*calc_); }

private:
    std::unique_ptr<StatCalc> calc_;
};

// Walks every band at its first and last level and checks the record, the count and the icon;
// then checks that every item of the table was met on the way.
inline void expectBands(int32_t weaponType, const ItemTable& table, const std::vector<WeaponBand>& bands) {
    WeaponSheet sheet(weaponType);
    std::set<std::string> met;
    for (const WeaponBand& b : bands) {
        for (int32_t level : {b.first, b.last}) {
            SCOPED_TRACE(std::string(b.name) + " at level " + std::to_string(level) + ", option " +
                         std::to_string(b.option));
            const sItem& weapon = sheet.at(level, b.option);
            if (b.formula)
                EXPECT_EQ(weapon.Name, b.name);
            else
                EXPECT_EQ(describe(weapon), describe(itemOf(b.name, b.figures)));
            EXPECT_EQ(sheet.count(), b.count);
            EXPECT_EQ(sheet.weaponIcons(), std::vector<std::string>{b.icon});
            met.insert(weapon.Name);
        }
    }
    for (const ItemRow& row : table.rows) {
        if (!row.name.empty()) {
            EXPECT_EQ(met.count(std::string(row.name)), 1u) << row.name << " was never met";
        }
    }
}

// Checks the top band at one level for each listed option.
inline void expectTopBand(int32_t weaponType, int32_t level, const std::vector<TopOption>& options) {
    WeaponSheet sheet(weaponType);
    for (const TopOption& o : options) {
        SCOPED_TRACE("option " + std::to_string(o.option));
        const sItem& weapon = sheet.at(level, o.option);
        EXPECT_EQ(weapon.Name, o.name);
        EXPECT_EQ(sheet.count(), o.count);
        if (o.name[0] == '\0') {
            EXPECT_EQ(describe(weapon), describe(sItem{})); // every figure 0 as well
            EXPECT_TRUE(sheet.weaponIcons().empty());
        } else {
            EXPECT_EQ(sheet.weaponIcons().size(), 1u);
        }
    }
}

} // namespace vsc::test
