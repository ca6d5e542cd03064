// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of vanthir-sheet: every action stands for one event of the window and is
// checked before anything runs, so a bad argument runs nothing at all.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/comparison.h"
#include "engine/planner_goal.h"
#include "engine/stat_calc.h"

namespace vsc::sheet {

// One action, ready to run against the calculator.
using Step = std::function<void(StatCalc&, Comparison&)>;

// An action and how the undo history takes it.
struct Action {
    enum Kind {
        Sheet,     // an event on the sheet: one undo step when it changes the sheet
        Untracked, // never a step (hovering, saving, the comparison)
        Undo,
        Redo,
    };
    Step step;
    Kind kind = Sheet;
};

struct Invocation {
    std::optional<std::string> file; // opened as File > Open does, before the actions
    std::vector<Action> actions;     // in command-line order
    bool json = false;
    bool code = false;            // print the build code alone
    bool progression = false;     // print the progression instead of the sheet
    std::optional<PlanGoal> plan; // print the planner's answer for it, with its reasons, instead
    int32_t firstLevel = 1;       // the progression's levels
    int32_t lastLevel = 600;
    bool levelsGiven = false;
    // print the route to the sheet by these objectives instead of the sheet
    std::optional<std::vector<PlanObjective>> route;
    std::optional<std::string> paperDoll; // PNG to write after the last action
    std::optional<std::string> pictures;  // the only folder to look pictures up in
    bool help = false;
};

// A bad argument; the text names it and the forms accepted.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name, as the system passed them (paths stay the bytes given).
Invocation parseCommandLine(const std::vector<std::string>& arguments);

// File > Open, its dialog answered with `path`.
Step openFileStep(const std::string& path);
// Edit > Paste Build Code, `code` on the clipboard.
Step pasteStep(const std::string& code);

// The summary printed by --help.
std::string usageText();

// A text typed on the command line as the field holds it (8-bit, Latin-1).
std::string fieldTextFromArgument(const std::string& argument);
// A goal given as an argument (UTF-8), read from the field text the argument makes. A goal that
// cannot be read throws GoalError, its message quoting the bad term as the argument has it, in
// valid UTF-8.
PlanGoal parseGoalArgument(const std::string& argument);
// A text as valid UTF-8: what is UTF-8 stays as it is, and each byte that is not (as
// fieldTextFromArgument counts them) becomes U+FFFD.
std::string validUtf8(std::string_view text);

} // namespace vsc::sheet
