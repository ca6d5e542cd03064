// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/planner.h"
#include "engine/route.h"
#include "engine/wiring.h"
#include "rules/joined.h"
#include "rules/limits.h"
#include "storage/build_code.h"
#include "storage/character_file.h"
#include "storage/messages.h"

namespace vsc::sheet {

namespace {

// One character of a UTF-8 text: how many bytes it takes, and its code point when those bytes are
// UTF-8 at all. As Qt reads it: a sequence cut short, or a byte that starts none, is each of its
// bytes taken one character that is no code point.
struct Utf8Character {
    size_t taken = 1;
    std::optional<uint32_t> codePoint;
};

Utf8Character utf8CharacterAt(std::string_view utf8, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return {1, lead};
    // The sequence's length and the bounds of its second byte, which rule out overlong forms,
    // UTF-16 halves and code points past U+10FFFF.
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    size_t taken = 1;
    uint32_t codePoint = lead & (0xFFu >> (length + 1));
    while (length > 0 && taken < length && i + taken < utf8.size()) {
        const unsigned char next = byte(i + taken);
        if (next < (taken == 1 ? low : 0x80) || next > (taken == 1 ? high : 0xBF))
            break;
        codePoint = codePoint << 6 | (next & 0x3Fu);
        ++taken;
    }
    if (taken < length || length == 0)
        return {taken, std::nullopt};
    return {taken, codePoint};
}

// The field's text of an argument; where `origins` is given, it receives for each character of
// that text the offset in the argument of the bytes it came from, and the argument's length last.
std::string fieldText(std::string_view utf8, std::vector<size_t>* origins) {
    std::string latin1;
    latin1.reserve(utf8.size());
    size_t i = utf8.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < utf8.size()) {
        const Utf8Character c = utf8CharacterAt(utf8, i);
        const size_t before = latin1.size();
        if (!c.codePoint)
            latin1.append(c.taken, '?');
        else if (*c.codePoint <= 0xFF)
            latin1 += static_cast<char>(*c.codePoint);
        else
            latin1.append(*c.codePoint > 0xFFFF ? 2 : 1, '?');
        if (origins)
            origins->insert(origins->end(), latin1.size() - before, i);
        i += c.taken;
    }
    if (origins)
        origins->push_back(utf8.size());
    return latin1;
}

} // namespace

// Arguments come as UTF-8 (the system's 8-bit encoding, as Qt reads it on Unix) and fields hold
// Latin-1. As Qt converts: a byte-order mark at the start is dropped; every byte of a sequence
// that is cut short or not UTF-8 at all is one character that Latin-1 cannot hold ('?'), as is a
// character above U+00FF (two of them past U+FFFF, a pair of UTF-16 halves).
std::string fieldTextFromArgument(const std::string& argument) { return fieldText(argument, nullptr); }

PlanGoal parseGoalArgument(const std::string& argument) {
    std::vector<size_t> origins;
    const std::string read = fieldText(argument, &origins);
    try {
        return parseGoal(read);
    } catch (const GoalError& e) {
        // The term the message quotes, as it was typed rather than as the field's 8-bit text
        // holds it.
        const std::string_view term = e.term;
        if (term.data() < read.data() || term.data() + term.size() > read.data() + read.size())
            throw;
        const size_t first = static_cast<size_t>(term.data() - read.data());
        const size_t from = origins[first], to = origins[first + term.size()];
        throw GoalError("'" + validUtf8(std::string_view(argument).substr(from, to - from)) + "'" +
                        std::string(e.what()).substr(term.size() + 2));
    }
}

std::string validUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Utf8Character c = utf8CharacterAt(text, i);
        if (c.codePoint) {
            valid.append(text.substr(i, c.taken));
        } else {
            for (size_t k = 0; k < c.taken; ++k)
                valid += "\xEF\xBF\xBD"; // U+FFFD, the replacement character
        }
        i += c.taken;
    }
    return valid;
}

namespace {

// The accepted names, from the controls the calculator has.
std::string typeForms() {
    return "--type NAME=TEXT, NAME a field of the sheet (" +
           joined(fieldTable(), [](const FieldInfo& f) { return f.name; }) +
           ") or the control that holds it (" +
           joined(fieldTable(), [](const FieldInfo& f) { return f.control; }) + ")";
}
std::string clickForms() {
    return "--click " + joined(kClickControls, [](const ClickControl& c) { return c.name; });
}
std::string menuForms() {
    return "--menu MENU=TAG, MENU one of " + joined(kMenus, [](const MenuControl& m) { return m.name; }) +
           ", TAG a whole number from -128 to 127 (for PopupWeapon any 32-bit whole number)";
}
std::string levelsForms() {
    return "--levels A-B, A and B whole numbers with A <= B, at most " +
           std::to_string(kMostProgressionLevels) + " levels, such as 1-600 or -5-20";
}

[[noreturn]] void bad(std::string_view option, std::string_view value, std::string_view forms) {
    throw UsageError("bad argument " + std::string(option) + " '" + std::string(value) + "' (expected " +
                     std::string(forms) + ")");
}

// A whole number that fits 32 bits: an optional sign and decimal digits, nothing else.
std::optional<int32_t> wholeNumber(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-'))
        return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "A-B": two whole numbers, the first at most the second; the dash after the first number's own
// sign and digits separates them ("-5--1" is -5 to -1).
void levelRange(Invocation& run, std::string_view text) {
    const size_t dash = text.find('-', text.empty() ? 0 : 1);
    const std::optional<int32_t> a =
        dash == std::string_view::npos ? std::nullopt : wholeNumber(text.substr(0, dash));
    const std::optional<int32_t> b = a ? wholeNumber(text.substr(dash + 1)) : std::nullopt;
    if (!a || !b || !progressionRangeFits(*a, *b))
        bad("--levels", text, levelsForms());
    run.firstLevel = *a;
    run.lastLevel = *b;
    run.levelsGiven = true;
}

// The route's objectives: a goal with neither constraints nor min Level.
std::vector<PlanObjective> routeObjectives(const std::string& text) {
    const std::string forms = " (expected --route OBJECTIVES, such as 'max kills GW then max HP')";
    PlanGoal goal;
    try {
        goal = parseGoalArgument(text);
    } catch (const GoalError& e) {
        throw UsageError("bad argument --route '" + text + "': " + e.what() + forms);
    }
    if (const std::string_view fault = routeObjectivesFault(goal); !fault.empty())
        throw UsageError("bad argument --route '" + text + "': " + std::string(fault) + forms);
    return goal.objectives;
}

// The outputs printed instead of the report: at most one of them, and that one once.
constexpr std::array<std::string_view, 4> kSoleOutputs{"--plan", "--route", "--progression", "--code"};

struct Point {
    int x;
    int y;
};

std::optional<Point> point(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = wholeNumber(text.substr(0, comma));
    const auto y = wholeNumber(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return Point{*x, *y};
}

Step typeStep(std::string_view value) {
    const size_t equals = value.find('=');
    const std::optional<FieldId> field =
        equals == std::string_view::npos ? std::nullopt : findField(value.substr(0, equals));
    if (!field)
        bad("--type", value, typeForms());
    const std::string text = fieldTextFromArgument(std::string(value.substr(equals + 1)));
    const auto leave = exitHandler(*field);
    return [id = *field, text, leave](StatCalc& c, Comparison&) {
        c.typeText(id, text);
        if (leave)
            (c.*leave)();
    };
}

Step clickStep(std::string_view value) {
    if (const ClickControl* control = findClickControl(value))
        return [control](StatCalc& c, Comparison&) { click(c, *control); };
    bad("--click", value, clickForms());
}

Step dollStep(std::string_view option, std::string_view value) {
    const std::optional<Point> p = point(value);
    if (!p)
        bad(option, value, std::string(option) + " X,Y with whole numbers, such as 120,130");
    if (option == "--hover")
        return [p = *p](StatCalc& c, Comparison&) { c.Image1MouseMove(p.x, p.y); };
    const MouseButton button = option == "--doll-right" ? MouseButton::Right : MouseButton::Left;
    return [p = *p, button](StatCalc& c, Comparison&) { c.Image1MouseUp(button, p.x, p.y); };
}

// A character file and a build code keep each option in one byte, so an option menu's Tag stays
// within a signed byte: a larger one could not come back from the sheet's file or code. The weapon
// menu's Tag is WeaponOption, which a code carries in four bytes.
bool tagFits(const MenuControl& menu, int32_t tag) {
    return menu.position == Worn::Weapon || (tag >= INT8_MIN && tag <= INT8_MAX);
}

Step menuStep(std::string_view value) {
    const size_t equals = value.find('=');
    if (equals != std::string_view::npos) {
        const std::string_view name = value.substr(0, equals);
        const std::optional<int32_t> tag = wholeNumber(value.substr(equals + 1));
        const MenuControl* menu = findMenu(name);
        if (menu && tag && tagFits(*menu, *tag))
            return [h = menu->handler, t = *tag](StatCalc& c, Comparison&) { (c.*h)(t); };
    }
    bad("--menu", value, menuForms());
}

// A file that could not be read or written is shown as the window shows it: a message box.
void showFailure(FileStatus status) {
    switch (status) {
    case FileStatus::Done: return;
    case FileStatus::ReadFailed: throw std::runtime_error(std::string(kReadError));
    case FileStatus::WriteFailed: throw std::runtime_error(std::string(kWriteError));
    }
}

// A goal given to `option`, read now, so that a bad goal runs nothing at all.
PlanGoal goalOf(std::string_view option, const std::string& text) {
    try {
        return parseGoalArgument(text);
    } catch (const GoalError& e) {
        throw UsageError("bad argument " + std::string(option) + " '" + text + "': " + e.what() +
                         " (expected " + std::string(option) + " GOAL, such as 'max kills GW, HP>=30000')");
    }
}

// The planner's Apply.
Step optimizeStep(const std::string& text) {
    const PlanGoal goal = goalOf("--optimize", text);
    return [goal](StatCalc& c, Comparison&) {
        const PlanAnswer answer = planFor(c.state(), goal);
        if (answer.status == PlanAnswer::TooManyPoints)
            throw std::runtime_error(std::string(kTooManyPoints));
        if (answer.status != PlanAnswer::Found)
            throw std::runtime_error(std::string(kNoAllocation));
        applyCandidate(c, answer.candidate, goal.minLevel());
    };
}

} // namespace

Step openFileStep(const std::string& path) {
    return [path](StatCalc& c, Comparison&) { showFailure(openCharacterFile(c, path)); };
}

// Edit > Paste Build Code: all or nothing, as opening a file that holds the code's bytes.
Step pasteStep(const std::string& code) {
    return [code](StatCalc& c, Comparison&) {
        const std::optional<SheetBuild> build = decodeBuildCode(code);
        if (!build)
            throw std::runtime_error(std::string(kNotABuildCode));
        c.applyBuild(*build);
    };
}

// Edit > Compare with File...: the sheet opening the file makes from the start-up sheet.
Step compareFileStep(const std::string& path) {
    return [path](StatCalc&, Comparison& reference) {
        const std::optional<std::string> bytes = readWholeFile(path);
        const std::optional<SheetInputs> inputs = bytes ? decodeCharacterFile(*bytes) : std::nullopt;
        if (!inputs)
            throw std::runtime_error(std::string(kReadError));
        reference.pinOpened(*inputs);
    };
}

// Edit > Compare with Build Code.
Step compareCodeStep(const std::string& code) {
    return [code](StatCalc&, Comparison& reference) {
        const std::optional<SheetBuild> build = decodeBuildCode(code);
        if (!build)
            throw std::runtime_error(std::string(kNotABuildCode));
        reference.pinPasted(*build);
    };
}

namespace {

// One option of the command line: how it is written, what --help says of it, and what it adds to
// the run. The parser, the forms a bad option's message lists and --help all come from kOptions.
struct Option {
    enum Section { Actions, Outputs, Unlisted };
    std::string_view name;
    std::string_view value;           // what follows it ("FILE"), empty for an option that takes none
    std::string_view help;            // --help's words, a line feed between lines; empty: not listed
    Section section = Actions;        // where --help lists it
    std::string_view shownAs{};       // the left column of --help, when not the name and the value
    std::string (*forms)() = nullptr; // the forms a bad or missing value names, when not those
    void (*take)(Invocation& run, std::string_view option, const std::string& value) = nullptr;
};

void addAction(Invocation& run, Step step, Action::Kind kind = Action::Sheet) {
    run.actions.push_back({std::move(step), kind});
}

void takeDoll(Invocation& run, std::string_view option, const std::string& value) {
    addAction(run, dollStep(option, value), option == "--hover" ? Action::Untracked : Action::Sheet);
}

constexpr std::array kOptions{
    Option{"--type",
           "NAME=TEXT",
           "replace the text of a field (Level, AllocStr, Character, Edit30, ...)",
           Option::Actions,
           {},
           typeForms,
           [](Invocation& run, std::string_view, const std::string& v) { addAction(run, typeStep(v)); }},
    Option{"--click",
           "NAME",
           "click Button1..8, Image2, RadioButton1..16 or CheckBox1..4",
           Option::Actions,
           {},
           clickForms,
           [](Invocation& run, std::string_view, const std::string& v) { addAction(run, clickStep(v)); }},
    Option{"--doll",
           "X,Y",
           "left click on the paper doll at picture pixel X,Y",
           Option::Actions,
           {},
           nullptr,
           takeDoll},
    Option{"--doll-right", "X,Y", "right click on the paper doll", Option::Actions, {}, nullptr, takeDoll},
    Option{"--hover", "X,Y", "move the mouse over the paper doll", Option::Actions, {}, nullptr, takeDoll},
    Option{"--menu",
           "MENU=TAG",
           "choose the item with Tag TAG of a pop-up menu (PopupHelm, PopupWeapon, ...);\n"
           "TAG from -128 to 127, any 32-bit whole number for PopupWeapon",
           Option::Actions,
           {},
           menuForms,
           [](Invocation& run, std::string_view, const std::string& v) { addAction(run, menuStep(v)); }},
    Option{"--chart",
           "",
           "enter the one-hit chart page",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string&) {
               addAction(run, [](StatCalc& c, Comparison&) { c.TabSheet2Enter(); });
           }},
    Option{"--recalc",
           "",
           "recalculate once more",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string&) {
               addAction(run, [](StatCalc& c, Comparison&) { c.Recalculate(); });
           }},
    Option{"--open",
           "FILE",
           "File > Open",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& v) { addAction(run, openFileStep(v)); }},
    Option{"--save",
           "FILE",
           "File > Save",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& path) {
               addAction(
                   run, [path](StatCalc& c, Comparison&) { showFailure(saveCharacterFile(c, path)); },
                   Action::Untracked);
           }},
    Option{"--paste",
           "CODE",
           "Edit > Paste Build Code, CODE on the clipboard",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& v) { addAction(run, pasteStep(v)); }},
    Option{"--pin",
           "",
           "Edit > Pin as Reference",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string&) {
               addAction(
                   run, [](StatCalc& c, Comparison& reference) { reference.pin(c); }, Action::Untracked);
           }},
    Option{"--compare",
           "FILE",
           "Edit > Compare with File...",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& v) {
               addAction(run, compareFileStep(v), Action::Untracked);
           }},
    Option{"--compare-code",
           "CODE",
           "Edit > Compare with Build Code",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& v) {
               addAction(run, compareCodeStep(v), Action::Untracked);
           }},
    Option{"--unpin",
           "",
           "Edit > Clear Reference",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string&) {
               addAction(
                   run, [](StatCalc&, Comparison& reference) { reference.clear(); }, Action::Untracked);
           }},
    Option{
        "--undo", "", "Edit > Undo, Edit > Redo", Option::Actions, "--undo, --redo", nullptr,
        [](Invocation& run, std::string_view, const std::string&) { addAction(run, nullptr, Action::Undo); }},
    Option{
        "--redo",
        "",
        "",
        Option::Actions,
        {},
        nullptr,
        [](Invocation& run, std::string_view, const std::string&) { addAction(run, nullptr, Action::Redo); }},
    Option{"--optimize",
           "GOAL",
           "the planner's Apply: the best allocation for GOAL is typed in, e.g.\n"
           "'max kills GW, HP>=30000' or 'min Level, kill Yeti with NULL'\n"
           "(GOAL: max TARGET, min TARGET or min Level, then constraints\n"
           "TARGET>=N, TARGET<=N or kill MONSTER with SKILL; TARGET a figure,\n"
           "damage SKILL or kills SKILL)",
           Option::Actions,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& v) { addAction(run, optimizeStep(v)); }},
    Option{"--json",
           "",
           "print the sheet as JSON instead of the text report",
           Option::Outputs,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string&) { run.json = true; }},
    Option{"--code",
           "",
           "print only the sheet's build code (not with --json or --progression)",
           Option::Outputs,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string&) { run.code = true; }},
    Option{"--progression",
           "",
           "print the sheet over levels as CSV (JSON with --json) instead",
           Option::Outputs,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string&) { run.progression = true; }},
    Option{"--route",
           "OBJECTIVES",
           "print the route from the reference (or from nothing placed) to the\n"
           "sheet, level by level, as CSV (JSON with --json) instead, e.g.\n"
           "'max kills GW then max HP'",
           Option::Outputs,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& v) { run.route = routeObjectives(v); }},
    Option{"--plan",
           "GOAL",
           "print the planner's answer for GOAL with its reasons (JSON with\n"
           "--json) instead, applying nothing",
           Option::Outputs,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& v) { run.plan = goalOf("--plan", v); }},
    Option{"--levels",
           "A-B",
           "the progression's levels (default 1-600; not with --route)",
           Option::Outputs,
           {},
           levelsForms,
           [](Invocation& run, std::string_view, const std::string& v) { levelRange(run, v); }},
    Option{"--paper-doll", "FILE.png", "also write the paper doll picture as PNG", Option::Outputs,
           "--paper-doll FILE", nullptr,
           [](Invocation& run, std::string_view, const std::string& v) { run.paperDoll = v; }},
    Option{"--pictures",
           "DIR",
           "look the pictures up in DIR only",
           Option::Outputs,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string& v) { run.pictures = v; }},
    Option{"--help",
           "",
           "",
           Option::Unlisted,
           {},
           nullptr,
           [](Invocation& run, std::string_view, const std::string&) { run.help = true; }},
};

// The option as the forms write it: "--open FILE", "--chart".
std::string written(const Option& o) {
    return std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value));
}

// What a bad or missing value of the option is told to look like.
std::string formsOf(const Option& o) { return o.forms ? o.forms() : written(o); }

const Option* findOption(std::string_view name) {
    if (name == "-h")
        name = "--help";
    for (const Option& o : kOptions)
        if (o.name == name)
            return &o;
    return nullptr;
}

// --help's lines for one section: the option in a column of its own, its words beside it.
std::string helpLines(Option::Section section) {
    constexpr size_t kColumn = 21;
    std::string out;
    for (const Option& o : kOptions) {
        if (o.section != section || o.help.empty())
            continue;
        std::string left = o.shownAs.empty() ? written(o) : std::string(o.shownAs);
        left.resize(std::max(kColumn, left.size() + 1), ' ');
        std::string_view help = o.help;
        for (bool first = true;; first = false) {
            const size_t end = help.find('\n');
            out +=
                "  " + (first ? left : std::string(kColumn, ' ')) + std::string(help.substr(0, end)) + "\n";
            if (end == std::string_view::npos)
                break;
            help.remove_prefix(end + 1);
        }
    }
    return out;
}

} // namespace

Invocation parseCommandLine(const std::vector<std::string>& arguments) {
    Invocation run;
    std::vector<std::string_view> sole; // the sole outputs given, in order
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (const Option* option = findOption(argument)) {
            if (std::find(kSoleOutputs.begin(), kSoleOutputs.end(), option->name) != kSoleOutputs.end())
                sole.push_back(option->name);
            // The value of an option that takes one; another option in its place means it is
            // missing (a file whose name starts with "--" can be given as ./--name).
            std::string value;
            if (!option->value.empty()) {
                if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
                    throw UsageError(argument + " needs a value (expected " + formsOf(*option) + ")");
                value = arguments[++i];
            }
            option->take(run, argument, value);
        } else if (argument.size() > 1 && argument.front() == '-') {
            std::string accepted;
            for (const Option& o : kOptions)
                accepted += written(o) + ", ";
            throw UsageError("unknown option '" + argument + "' (accepted: " + accepted + "or one FILE)");
        } else if (run.file) {
            throw UsageError("unexpected argument '" + argument +
                             "' (expected one FILE to open at start; use --open FILE for more)");
        } else {
            run.file = argument;
        }
    }
    if (run.code && (run.json || run.progression))
        throw UsageError("--code prints the build code alone and cannot go with --json or --progression");
    if (sole.size() > 1) {
        std::string list;
        for (std::string_view name : kSoleOutputs)
            list += (list.empty() ? "" : ", ") + std::string(name);
        throw UsageError(
            "bad argument " + std::string(sole[1]) + ": " + std::string(sole[0]) +
            (sole[0] == sole[1] ? " is given twice" : " cannot go with " + std::string(sole[1])) +
            " (expected at most one of " + list + ", once)");
    }
    if (run.route && run.levelsGiven)
        throw UsageError("--levels picks the progression's levels and cannot go with --route");
    return run;
}

std::string usageText() {
    return "Usage: vanthir-sheet [FILE] [ACTION...] [OUTPUT...]\n"
           "Runs the calculator without a window: opens FILE as File > Open does, then applies each\n"
           "action in order, each one event of the window, and prints the sheet.\n"
           "\n"
           "Actions:\n" +
           helpLines(Option::Actions) +
           "\n"
           "Output:\n" +
           helpLines(Option::Outputs) +
           "\n"
           "Exit status:\n"
           "  0 when all went well, 1 when an error was shown, 2 for a bad argument.\n";
}

} // namespace vsc::sheet
