// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/run_actions.h"

namespace vsc::sheet {

void runActions(const Invocation& invocation, StatCalc& calc, Comparison& comparison,
                const ShowMessage& show) {
    UndoHistory history;
    runActions(invocation, calc, comparison, history, show);
}

void runActions(const Invocation& invocation, StatCalc& calc, Comparison& comparison, UndoHistory& history,
                const ShowMessage& show) {
    if (invocation.file)
        runEvent(show, [&] { openFileStep (*invocation.file)(calc, comparison); });
    for (const Action& action : invocation.actions) {
        switch (action.kind) {
        case Action::Undo: history.undo(calc); break;
        case Action::Redo: history.redo(calc); break;
        case Action::Untracked: runEvent(show, [&] { action.step(calc, comparison); }); break;
        case Action::Sheet: {
            const SheetState before = calc.snapshot();
            runEvent(show, [&] { action.step(calc, comparison); });
            history.record(before, calc.state());
            break;
        }
        }
    }
}

} // namespace vsc::sheet
