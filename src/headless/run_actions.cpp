// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/run_actions.h"

namespace vsc::sheet {

void runActions(const Invocation& invocation, Session& session) {
    StatCalc& calc = session.calc();
    Comparison& comparison = session.comparison();
    if (invocation.file)
        session.startWith([&] { openFileStep (*invocation.file)(calc, comparison); });
    for (const Action& action : invocation.actions) {
        // Undo and Redo are the session's own work. The other kinds call the action's step,
        // through session.step or, for Untracked, through session.run, which also runs FormShow at
        // the start.
        switch (action.kind) {
        case Action::Undo: session.undo(); break;
        case Action::Redo: session.redo(); break;
        case Action::Sheet: session.step([&] { action.step(calc, comparison); }); break;
        case Action::Untracked: session.run([&] { action.step(calc, comparison); }); break;
        }
    }
}

} // namespace vsc::sheet
