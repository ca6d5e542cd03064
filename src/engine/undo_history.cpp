// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/undo_history.h"

namespace vsc {

// The weapon menu's items belong to the sheet (the JSON lists them apart from the hint); the rest
// of the hint does not.
bool sameSheet(const SheetState& a, const SheetState& b) {
    SheetState withoutHint = a;
    withoutHint.hint = b.hint;
    withoutHint.hint.weaponMenu = a.hint.weaponMenu;
    return withoutHint == b;
}

void UndoHistory::record(const SheetState& before, const SheetState& after) {
    if (sameSheet(before, after))
        return;
    Step step{before, after};
    // A picture a step shares with the one before it is kept once: most events redraw the very
    // same paper doll into a picture of their own.
    if (!done_.empty())
        step.before.doll.shareIfSame(done_.back().after.doll);
    step.after.doll.shareIfSame(step.before.doll);
    done_.push_back(std::move(step));
    undone_.clear();
    while (done_.size() > limit_)
        done_.pop_front();
}

void UndoHistory::putBack(StatCalc& calc, const SheetState& state) const {
    SheetState back = state;
    back.hint = calc.state().hint;
    back.hint.weaponMenu = state.hint.weaponMenu;
    calc.restore(back);
}

bool UndoHistory::undo(StatCalc& calc) {
    if (done_.empty())
        return false;
    putBack(calc, done_.back().before);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return true;
}

bool UndoHistory::redo(StatCalc& calc) {
    if (undone_.empty())
        return false;
    putBack(calc, undone_.back().after);
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

void UndoHistory::clear() {
    done_.clear();
    undone_.clear();
}

} // namespace vsc
