// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/ring_rules.h"
#include "catalogue/tables.h"
#include "engine/stat_calc.h"
#include "rules/characters.h"
#include "rules/sheet_arithmetic.h"
#include "rules/wrap.h"

namespace vsc {

namespace {
// Turns the allocations and the item records into the figures shown on the sheet: base attributes,
// attribute totals, then attack, magic attack, defence and weight. The steps hand their results on
// through the fields, as text, so the base fields must be written before ComputeTotals reads them,
// and the totals before the figures that start from them. Sums go through wrapAdd, and the slots
// listed here are the ones added in a loop, with rings, shield and weapon added separately.
constexpr std::array<SlotId, 7> kBodySlots{SlotId::Armor,    SlotId::Pants, SlotId::Boots, SlotId::Helm,
                                           SlotId::Necklace, SlotId::Belt,  SlotId::Gloves};
} // namespace

void StatCalc::ComputeBaseAttributes() {
    const CharacterInfo* c = character(state_.characterId);
    // An id that matches no character leaves the base fields as they were.
    if (!c)
        return;
    for (Attr a : kAttrs)
        writeNumber(baseField(a), baseAttribute(number(allocField(a)), c->growth[size_t(a)]));
}

void StatCalc::ShowNecklaceAttributes() {
    const sItem& necklace = item(SlotId::Necklace);
    for (Attr a : kAttrs)
        writeNumber(necklaceField(a), attrOf(necklace, a));
}

void StatCalc::ComputeTotals() {
    const int32_t level = number(FieldId::Level);
    RingSums rings;
    const int32_t worn = ringsWorn(state_.characterId);
    for (int ring = 1; ring <= 3; ++ring) {
        if (!ringCounts(state_.worn[index(ringWorn(ring))], worn, ring))
            continue; // the panel keeps whatever state it had
        // Refills the one shared Ring record, so this ring has to be added to the sums before the
        // next turn of the loop overwrites it.
        RingTable(ring);
        // One call each way: each branch compiles to its own short sum, and the pass is hot.
        if (ringGivenWhole(level, option(ringOption(ring)))) {
            setRingPanel(ring, false);
            addRing(rings, item(SlotId::Ring), true, 0);
        } else {
            setRingPanel(ring, true);
            addRing(rings, item(SlotId::Ring), false, ringStat(ring));
        }
    }

    // Base, the seven body records, the rings, shield and weapon, and a booster's extra points.
    for (Attr a : kAttrs) {
        int32_t total = number(baseField(a));
        for (SlotId s : kBodySlots)
            total = wrapAdd(total, attrOf(item(s), a));
        total = wrapAdd(total, rings.attr[size_t(a)]);
        total = wrapAdd(total, attrOf(item(SlotId::Shield), a));
        total = wrapAdd(total, attrOf(item(SlotId::Weapon), a));
        // Boosters are indexed like the attributes. A checked one adds the allocated points on
        // top: a sum of 100 with 40 points allocated becomes 140.
        if (state_.boosters[size_t(a)])
            total = wrapAdd(total, number(allocField(a)));
        writeNumber(totalField(a), total);
    }

    // Sums one figure, picked by member pointer, over the same records as the attribute totals;
    // start is the share taken from a total, or 0 for Weight.
    auto sumOf = [&](int32_t sItem::*figure, int32_t start, int32_t ringPart) {
        int32_t sum = start;
        for (SlotId s : kBodySlots)
            sum = wrapAdd(sum, item(s).*figure);
        sum = wrapAdd(sum, ringPart);
        sum = wrapAdd(sum, item(SlotId::Shield).*figure);
        return wrapAdd(sum, item(SlotId::Weapon).*figure);
    };
    writeNumber(FieldId::Attack,
                sumOf(&sItem::Attack, figureOfTotal(number(FieldId::TotalStr)), rings.attack));
    writeNumber(FieldId::MagicAttack,
                sumOf(&sItem::MagicAttack, figureOfTotal(number(FieldId::TotalSpr)), rings.magicAttack));
    // Rings never add to Defence.
    writeNumber(FieldId::Defence, sumOf(&sItem::Defence, figureOfTotal(number(FieldId::TotalPow)), 0));
    writeNumber(FieldId::Weight, sumOf(&sItem::Weight, 0, rings.weight));
}

} // namespace vsc
