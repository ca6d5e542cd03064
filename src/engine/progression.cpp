// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/progression.h"

#include "rules/field_text.h"

namespace vsc {

namespace {

// What a pass is judged by: the compared figures and the items worn.
struct Outcome {
    std::array<int32_t, kComparedFields.size()> figures{};
    std::array<std::string, kProgressionPositions.size()> items;
    bool operator==(const Outcome&) const = default;
};

// Into an outcome kept from pass to pass, so that the names go into strings that already hold them.
void takeOutcome(const StatCalc& calc, Outcome& into) {
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        into.figures[i] = calc.number(kComparedFields[i]);
    for (size_t p = 0; p < kProgressionPositions.size(); ++p)
        into.items[p].assign(itemAt(calc, kProgressionPositions[p]).Name);
}

// settle() with its two outcomes given; the last pass's is left in `last`.
bool settleFrom(StatCalc& copy, Outcome& last, Outcome& now, uint64_t* passes) {
    takeOutcome(copy, last);
    bool settled = false;
    for (int pass = 0; pass < kSettlePasses && !settled; ++pass) {
        copy.Recalculate();
        if (passes)
            ++*passes;
        takeOutcome(copy, now);
        settled = now == last;
        std::swap(last, now);
    }
    return settled;
}

// One level on a copy that may have served another level: the sheet restored whole into it is
// just what a fresh copy would hold.
bool settleAtLevel(StatCalc& copy, const SheetState& sheet, int32_t level, Outcome& last, Outcome& now) {
    copy.restore(sheet);
    copy.typeText(FieldId::Level, formatNumber(level));
    return settleFrom(copy, last, now, nullptr);
}

} // namespace

bool settle(StatCalc& copy, uint64_t* passes) {
    Outcome last;
    Outcome now;
    return settleFrom(copy, last, now, passes);
}

SettledCopy settledCopyAtLevel(const SheetState& sheet, int32_t level) {
    SettledCopy copy{std::make_unique<StatCalc>(figuresOnly()), false};
    Outcome last;
    Outcome now;
    copy.settled = settleAtLevel(*copy.calc, sheet, level, last, now);
    return copy;
}

LevelFigures levelFiguresOf(const StatCalc& calc, int32_t level, bool settled) {
    Outcome last;
    takeOutcome(calc, last);
    return {level, last.figures, settled, std::move(last.items)};
}

LevelFigures levelOf(const SheetState& sheet, int32_t level) {
    StatCalc copy(figuresOnly());
    Outcome last;
    Outcome now;
    const bool settled = settleAtLevel(copy, sheet, level, last, now);
    return {level, last.figures, settled, std::move(last.items)};
}

// One copy and two outcomes serve every level: restoring the sheet into the copy reuses its
// strings, where a copy of its own per level built and freed them all.
std::vector<LevelFigures> progression(const StatCalc& calc, int32_t from, int32_t to) {
    std::vector<LevelFigures> levels;
    if (from > to)
        return levels;
    levels.reserve(static_cast<size_t>(int64_t(to) - from + 1));
    StatCalc copy(figuresOnly());
    Outcome last;
    Outcome now;
    for (int64_t level = from; level <= to; ++level) {
        const bool settled = settleAtLevel(copy, calc.state(), static_cast<int32_t>(level), last, now);
        levels.push_back({static_cast<int32_t>(level), last.figures, settled, last.items});
    }
    return levels;
}

std::array<std::vector<GearRun>, kProgressionPositions.size()>
gearRuns(const std::vector<LevelFigures>& levels) {
    std::array<std::vector<GearRun>, kProgressionPositions.size()> runs;
    for (const LevelFigures& l : levels)
        for (size_t p = 0; p < runs.size(); ++p) {
            std::vector<GearRun>& position = runs[p];
            if (!position.empty() && position.back().item == l.items[p] &&
                int64_t(position.back().to) + 1 == l.level)
                position.back().to = l.level;
            else
                position.push_back({l.level, l.level, l.items[p]});
        }
    return runs;
}

} // namespace vsc
