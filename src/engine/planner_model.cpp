// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/planner_model.h"

#include "catalogue/item_choice.h"
#include "catalogue/ring_rules.h"
#include "catalogue/tables.h"
#include "engine/comparison.h"
#include "engine/progression.h"
#include "rules/field_text.h"
#include "rules/wrap.h"

namespace vsc {

namespace {

// These slots are summed as they stand after one pass at the level. The weapon and the rings are
// left out because the constructor has to split them first: a formula can make their figures
// change from pass to pass, and a free ring's attributes depend on the choice.
constexpr std::array<SlotId, 8> kFixedSlots{SlotId::Armor,    SlotId::Pants, SlotId::Boots,  SlotId::Helm,
                                            SlotId::Necklace, SlotId::Belt,  SlotId::Gloves, SlotId::Shield};

// Works on a temporary record, so the table row keeps its constant figures: they are copied in
// first, then the formula, if the row has one, writes over them from `in`. With empty inputs the
// result is good just for the figures the formula does not derive from the sheet.
Figures recordOf(const ItemRow& row, const FormulaInputs& in) {
    sItem record;
    record.figures() = row.figures;
    if (row.formula)
        row.formula->figures(in, record);
    return record.figures();
}

// Compared between two calculators to notice a change of items that the figures alone might not
// show.
std::array<std::string, 12> itemNames(const StatCalc& calc) {
    std::array<std::string, 12> names;
    for (size_t p = 0; p < names.size(); ++p)
        names[p] = itemAt(calc, kProgressionPositions[p]).Name;
    return names;
}

} // namespace

// Attack is compared for equality, not masked, so a formula reading both Str and Dex is refused:
// strengthPart and dexPart each hand the formula one total and zero for the other. The masks on
// Magic Attack and Defence accept either nothing or the one permitted input.
bool weaponFormulaSplits(const FormulaReads& reads) {
    return (reads.attack == ReadsNothing || reads.attack == ReadsStr || reads.attack == ReadsDex) &&
           (reads.magicAttack & ~ReadsSpr) == 0 && (reads.defence & ~ReadsDefence) == 0;
}

// Attack must read nothing because the constructor adds a whole ring's Attack once, from a record
// computed with zero inputs; Magic Attack may follow the Spirit because extraMagic recomputes it.
bool ringFormulaSplits(const FormulaReads& reads) {
    return reads.attack == ReadsNothing && (reads.magicAttack & ~ReadsSpr) == 0;
}

PlanModel::PlanModel(const SheetState& sheet, int32_t level, bool typeLevel) : level_(level) {
    const std::string levelText = formatNumber(level);
    // The comparison is on text, not value: a level field holding the same number written
    // differently still counts as typed and costs a pass.
    levelPass_ = typeLevel && sheet.fields[index(FieldId::Level)] != levelText;
    budget_ = bonusPointsAt(level, readNumber(sheet.fields[index(FieldId::PowerPellets)]));

    // One pass at the level tells the items that do not depend on the figures.
    SheetState atLevel = sheet;
    // The level goes into the copy even when typeLevel is false, since the item sums must belong
    // to `level` in either case.
    atLevel.fields[index(FieldId::Level)] = levelText;
    StatCalc copy(figuresOnly());
    copy.restore(atLevel);
    copy.Recalculate();

    const int32_t id = sheet.characterId;
    character_ = character(id);
    boosters_ = sheet.boosters;
    for (Attr a : kAttrs)
        baseShown_[size_t(a)] = readNumber(sheet.fields[index(baseField(a))]);
    for (SlotId s : kFixedSlots) {
        const sItem& item = copy.item(s);
        for (Attr a : kAttrs)
            itemAttr_[size_t(a)] = wrapAdd(itemAttr_[size_t(a)], attrOf(item, a));
        itemAttack_ = wrapAdd(itemAttack_, item.Attack);
        itemMagic_ = wrapAdd(itemMagic_, item.MagicAttack);
        itemDefence_ = wrapAdd(itemDefence_, item.Defence);
        itemWeight_ = wrapAdd(itemWeight_, item.Weight);
    }

    // Whatever a figure reads, a formula never changes the attributes or the weight.
    auto addWhole = [&](const Figures& f, bool attackAndMagic) {
        // Defence is not added here, so the caller with a plain weapon adds it separately.
        for (Attr a : kAttrs)
            itemAttr_[size_t(a)] = wrapAdd(itemAttr_[size_t(a)], attrOf(f, a));
        itemWeight_ = wrapAdd(itemWeight_, f.Weight);
        if (attackAndMagic) {
            itemAttack_ = wrapAdd(itemAttack_, f.Attack);
            itemMagic_ = wrapAdd(itemMagic_, f.MagicAttack);
        }
    };

    const ItemTable* weapons = weaponTable(sheet.weaponType);
    const ItemRow* weaponRow = weapons && sheet.worn[index(Worn::Weapon)]
                                   ? takenRow(*weapons, level, id, sheet.weaponOption)
                                   : nullptr;
    // The row looked up here must be the weapon the pass put on. If the names differ, the sums
    // below would describe another weapon, so the model declares itself unknown.
    if (copy.item(SlotId::Weapon).Name != (weaponRow ? weaponRow->name : ""))
        known_ = false;
    // A formula weapon gives its attributes and weight now, while its Attack, Magic Attack and
    // Defence stay out of the item sums: the extra functions compute them from each pass's inputs,
    // and adding them here too would count them twice.
    if (weaponRow && weaponRow->formula) {
        const FormulaReads& reads = weaponRow->formula->reads;
        known_ = known_ && weaponFormulaSplits(reads);
        attackReadsDex_ = reads.attack == ReadsDex;
        defenceFeedsBack_ = reads.defence == ReadsDefence;
        weapon_ = weaponRow;
        addWhole(recordOf(*weaponRow, {}), false);
    } else if (weaponRow) {
        addWhole(weaponRow->figures, true);
        itemDefence_ = wrapAdd(itemDefence_, weaponRow->figures.Defence);
    }

    const int32_t worn = ringsWorn(id);
    for (int32_t ring = 1; ring <= 3; ++ring) {
        sheetChoices_[size_t(ring - 1)] = sheet.ringStats[size_t(ring - 1)];
        if (!ringCounts(sheet.worn[index(ringWorn(ring))], worn, ring))
            continue;
        const int32_t option = sheet.options[index(ringOption(ring))];
        const ItemRow* row = takenRow(kRingTable, level, id, option);
        const Figures record = row ? recordOf(*row, {}) : Figures{};
        // A ring given whole goes into the item sums once. Any other counting ring becomes a free
        // ring, whose attributes wait for a choice and whose weight is added at once.
        if (ringGivenWhole(level, option)) {
            Figures counted = record;
            if (row && row->formula) {
                // A formula ring's Magic Attack follows the Spirit: each pass adds it.
                known_ = known_ && ringFormulaSplits(row->formula->reads);
                // The row is kept for extraMagic, and the Magic Attack in `counted` is zeroed so
                // that it is not counted a second time.
                wholeRings_.push_back(row);
                counted.MagicAttack = 0;
            }
            RingSums given;
            addRing(given, counted, true, 0);
            for (Attr a : kAttrs)
                itemAttr_[size_t(a)] = wrapAdd(itemAttr_[size_t(a)], given.attr[size_t(a)]);
            itemAttack_ = wrapAdd(itemAttack_, given.attack);
            itemMagic_ = wrapAdd(itemMagic_, given.magicAttack);
            itemWeight_ = wrapAdd(itemWeight_, given.weight);
        } else {
            itemWeight_ = wrapAdd(itemWeight_, record.Weight); // whatever the choice
            freeRings_.push_back({ring, record});
            freeRingNumbers_.push_back(ring);
        }
    }

    for (size_t f = 0; f < kComparedFields.size(); ++f)
        sheetFigures_[f] = readNumber(sheet.fields[index(kComparedFields[f])]);
    for (Attr a : kAttrs) {
        allocTexts_[size_t(a)] = sheet.fields[index(allocField(a))];
        allocShown_[size_t(a)] = readNumber(allocTexts_[size_t(a)]);
    }
    // With a level pass this comparison is not needed, because simulate has then already run a
    // pass before it starts to settle. `shown` is restored but not recalculated, so it holds the
    // items the sheet came with.
    if (!levelPass_) {
        StatCalc shown(figuresOnly());
        shown.restore(sheet);
        namesAlike_ = itemNames(shown) == itemNames(copy);
    }
}

FormulaInputs PlanModel::inputs(const PlanFigures& before) const {
    return {level_, before[FigTotalStr], before[FigTotalSpr], before[FigTotalDex], before[FigDefence]};
}

int32_t PlanModel::extraAttack(const FormulaInputs& in) const {
    return weapon_ ? recordOf(*weapon_, in).Attack : 0;
}

int32_t PlanModel::extraMagic(const FormulaInputs& in) const {
    int32_t sum = weapon_ ? recordOf(*weapon_, in).MagicAttack : 0;
    for (const ItemRow* r : wholeRings_)
        sum = wrapAdd(sum, recordOf(*r, in).MagicAttack);
    return sum;
}

int32_t PlanModel::extraDefence(const FormulaInputs& in) const {
    return weapon_ ? recordOf(*weapon_, in).Defence : 0;
}

// A booster adds the allocation itself once more. With growth 3, allocation 100, items 20 and
// rings 5, the base is 310 and the total 335, or 435 with the booster.
int32_t PlanModel::total(Attr a, int32_t v, int32_t ringPart) const {
    const size_t i = size_t(a);
    const int32_t base = character_ ? baseAttribute(v, character_->growth[i]) : baseShown_[i];
    int32_t t = wrapAdd(wrapAdd(base, itemAttr_[i]), ringPart);
    return boosters_[i] ? wrapAdd(t, v) : t;
}

std::array<int32_t, 4> PlanModel::choicePart(const std::array<int32_t, 3>& stats) const {
    RingSums chosen; // its weight, counted once at the start, is left out
    for (const FreeRing& r : freeRings_)
        addRing(chosen, r.figures, false, stats[size_t(r.number - 1)]);
    return chosen.attr;
}

// `choices` is packed in the order of the free rings, while choicePart wants one entry per ring
// number. With rings 1 and 3 free, {2, 4, 0} puts 2 at index 0 and 4 at index 2; index 1 keeps the
// sheet's choice, which choicePart does not read.
std::array<int32_t, 4> PlanModel::ringPart(const std::array<int32_t, 3>& choices) const {
    std::array<int32_t, 3> stats = sheetChoices_;
    for (size_t i = 0; i < freeRingNumbers_.size(); ++i)
        stats[size_t(freeRingNumbers_[i] - 1)] = choices[i];
    return choicePart(stats);
}

// The weapon's formula share is counted here unless it reads Dex, when dexPart carries it instead,
// so the two parts add up without overlap. A formula whose Attack reads nothing also lands here.
int32_t PlanModel::strengthPart(int32_t totalStr) const {
    const int32_t own = wrapAdd(figureOfTotal(totalStr), itemAttack_);
    return attackReadsDex_ ? own : wrapAdd(own, extraAttack({level_, totalStr, 0, 0, 0}));
}

int32_t PlanModel::dexPart(int32_t totalDex) const {
    return attackReadsDex_ ? extraAttack({level_, 0, 0, totalDex, 0}) : 0;
}

int32_t PlanModel::magicAttack(int32_t totalSpr) const {
    return wrapAdd(wrapAdd(figureOfTotal(totalSpr), itemMagic_), extraMagic({level_, 0, totalSpr, 0, 0}));
}

// Overspending shows as a negative number: a budget of 100 with 130 spent gives -30.
int32_t PlanModel::bonusPointsLeft(int32_t spent) const { return wrapSub(budget_, spent); }

// One pass of Defence alone, matching the Defence line in pass(); `before` is the Defence the
// previous pass left and matters just when the weapon's formula reads it.
int32_t PlanModel::defenceStep(int32_t totalPow, int32_t before) const {
    return wrapAdd(wrapAdd(figureOfTotal(totalPow), itemDefence_), extraDefence({level_, 0, 0, 0, before}));
}

// The text must survive being read and written again. A field such as "007" would come back as
// "7", so typing 7 would still raise a pass and no allocation can be named as already shown.
std::optional<int32_t> PlanModel::shownAllocation(Attr a) const {
    const std::string& text = allocTexts_[size_t(a)];
    const int32_t value = readNumber(text);
    if (formatNumber(value) != text)
        return std::nullopt;
    return value;
}

// Follows the Defence that simulate would reach, without the other figures, so the two must keep
// the same order of passes. `passesBefore` has to count the level pass and the passes raised by
// the first three allocations; it has no effect when Defence is not fed back.
std::optional<int32_t> PlanModel::settledDefence(int32_t allocPow, int32_t ringPartPow,
                                                 int passesBefore) const {
    const int32_t finalPow = total(Attr::Pow, allocPow, ringPartPow);
    if (!defenceFeedsBack_)
        return defenceStep(finalPow, 0);
    // The passes before AllocPow is typed run on the sheet's own Power and rings.
    const int32_t sheetRingPow = choicePart(sheetChoices_)[3];
    const int32_t shownPow = total(Attr::Pow, allocShown_[3], sheetRingPow);
    int32_t d = sheetFigures_[FigDefence];
    for (int i = 0; i < passesBefore; ++i)
        d = defenceStep(shownPow, d);
    // Typing AllocPow raises this pass while the rings still have the sheet's choices, because
    // simulate applies the candidate's choices after all four allocations.
    if (allocTexts_[3] != formatNumber(allocPow))
        d = defenceStep(total(Attr::Pow, allocPow, sheetRingPow), d);
    // From here the Power is final, and Defence is fed into itself until a step leaves it
    // unchanged. If the limit runs out first there is no settled value to give.
    for (int i = 0; i < kSettlePasses; ++i) {
        const int32_t next = defenceStep(finalPow, d);
        if (next == d)
            return d;
        d = next;
    }
    return std::nullopt;
}

// `choices` is indexed by ring number less one, not packed as in ringPart.
PlanFigures PlanModel::pass(const std::array<int32_t, 4>& alloc, const std::array<int32_t, 3>& choices,
                            const PlanFigures& before) const {
    PlanFigures f{};
    int32_t spent = 0;
    for (int32_t a : alloc)
        spent = wrapAdd(spent, a);
    f[FigBonusPointsLeft] = bonusPointsLeft(spent);
    const std::array<int32_t, 4> rings = choicePart(choices);
    // Adding the attribute to FigTotalStr relies on the four totals standing in the enum in the
    // same order as Attr.
    for (Attr a : kAttrs)
        f[FigTotalStr + size_t(a)] = total(a, alloc[size_t(a)], rings[size_t(a)]);
    // The formulas see the figures of the pass before, not the totals just computed above, so a
    // change in a total reaches a formula item one pass later. That lag is why a candidate needs
    // further passes to settle.
    const FormulaInputs in = inputs(before);
    f[FigAttack] = wrapAdd(wrapAdd(figureOfTotal(f[FigTotalStr]), itemAttack_), extraAttack(in));
    f[FigMagicAttack] = wrapAdd(wrapAdd(figureOfTotal(f[FigTotalSpr]), itemMagic_), extraMagic(in));
    f[FigDefence] = wrapAdd(wrapAdd(figureOfTotal(f[FigTotalPow]), itemDefence_), extraDefence(in));
    f[FigWeight] = itemWeight_;
    f[FigHP] = hpMpPool(f[FigTotalPow]);
    f[FigMP] = hpMpPool(f[FigTotalSpr]);
    return f;
}

// Replays the typing in order, level, then allocations, then rings, because fed-back Defence
// depends on where each pass started. Passes in between mix allocations already typed with the
// sheet's values for the rest.
CandidateOutcome PlanModel::simulate(const PlanCandidate& c) const {
    PlanFigures figures = sheetFigures_;
    std::array<int32_t, 4> alloc = allocShown_;
    std::array<int32_t, 3> choices = sheetChoices_;
    bool passed = false;
    if (levelPass_) {
        figures = pass(alloc, choices, figures);
        passed = true;
    }
    for (size_t a = 0; a < 4; ++a) {
        alloc[a] = c.alloc[a];
        // Typing text the field already shows raises no pass. The comparison is on text, so the
        // same number written another way does raise one.
        if (allocTexts_[a] != formatNumber(c.alloc[a])) {
            figures = pass(alloc, choices, figures);
            passed = true;
        }
    }
    // Here a choice sits at its ring number less one, and 0 keeps the sheet's. Changing choices
    // raises no pass of its own; the settling loop below is the first to see them.
    for (size_t r = 0; r < 3; ++r)
        if (c.rings[r] != 0)
            choices[r] = c.rings[r];
    // The first pass is judged against the sheet itself when nothing was typed: its items too.
    bool namesAlike = passed || namesAlike_;
    for (int i = 0; i < kSettlePasses; ++i) {
        const PlanFigures now = pass(alloc, choices, figures);
        // Settled means that a pass reproduced all eleven figures it started from. When the
        // sheet's items differ from this level's, equal figures on the first pass are not enough,
        // and a second pass must confirm them.
        if (now == figures && namesAlike)
            return {true, now};
        figures = now;
        namesAlike = true;
    }
    // The figures of the last pass are still returned, but they are not a resting point.
    return {false, figures};
}

} // namespace vsc
