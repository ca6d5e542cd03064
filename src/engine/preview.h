// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an event would change, shown before it happens: the event runs on a copy of the sheet
// that reads and draws no picture, and the sheet itself is left alone.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/comparison.h"
#include "engine/stat_calc.h"

namespace vsc {

struct Preview {
    Differences change{};                 // each compared figure after the event minus before
    std::optional<Differences> reference; // after the event minus the reference, when there is one
    sItem item;                           // the item in the position asked about, after the event
};

using Event = std::function<void(StatCalc&)>;

// Runs the event on a figures-only copy. `position`, when given, names the position whose item
// the preview reports (a ring's own item, not the shared Ring record).
Preview preview(const StatCalc& calc, const Event& event, const Comparison& comparison,
                std::optional<Worn> position = std::nullopt);

// "Attack +10, Total Strength +1, Bonus points left -1": the figures that change, the derived
// figures first, then the totals, then the points left; empty when nothing changes.
std::string describeChanges(const Differences& change);

// The preview in words: the item (when asked for), the changes, and how the result stands
// against the reference. "" when there is nothing to say.
std::string describePreview(const Preview& preview, bool withItem);

} // namespace vsc
