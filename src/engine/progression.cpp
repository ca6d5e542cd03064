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

Outcome outcomeOf(const StatCalc& calc) {
    Outcome o;
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        o.figures[i] = calc.number(kComparedFields[i]);
    for (size_t p = 0; p < kProgressionPositions.size(); ++p)
        o.items[p] = itemAt(calc, kProgressionPositions[p]).Name;
    return o;
}

} // namespace

bool settle(StatCalc& copy, uint64_t* passes) {
    Outcome last = outcomeOf(copy);
    bool settled = false;
    for (int pass = 0; pass < kSettlePasses && !settled; ++pass) {
        copy.Recalculate();
        if (passes)
            ++*passes;
        Outcome now = outcomeOf(copy);
        settled = now == last;
        last = std::move(now);
    }
    return settled;
}

SettledCopy settledCopyAtLevel(const SheetState& sheet, int32_t level) {
    SettledCopy copy{std::make_unique<StatCalc>(figuresOnly()), false};
    copy.calc->restore(sheet);
    copy.calc->typeText(FieldId::Level, formatNumber(level));
    copy.settled = settle(*copy.calc);
    return copy;
}

LevelFigures levelFiguresOf(const StatCalc& calc, int32_t level, bool settled) {
    Outcome last = outcomeOf(calc);
    return {level, last.figures, settled, std::move(last.items)};
}

LevelFigures levelOf(const SheetState& sheet, int32_t level) {
    const SettledCopy copy = settledCopyAtLevel(sheet, level);
    return levelFiguresOf(*copy.calc, level, copy.settled);
}

std::vector<LevelFigures> progression(const StatCalc& calc, int32_t from, int32_t to) {
    std::vector<LevelFigures> levels;
    if (from > to)
        return levels;
    levels.reserve(static_cast<size_t>(int64_t(to) - from + 1));
    for (int64_t level = from; level <= to; ++level)
        levels.push_back(levelOf(calc.state(), static_cast<int32_t>(level)));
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
