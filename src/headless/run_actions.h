// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running a command line's events on the calculator: the file first, then each action in order,
// with the undo history, as the window runs its events.
#include <exception>
#include <functional>
#include <string>

#include "engine/comparison.h"
#include "engine/stat_calc.h"
#include "engine/undo_history.h"
#include "headless/command_line.h"

namespace vsc::sheet {

// Each message the window would show in a message box; the run goes on with the next event.
using ShowMessage = std::function<void(const std::string& message)>;

// Runs one event; what it throws is shown, and the run goes on.
template <typename Event> void runEvent(const ShowMessage& show, Event&& event) {
    try {
        event();
    } catch (const std::exception& e) {
        show(e.what());
    } catch (...) {
        show("");
    }
}

// Opens the invocation's file and runs its actions on a shown sheet. Writes only what an action
// itself writes (--save).
void runActions(const Invocation& invocation, StatCalc& calc, Comparison& comparison,
                const ShowMessage& show);
// The same on a sheet that lives on from one run to the next (the page's), with its undo history.
void runActions(const Invocation& invocation, StatCalc& calc, Comparison& comparison, UndoHistory& history,
                const ShowMessage& show);

} // namespace vsc::sheet
