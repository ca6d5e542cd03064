// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo of whole sheets. Each event that changes the sheet is one step, kept as the sheet
// before and after it; undoing puts the sheet back as it was before, redoing as it was after, and
// neither runs a handler. The hint (but for the weapon menu's items) is not part of the sheet
// here: hovering is never a step, and undoing leaves the hint as it stands.
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/stat_calc.h"

namespace vsc {

// Whether two states hold the same sheet: everything but the hint, the paper doll's picture
// compared by its pixels.
bool sameSheet(const SheetState& a, const SheetState& b);

class UndoHistory {
public:
    static constexpr size_t kDefaultLimit = 100;
    explicit UndoHistory(size_t limit = kDefaultLimit) : limit_(limit) {}

    // One event ran: a step when it changed the sheet. A new step ends what could be redone. The
    // oldest steps go once there are more than the limit.
    void record(const SheetState& before, const SheetState& after);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    size_t steps() const { return done_.size(); }
    // False, and nothing happens, when there is no step to undo (redo).
    bool undo(StatCalc& calc);
    bool redo(StatCalc& calc);
    void clear();

private:
    struct Step {
        SheetState before;
        SheetState after;
    };
    void putBack(StatCalc& calc, const SheetState& state) const;

    size_t limit_;
    std::deque<Step> done_;
    std::vector<Step> undone_;
};

} // namespace vsc
