#include "headless/command_line.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "storage/character_file.h"

namespace vsc::sheet {

namespace {

constexpr std::string_view kTypeForms =
    "--type NAME=TEXT, NAME a field of the sheet (Character, Level, PowerPellets, AllocStr..AllocPow, "
    "BaseStr..BasePow, NecklaceStr..NecklacePow, BonusPointsLeft, TotalStr..TotalPow, Attack, Defence, HP, "
    "MP, Weight, MagicAttack) or the control that holds it (ComboBox1, or its EditN such as Edit30 for "
    "Level)";
constexpr std::string_view kClickForms =
    "--click Button1..Button8, Image2, RadioButton1..RadioButton16 or CheckBox1..CheckBox4";
constexpr std::string_view kMenuForms =
    "--menu MENU=TAG, MENU one of PopupNecks, PopupRing1, PopupRing2, PopupRing3, PopupHelm, PopupPants, "
    "PopupArmor, PopupBoots, PopupShield, PopupGloves, PopupBelt, PopupWeapon, TAG a whole number";
constexpr std::string_view kOptionForms =
    "--type NAME=TEXT, --click NAME, --doll X,Y, --doll-right X,Y, --hover X,Y, --menu MENU=TAG, --chart, "
    "--recalc, --open FILE, --save FILE, --json, --paper-doll FILE.png, --pictures DIR, --help, or one FILE";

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

struct NamedStep {
    std::string name;
    Step step;
};

// Every control that --click accepts, with the event a click on it raises.
std::vector<NamedStep> clickTargets() {
    using Handler = void (StatCalc::*)();
    constexpr std::array<Handler, 8> buttons{
        &StatCalc::Button1Click, &StatCalc::Button2Click, &StatCalc::Button3Click, &StatCalc::Button4Click,
        &StatCalc::Button5Click, &StatCalc::Button6Click, &StatCalc::Button7Click, &StatCalc::Button8Click};
    std::vector<NamedStep> targets;
    for (size_t i = 0; i < buttons.size(); ++i)
        targets.push_back({"Button" + std::to_string(i + 1), [h = buttons[i]](StatCalc& c) { (c.*h)(); }});
    targets.push_back({"Image2", [](StatCalc& c) { c.Image2Click(); }});
    for (int i = 1; i <= 12; ++i)
        targets.push_back({"RadioButton" + std::to_string(i), [i](StatCalc& c) { c.clickRingButton(i); }});
    for (int i = 13; i <= 16; ++i)
        targets.push_back({"RadioButton" + std::to_string(i), [i](StatCalc& c) { c.clickSkillButton(i); }});
    for (int i = 1; i <= 4; ++i)
        targets.push_back({"CheckBox" + std::to_string(i), [i](StatCalc& c) { c.clickBooster(i); }});
    return targets;
}

struct MenuTarget {
    std::string_view name;
    void (StatCalc::*handler)(int32_t);
};

constexpr std::array<MenuTarget, 12> kMenus{{
    {"PopupNecks", &StatCalc::NecklaceClick},
    {"PopupRing1", &StatCalc::Ring1Click},
    {"PopupRing2", &StatCalc::Ring2Click},
    {"PopupRing3", &StatCalc::Ring3Click},
    {"PopupHelm", &StatCalc::HelmClick},
    {"PopupPants", &StatCalc::PantsClick},
    {"PopupArmor", &StatCalc::ArmorClick},
    {"PopupBoots", &StatCalc::BootsClick},
    {"PopupShield", &StatCalc::ShieldClick},
    {"PopupGloves", &StatCalc::GlovesClick},
    {"PopupBelt", &StatCalc::BeltClick},
    {"PopupWeapon", &StatCalc::WeaponsClick},
}};

// Leaving a base field turns the typed base into an allocation.
void (StatCalc::*exitHandler(FieldId id))() {
    switch (id) {
    case FieldId::BaseStr: return &StatCalc::Edit5Exit;
    case FieldId::BaseSpr: return &StatCalc::Edit6Exit;
    case FieldId::BaseDex: return &StatCalc::Edit7Exit;
    case FieldId::BasePow: return &StatCalc::Edit8Exit;
    default: return nullptr;
    }
}

Step typeStep(std::string_view value) {
    const size_t equals = value.find('=');
    const std::optional<FieldId> field =
        equals == std::string_view::npos ? std::nullopt : findField(value.substr(0, equals));
    if (!field)
        bad("--type", value, kTypeForms);
    const std::string text = fieldTextFromArgument(std::string(value.substr(equals + 1)));
    const auto leave = exitHandler(*field);
    return [id = *field, text, leave](StatCalc& c) {
        c.typeText(id, text);
        if (leave)
            (c.*leave)();
    };
}

Step clickStep(std::string_view value) {
    for (NamedStep& target : clickTargets())
        if (target.name == value)
            return std::move(target.step);
    bad("--click", value, kClickForms);
}

Step dollStep(std::string_view option, std::string_view value) {
    const std::optional<Point> p = point(value);
    if (!p)
        bad(option, value, std::string(option) + " X,Y with whole numbers, such as 120,130");
    if (option == "--hover")
        return [p = *p](StatCalc& c) { c.Image1MouseMove(p.x, p.y); };
    const MouseButton button = option == "--doll-right" ? MouseButton::Right : MouseButton::Left;
    return [p = *p, button](StatCalc& c) { c.Image1MouseUp(button, p.x, p.y); };
}

Step menuStep(std::string_view value) {
    const size_t equals = value.find('=');
    if (equals != std::string_view::npos) {
        const std::string_view name = value.substr(0, equals);
        const std::optional<int32_t> tag = wholeNumber(value.substr(equals + 1));
        for (const MenuTarget& menu : kMenus)
            if (menu.name == name && tag)
                return [h = menu.handler, t = *tag](StatCalc& c) { (c.*h)(t); };
    }
    bad("--menu", value, kMenuForms);
}

QString pathArgument(const std::string& value) { return QString::fromLocal8Bit(value); }

// A file that could not be read or written is shown as the window shows it: a message box.
void showFailure(const FileResult& result) {
    if (!result.ok)
        throw std::runtime_error(result.message);
}

} // namespace

Step openFileStep(const QString& path) {
    return [path](StatCalc& c) { showFailure(openCharacterFile(c, path)); };
}

std::string fieldTextFromArgument(const std::string& argument) {
    return QString::fromLocal8Bit(argument).toLatin1().toStdString();
}

Invocation parseCommandLine(const std::vector<std::string>& arguments) {
    Invocation run;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // The value of an option that takes one; another option in its place means it is missing
        // (a file whose name starts with "--" can be given as ./--name).
        const auto value = [&](std::string_view forms) -> const std::string& {
            if (i + 1 >= arguments.size() || arguments[i + 1].starts_with("--"))
                throw UsageError(option + " needs a value (expected " + std::string(forms) + ")");
            return arguments[++i];
        };
        if (option == "--type") {
            run.actions.push_back(typeStep(value(kTypeForms)));
        } else if (option == "--click") {
            run.actions.push_back(clickStep(value(kClickForms)));
        } else if (option == "--doll" || option == "--doll-right" || option == "--hover") {
            run.actions.push_back(dollStep(option, value(option + " X,Y")));
        } else if (option == "--menu") {
            run.actions.push_back(menuStep(value(kMenuForms)));
        } else if (option == "--chart") {
            run.actions.push_back([](StatCalc& c) { c.TabSheet2Enter(); });
        } else if (option == "--recalc") {
            run.actions.push_back([](StatCalc& c) { c.Recalculate(); });
        } else if (option == "--open") {
            run.actions.push_back(openFileStep(pathArgument(value("--open FILE"))));
        } else if (option == "--save") {
            const QString path = pathArgument(value("--save FILE"));
            run.actions.push_back([path](StatCalc& c) { showFailure(saveCharacterFile(c, path)); });
        } else if (option == "--json") {
            run.json = true;
        } else if (option == "--paper-doll") {
            run.paperDoll = pathArgument(value("--paper-doll FILE.png"));
        } else if (option == "--pictures") {
            run.pictures = pathArgument(value("--pictures DIR"));
        } else if (option == "--help" || option == "-h") {
            run.help = true;
        } else if (option.size() > 1 && option.front() == '-') {
            throw UsageError("unknown option '" + option + "' (accepted: " + std::string(kOptionForms) + ")");
        } else if (run.file) {
            throw UsageError("unexpected argument '" + option +
                             "' (expected one FILE to open at start; use --open FILE for more)");
        } else {
            run.file = pathArgument(option);
        }
    }
    return run;
}

std::string usageText() {
    return "Usage: vanthir-sheet [FILE] [ACTION...] [--json] [--paper-doll FILE.png] [--pictures DIR]\n"
           "Runs the calculator without a window: opens FILE as File > Open does, then applies each\n"
           "action in order, each one event of the window, and prints the sheet.\n"
           "\n"
           "Actions:\n"
           "  --type NAME=TEXT     replace the text of a field (Level, AllocStr, Character, Edit30, ...)\n"
           "  --click NAME         click Button1..8, Image2, RadioButton1..16 or CheckBox1..4\n"
           "  --doll X,Y           left click on the paper doll at picture pixel X,Y\n"
           "  --doll-right X,Y     right click on the paper doll\n"
           "  --hover X,Y          move the mouse over the paper doll\n"
           "  --menu MENU=TAG      choose the item with Tag TAG of a pop-up menu (PopupHelm, PopupWeapon, "
           "...)\n"
           "  --chart              enter the one-hit chart page\n"
           "  --recalc             recalculate once more\n"
           "  --open FILE          File > Open\n"
           "  --save FILE          File > Save\n"
           "\n"
           "Output:\n"
           "  --json               print the sheet as JSON instead of the text report\n"
           "  --paper-doll FILE    also write the paper doll picture as PNG\n"
           "  --pictures DIR       look the pictures up in DIR only\n"
           "\n"
           "Exit status: 0 when all went well, 1 when an error was shown, 2 for a bad argument.\n";
}

} // namespace vsc::sheet
