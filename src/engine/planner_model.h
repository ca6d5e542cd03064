// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner's arithmetic of one level: what a pass computes, taken apart into the parts that
// each candidate's figures are made of. At one level the items are fixed; each total is its base
// (one allocation times the growth, plus 10), the items' share, the free rings' choices and a
// booster; Attack, Magic Attack and Defence add to ten times a total what the items give, and
// the formula items compute their share from the figures of the pass before. So a settled figure
// depends on one or two allocations, and Defence, fed back through a formula sword or spear, also
// on how many passes ran before it and from where. The model runs a candidate pass by pass on
// plain numbers (simulate), and gives the settled figures per allocation for the search.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/item_table.h"
#include "engine/sheet_state.h"
#include "rules/characters.h"
#include "rules/sheet_arithmetic.h"

namespace vsc {

// The eleven figures in the order of kComparedFields.
using PlanFigures = std::array<int32_t, 11>;
enum PlanFigure : size_t {
    FigBonusPointsLeft,
    FigTotalStr,
    FigTotalSpr,
    FigTotalDex,
    FigTotalPow,
    FigAttack,
    FigDefence,
    FigHP,
    FigMP,
    FigWeight,
    FigMagicAttack
};

// A candidate: the level (typed only for min Level), the four allocations and a choice 1..4 for
// each free ring (0 for a ring that keeps the sheet's choice).
struct PlanCandidate {
    int32_t level = 0;
    std::array<int32_t, 4> alloc{};
    std::array<int32_t, 3> rings{};
    bool operator==(const PlanCandidate&) const = default;
};

struct CandidateOutcome {
    bool settled = false;
    PlanFigures figures{};
    bool operator==(const CandidateOutcome&) const = default;
};

// Whether the model can take a formula item's figures apart, by what the row says they read: a
// weapon's Attack reads at most one of Strength and Dex, its Magic Attack at most the Spirit, its
// Defence at most the Defence; a ring given whole has an Attack that reads nothing and a Magic
// Attack that reads at most the Spirit (a ring never adds to Defence).
bool weaponFormulaSplits(const FormulaReads& reads);
bool ringFormulaSplits(const FormulaReads& reads);

class PlanModel {
public:
    // The model of `sheet` at `level` (typed into the sheet first when typeLevel). Runs one
    // figures-only pass to learn the items worn at that level.
    PlanModel(const SheetState& sheet, int32_t level, bool typeLevel);

    int32_t level() const { return level_; }
    int32_t budget() const { return budget_; }
    // False when a formula item of the level reads what the model cannot take apart (see
    // weaponFormulaSplits); the search then cannot use it.
    bool known() const { return known_; }

    // The candidate's evaluation, pass by pass, on plain numbers.
    CandidateOutcome simulate(const PlanCandidate& c) const;

    // --- The parts, for the search ---
    // The free rings (1..3) in order.
    const std::vector<int32_t>& freeRings() const { return freeRingNumbers_; }
    // What the free rings add to each total for these choices (one per free ring, 1..4).
    std::array<int32_t, 4> ringPart(const std::array<int32_t, 3>& choices) const;
    // A total at allocation v, with `ringPart` from the free rings.
    int32_t total(Attr a, int32_t v, int32_t ringPart) const;
    // Settled Attack is strengthPart(TotalStr) + dexPart(TotalDex), wrapping; dexPart is 0
    // unless the weapon's formula reads TotalDex.
    bool attackReadsDex() const { return attackReadsDex_; }
    int32_t strengthPart(int32_t totalStr) const;
    int32_t dexPart(int32_t totalDex) const;
    int32_t magicAttack(int32_t totalSpr) const;
    int32_t weight() const { return itemWeight_; }
    int32_t bonusPointsLeft(int32_t spent) const;

    // Defence: whether a formula item feeds it back, and the settled Defence of a candidate with
    // TotalPow `totalPow` (ring part `ringPartPow` for the Power the free rings add), given how
    // many passes ran before AllocPow was typed (`passesBefore`); nullopt when it does not settle
    // within the passes allowed.
    bool defenceFeedsBack() const { return defenceFeedsBack_; }
    std::optional<int32_t> settledDefence(int32_t allocPow, int32_t ringPartPow, int passesBefore) const;
    // The allocation whose text the sheet shows for attribute a (so typing it raises nothing), if
    // the text is one a number is written as.
    std::optional<int32_t> shownAllocation(Attr a) const;
    bool levelTyped() const { return levelPass_; }

private:
    PlanFigures pass(const std::array<int32_t, 4>& alloc, const std::array<int32_t, 3>& choices,
                     const PlanFigures& before) const;
    std::array<int32_t, 4> choicePart(const std::array<int32_t, 3>& stats) const; // all counting rings
    FormulaInputs inputs(const PlanFigures& before) const;
    int32_t defenceStep(int32_t totalPow, int32_t before) const;
    int32_t extraAttack(const FormulaInputs& in) const;
    int32_t extraMagic(const FormulaInputs& in) const;
    int32_t extraDefence(const FormulaInputs& in) const;

    int32_t level_ = 0;
    int32_t budget_ = 0;
    bool known_ = true;
    const CharacterInfo* character_ = nullptr;
    std::array<int32_t, 4> baseShown_{}; // the base fields, which stay as they are without a character
    std::array<bool, 4> boosters_{};
    std::array<int32_t, 4> itemAttr_{}; // body, shield, weapon and every ring given whole
    int32_t itemAttack_ = 0, itemMagic_ = 0, itemDefence_ = 0, itemWeight_ = 0;
    const ItemRow* weapon_ = nullptr;        // a weapon with a formula
    std::vector<const ItemRow*> wholeRings_; // rings that give everything, with a formula
    struct FreeRing {
        int32_t number;
        Figures figures;
    };
    std::vector<FreeRing> freeRings_;
    std::vector<int32_t> freeRingNumbers_;
    std::array<int32_t, 3> sheetChoices_{};
    bool attackReadsDex_ = false;
    bool defenceFeedsBack_ = false;

    // Where the candidate's evaluation starts from.
    PlanFigures sheetFigures_{};
    std::array<std::string, 4> allocTexts_;
    std::array<int32_t, 4> allocShown_{};
    bool levelPass_ = false; // typing the level raises a pass
    bool namesAlike_ = true; // the sheet's items are those of this level
};

} // namespace vsc
