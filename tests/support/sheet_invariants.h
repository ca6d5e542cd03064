// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold of the calculator after every event, whatever the user typed or a file held:
// the figures a pass writes follow their formulas from the fields they read, a position that is
// off holds nothing, and every chart bar stays within 0..its maximum. Shared by the random-event
// test and the character-file fuzz target, so it depends on the core alone.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "catalogue/item.h"
#include "engine/stat_calc.h"
#include "rules/characters.h"
#include "rules/field_text.h"
#include "rules/wrap.h"

namespace vsc::test {

// Output fields the user typed into since the last pass: the next pass rewrites them, until then
// the figures that read them cannot be checked.
using TypedFields = std::array<bool, kFieldCount>;

namespace invariants {

inline int32_t poolFrom(int32_t total) {
    const int32_t t = wrapSub(total, 10);
    return wrapAdd(wrapAdd(wrapMul(t, t) / 150, t / 15), 50);
}

inline int32_t attrOf(const sItem& item, size_t a) {
    const std::array<int32_t, 4> v{item.Str, item.Spr, item.Dex, item.Pow};
    return v[a];
}

inline constexpr std::array<SlotId, 7> kBodySlots{SlotId::Armor, SlotId::Pants,    SlotId::Boots,
                                                  SlotId::Helm,  SlotId::Necklace, SlotId::Belt,
                                                  SlotId::Gloves};

// The seven body records, the shield and the weapon: what every total adds besides rings.
inline int32_t itemSum(const StatCalc& c, int32_t sItem::*figure) {
    int32_t sum = 0;
    for (SlotId s : kBodySlots)
        sum = wrapAdd(sum, c.item(s).*figure);
    sum = wrapAdd(sum, c.item(SlotId::Shield).*figure);
    return wrapAdd(sum, c.item(SlotId::Weapon).*figure);
}

inline int32_t itemAttrSum(const StatCalc& c, size_t a) {
    int32_t sum = 0;
    for (SlotId s : kBodySlots)
        sum = wrapAdd(sum, attrOf(c.item(s), a));
    sum = wrapAdd(sum, attrOf(c.item(SlotId::Shield), a));
    return wrapAdd(sum, attrOf(c.item(SlotId::Weapon), a));
}

inline std::string expected(const char* what, const std::string& shown, int32_t wanted) {
    return std::string(what) + " shows \"" + shown + "\", its formula gives " + std::to_string(wanted);
}

} // namespace invariants

// The first broken rule of the sheet, or an empty string when every rule holds.
inline std::string sheetViolation(const StatCalc& c, const TypedFields& typed = {}) {
    using namespace invariants;
    auto clean = [&](std::initializer_list<FieldId> ids) {
        return std::none_of(ids.begin(), ids.end(), [&](FieldId id) { return typed[index(id)]; });
    };
    auto check = [&](FieldId id, int32_t wanted) -> std::string {
        if (c.text(id) == formatNumber(wanted))
            return {};
        return expected(std::string(fieldInfo(id).name).c_str(), c.text(id), wanted);
    };
    std::string broken;

    int32_t allocated = 0;
    for (Attr a : kAttrs)
        allocated = wrapAdd(allocated, c.number(allocField(a)));
    if (c.allocatedTotal() != allocated)
        return "AllocatedTotal is " + std::to_string(c.allocatedTotal()) + ", the four allocations read " +
               std::to_string(allocated);

    if (clean({FieldId::BonusPointsLeft})) {
        const int32_t level = c.number(FieldId::Level);
        const int32_t pellets = c.number(FieldId::PowerPellets);
        const int32_t left = wrapSub(wrapAdd(wrapAdd(wrapMul(level, 2), level / 100), wrapMul(pellets, 2)),
                                     c.allocatedTotal());
        if (!(broken = check(FieldId::BonusPointsLeft, left)).empty())
            return broken;
        if (c.bonusPointsRed() != (left < 0))
            return "Edit31's red mark does not follow BonusPointsLeft " + std::to_string(left);
    }
    if (clean({FieldId::HP, FieldId::TotalPow}) &&
        !(broken = check(FieldId::HP, poolFrom(c.number(FieldId::TotalPow)))).empty())
        return broken;
    if (clean({FieldId::MP, FieldId::TotalSpr}) &&
        !(broken = check(FieldId::MP, poolFrom(c.number(FieldId::TotalSpr)))).empty())
        return broken;

    // Records of positions that are off hold nothing.
    for (size_t w = 0; w < kWornCount; ++w) {
        const Worn flag = Worn(w);
        if (c.worn(flag) || flag == Worn::Ring1 || flag == Worn::Ring2 || flag == Worn::Ring3)
            continue;
        const SlotId slot = flag == Worn::Shield   ? SlotId::Shield
                            : flag == Worn::Weapon ? SlotId::Weapon
                                                   : SlotId(w); // the seven body flags share the slots' order
        if (!(c.item(slot) == sItem{}))
            return std::string(kWornNames[w]) + " is off but its record holds \"" + c.item(slot).Name + "\"";
    }
    const bool weaponRuns =
        c.worn(Worn::Weapon) && c.weaponType() >= WeaponSword && c.weaponType() <= WeaponLauncher;
    if (!weaponRuns && !(c.item(SlotId::Weapon) == sItem{}))
        return "no weapon table runs but the Weapon record holds \"" + c.item(SlotId::Weapon).Name + "\"";
    if (!weaponRuns && c.weaponVariantCount() != 1)
        return "no weapon table runs but WeaponVariantCount is " + std::to_string(c.weaponVariantCount());
    if (c.weaponVariantCount() < 1)
        return "WeaponVariantCount is " + std::to_string(c.weaponVariantCount());
    const int32_t rings = ringsWorn(c.characterId());
    if (rings == 0 && !(c.item(SlotId::Ring) == sItem{}))
        return "a character without rings has the ring \"" + c.item(SlotId::Ring).Name + "\"";

    // The necklace fields show the necklace record.
    for (Attr a : kAttrs)
        if (!(broken = check(necklaceField(a), attrOf(c.item(SlotId::Necklace), size_t(a)))).empty())
            return broken;

    // Bases follow the allocations for a named character; otherwise they keep what they had.
    if (const CharacterInfo* info = character(c.characterId())) {
        for (Attr a : kAttrs) {
            if (!clean({baseField(a)}))
                continue;
            const int32_t base = wrapAdd(wrapMul(c.number(allocField(a)), info->growth[size_t(a)]), 10);
            if (!(broken = check(baseField(a), base)).empty())
                return broken;
        }
    }

    // Rings never add to Defence.
    if (clean({FieldId::Defence, FieldId::TotalPow})) {
        const int32_t defence =
            wrapAdd(wrapMul(c.number(FieldId::TotalPow), 10), itemSum(c, &sItem::Defence));
        if (!(broken = check(FieldId::Defence, defence)).empty())
            return broken;
    }

    // The ring panels follow the level and option of every ring that counts.
    const int32_t level = c.number(FieldId::Level);
    bool ringCounts = false;
    for (int ring = 1; ring <= 3; ++ring) {
        if (ring > rings || !c.worn(ringWorn(ring)))
            continue;
        ringCounts = true;
        const bool disabled = level >= 600 && c.option(ringOption(ring)) != 0;
        if (c.ringPanelEnabled(ring) == disabled)
            return "Panel" + std::to_string(ring) + " is " + (disabled ? "enabled" : "disabled") +
                   " at level " + std::to_string(level) + " with option " +
                   std::to_string(c.option(ringOption(ring)));
    }

    // Without a ring that counts, every total is the base, the items and the booster.
    if (!ringCounts) {
        for (Attr a : kAttrs) {
            if (!clean({baseField(a), totalField(a)}))
                continue;
            int32_t total = wrapAdd(c.number(baseField(a)), itemAttrSum(c, size_t(a)));
            if (c.booster(int(a) + 1))
                total = wrapAdd(total, c.number(allocField(a)));
            if (!(broken = check(totalField(a), total)).empty())
                return broken;
        }
        if (clean({FieldId::Attack, FieldId::TotalStr}) &&
            !(broken = check(FieldId::Attack,
                             wrapAdd(wrapMul(c.number(FieldId::TotalStr), 10), itemSum(c, &sItem::Attack))))
                 .empty())
            return broken;
        if (clean({FieldId::MagicAttack, FieldId::TotalSpr}) &&
            !(broken = check(FieldId::MagicAttack, wrapAdd(wrapMul(c.number(FieldId::TotalSpr), 10),
                                                           itemSum(c, &sItem::MagicAttack))))
                 .empty())
            return broken;
        if (clean({FieldId::Weight}) &&
            !(broken = check(FieldId::Weight, itemSum(c, &sItem::Weight))).empty())
            return broken;
    }

    if (c.paperDoll().image().width != PaperDoll::kWidth ||
        c.paperDoll().image().height != PaperDoll::kHeight)
        return "the paper doll is no longer 231 x 315";
    return {};
}

// The first broken rule of the chart page, or an empty string.
inline std::string chartViolation(const StatCalc& c) {
    const HitChartState& chart = c.chart();
    if (chart.checked < 13 || chart.checked > 16)
        return "the checked skill button is RadioButton" + std::to_string(chart.checked);
    for (size_t i = 0; i < chart.bars.size(); ++i) {
        const ChartBar& bar = chart.bars[i];
        const std::string name = "ProgressBar" + std::to_string(i + 1);
        if (bar.position < 0 || bar.position > bar.maximum)
            return name + " stands at " + std::to_string(bar.position) + " of " + std::to_string(bar.maximum);
        if (!chart.entered && chart.damage == 0)
            continue; // nothing computed yet
        const int32_t wanted = std::clamp(chart.damage, int32_t(0), bar.maximum);
        if (bar.position != wanted)
            return name + " stands at " + std::to_string(bar.position) + " for a damage of " +
                   std::to_string(chart.damage);
        if (bar.hint != std::to_string(bar.position) + "/" + std::to_string(bar.maximum))
            return name + "'s hint reads \"" + bar.hint + "\"";
    }
    return {};
}

// Enters the chart page and clicks every skill button; the first broken rule of the chart then.
inline std::string chartAfterEverySkill(StatCalc& c) {
    c.TabSheet2Enter();
    for (int button = 13; button <= 16; ++button)
        c.clickSkillButton(button);
    return chartViolation(c);
}

} // namespace vsc::test
