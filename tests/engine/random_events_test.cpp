// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of seeded random events through every handler of the calculator, with wild texts,
// every menu Tag from -128 to 127 and clicks all over and just outside the paper doll. After
// each event the sheet's rules must hold (see sheet_invariants.h). A failure names its seed and
// event number and lists the events that led to it; VSC_RANDOM_SEED=<seed> replays one seed and
// VSC_RANDOM_EVENTS=<count> changes how many events each seed runs.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/doll_clicks.h"
#include "headless/sheet_json.h"
#include "rules/characters.h"
#include "storage/character_file.h"
#include "support/calc_fixture.h"
#include "support/sheet_invariants.h"
#include "support/temporary_folder.h"

namespace vsc::test {
namespace {

// With the five default seeds this comes to 50,000 events in a plain run. The count only ends the
// loop in run(), so a smaller one replays the same first events of a seed.
constexpr int kDefaultEvents = 10000;
constexpr size_t kHistory = 25;

// std::atoi gives 0 for text that holds no number, and std::max lifts that and any negative count
// to 1, so a mistyped variable still runs one event. Unset, the variable leaves the default of
// 10000.
int eventsPerSeed() {
    if (const char* n = std::getenv("VSC_RANDOM_EVENTS"))
        return std::max(1, std::atoi(n));
    return kDefaultEvents;
}

// One seed from the environment replaces the whole list, which leaves a single test instance. Text
// that is not a number is read by std::strtoul as 0, which is a usable seed like the others.
std::vector<uint32_t> seeds() {
    if (const char* s = std::getenv("VSC_RANDOM_SEED"))
        return {static_cast<uint32_t>(std::strtoul(s, nullptr, 10))};
    return {1, 2, 3, 4, 5};
}

// Knows when a pass starts: the background is loaded afresh, which leaves only itself drawn.
// From then on the pass rewrites every output the user may have typed into.
class PassWatch : public CoreObserver {
public:
    PassWatch(const std::unique_ptr<StatCalc>& calc, TypedFields& typed) : calc_(calc), typed_(typed) {}
    // This runs inside the calculator call that reports the change. The drawing count tells the
    // start of a pass from later drawing on the same picture: with two or more drawings the marks
    // stay. Clearing at the start is early enough, since the rules are checked after the whole
    // event has run.
    void changed(Change c) override {
        if (c == Change::PaperDoll && calc_->paperDoll().drawings().size() == 1)
            typed_.fill(false);
    }

private:
    // This refers to the fixture's pointer and typed_ to the fixture's marks, so the watch owns
    // nothing and clears the same array that sheetViolation() is given.
    const std::unique_ptr<StatCalc>& calc_;
    TypedFields& typed_;
};

// Makes any text fit on one log line. Quotes and backslashes are escaped too, so an escape in the
// log can't be mistaken for typed characters: a line feed shows as \x0a and a double quote as
// \x22.
std::string printable(const std::string& text) {
    std::string out;
    // The byte must be unsigned: as a negative char, 0xff would be widened to ffffffff by the %x
    // below and no longer fit the eight-byte buffer. As it is, an escape takes four characters and
    // the closing zero.
    for (unsigned char ch : text.substr(0, 40)) {
        if (ch >= 0x20 && ch < 0x7f && ch != '"' && ch != '\\') {
            out += char(ch);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", ch);
            out += buf;
        }
    }
    // The size is that of the full text, so 5000 nines show as forty nines followed by "...(5000
    // bytes)".
    if (text.size() > 40)
        out += "...(" + std::to_string(text.size()) + " bytes)";
    return "\"" + out + "\"";
}

// The one source of chance for a run. Every choice draws from the same generator, so adding,
// removing or reordering a single draw changes all later events of a seed. The standard library
// also decides how std::uniform_int_distribution maps the generator's output, so a seed may give
// other events with another library.
class EventSource {
public:
    explicit EventSource(uint32_t seed) : rng_(seed) {}

    // Both ends are included and lo must not exceed hi. The distribution is built afresh for each
    // draw, so the generator is the only state that carries over.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    // The vector must not be empty, as the upper end would then be -1. The result refers into the
    // vector, so the vector has to outlive its use.
    template <class T> const T& pick(const std::vector<T>& v) {
        return v[size_t(between(0, int(v.size()) - 1))];
    }

    std::string wildText() {
        // The numbers sit on and one past the 32-bit limits, and 4294967296 is 2 to the power 32,
        // whose low 32 bits are all zero. The entry with a zero byte needs its explicit length of
        // 3, because a string built from the bare literal would end at that byte.
        static const std::vector<std::string> fixed{"2147483647",
                                                    "-2147483648",
                                                    "2147483648",
                                                    "-2147483649",
                                                    "4294967296",
                                                    "  +9x",
                                                    "",
                                                    " ",
                                                    "+",
                                                    "-",
                                                    "--5",
                                                    "+-3",
                                                    "\t\n\v\f\r 42",
                                                    "0",
                                                    "-0",
                                                    "000000000000000000000012",
                                                    "12abc",
                                                    "abc",
                                                    "600",
                                                    "599",
                                                    "650",
                                                    "1",
                                                    "-1",
                                                    "99999999999999999999",
                                                    "Philar",
                                                    "1e9",
                                                    "0x10",
                                                    std::string("7\0"
                                                                "8",
                                                                3),
                                                    "\xff\xfe\x80",
                                                    "\r\n",
                                                    "45 ",
                                                    "\n600"};
        // The first two cases share the fixed list, so it supplies a third of the texts and each
        // other kind a sixth.
        switch (between(0, 5)) {
        case 0:
        case 1: return pick(fixed);
        case 2: return std::to_string(between(-1000, 1000));
        case 3: return std::to_string(between(0, 700));
        case 4: { // very long digits or blanks and digits
            // Replacing the first half by as many blanks keeps the length: 101 nines become 50
            // blanks and 51 nines. The digits then start far into the text and still run past any
            // 32-bit number.
            std::string s(size_t(between(100, 5000)), '9');
            if (chance(50))
                s.replace(0, s.size() / 2, s.size() / 2, ' ');
            return s;
        }
        default: { // random bytes
            // All 256 byte values can occur, line feeds and zero bytes among them. Such a text in
            // a sheet field is one way to reach the refusal that save() checks.
            std::string s(size_t(between(0, 300)), '\0');
            for (char& ch : s)
                ch = char(between(0, 255));
            return s;
        }
        }
    }

    std::string characterText() {
        // Nine names are followed by near misses: other letter case, a shortened name, a blank
        // before or after, a trailing carriage return and no text at all.
        static const std::vector<std::string> names{
            "Vuduz",  "Canon",  "Destino", "Jarexx", "Kitara",  "Lavita",  "Lunarena", "Philar", "Sadad",
            "philar", "KITARA", "sAdAd",   "Phil",   "Philar ", " Philar", "Philar\r", ""};
        return chance(80) ? pick(names) : wildText();
    }

    // Anywhere on the picture, on an edge of a click rectangle or just beside it, or far away.
    std::pair<int, int> dollPoint() {
        switch (between(0, 3)) {
        case 0:
        // The margin of 4 pixels reaches past all four sides: -4 to -1 before the first column or
        // row, and kWidth to kWidth + 3 or kHeight to kHeight + 3 after the last.
        case 1: return {between(-4, PaperDoll::kWidth + 3), between(-4, PaperDoll::kHeight + 3)};
        case 2: {
            // For a rectangle from 10 to 20 the candidates are 9, 10, 20, 21 and 15, which shows
            // whether both edges count as inside. x and y are picked separately, so a point can be
            // inside in one direction and outside in the other.
            const ClickRect& r = kClickRects[size_t(between(0, int(kClickRects.size()) - 1))];
            const std::vector<int> xs{r.xFrom - 1, r.xFrom, r.xTo, r.xTo + 1, (r.xFrom + r.xTo) / 2};
            const std::vector<int> ys{r.yFrom - 1, r.yFrom, r.yTo, r.yTo + 1, (r.yFrom + r.yTo) / 2};
            return {pick(xs), pick(ys)};
        }
        default: {
            // With the extreme int values, arithmetic on a coordinate before its range check, such
            // as subtracting an offset, could overflow.
            const std::vector<int> far{INT_MIN, INT_MAX, -1, 0, PaperDoll::kWidth, PaperDoll::kHeight,
                                       -100000};
            return {pick(far), pick(far)};
        }
        }
    }

    // A character file: the sheet's own, a made-up one, either possibly damaged.
    std::string fileBytes(const StatCalc& calc) {
        std::string bytes;
        if (chance(50)) {
            bytes = encodeCharacterFile(calc.inputs());
        } else {
            SheetInputs f;
            // Text 0 is the character's name and gets name-like text; the other texts are mostly
            // numbers a little below and above plausible input.
            f.texts[0] = characterText();
            for (size_t i = 1; i < f.texts.size(); ++i)
                f.texts[i] = chance(70) ? std::to_string(between(-5, 700)) : wildText();
            for (int32_t& r : f.ringStats)
                r = between(-128, 127);
            // Seven in ten draws come from a small range starting at 0 and the rest from the whole
            // signed byte, so out-of-range choices also reach the encoder and the sheet.
            f.weaponType = chance(70) ? between(0, 6) : between(-128, 127);
            for (int32_t& o : f.options)
                o = chance(70) ? between(0, 4) : between(-128, 127);
            bytes = encodeCharacterFile(f);
        }
        // Two of the six draws reach the default and leave the bytes whole. Whole bytes need not
        // be readable, since a wild text may hold a line feed, so load() asks the decoder instead
        // of assuming success.
        switch (between(0, 5)) {
        // The new length may be 0 or the full size, so this case can also empty the file or leave
        // it as it was.
        case 0: bytes.resize(size_t(between(0, int(bytes.size())))); break; // cut short
        case 1:
            for (int i = between(1, 4); i > 0 && !bytes.empty(); --i)
                bytes[size_t(between(0, int(bytes.size()) - 1))] = char(between(0, 255));
            break;
        case 2: bytes.insert(size_t(between(0, int(bytes.size()))), wildText()); break;
        case 3: bytes += wildText(); break; // trailing bytes are ignored
        default: break;
        }
        return bytes;
    }

private:
    std::mt19937 rng_;
};

// GoogleTest builds a new fixture for each seed, so every seed starts from a fresh sheet with no
// marks and no kept snapshot. run() has step() raise one event, which returns its log text and
// leaves any file fault in fileProblem, and then checks the sheet against the marks in typed.
class RandomEvents : public ::testing::TestWithParam<uint32_t> {
protected:
    // Without the observer no pass would clear a mark, and a typed-over output would stay forgiven
    // long after the sheet had rewritten it.
    void SetUp() override { calc->setObserver(&watch); }

    void run(uint32_t seed, int count) {
        EventSource src(seed);
        std::deque<std::string> history;
        for (int n = 1; n <= count; ++n) {
            const std::string event = step(src);
            history.push_back(std::to_string(n) + ": " + event);
            if (history.size() > kHistory)
                history.pop_front();
            // The checks run in a chain that stops at the first complaint. snapshots() is
            // therefore reached only with a sheet that has passed the others, so an unsound sheet
            // is not kept as the model for a later comparison.
            std::string broken = sheetViolation(*calc, typed);
            if (broken.empty())
                broken = chartViolation(*calc);
            if (broken.empty())
                broken = fileProblem;
            if (broken.empty())
                broken = snapshots(src, n, history);
            // This check builds two further calculators, so it runs on every 97th event: 103 times
            // in 10000, the last at event 9991.
            if (broken.empty() && n % 97 == 0)
                broken = figuresOnlyAgrees();
            if (!broken.empty()) {
                std::ostringstream log;
                for (const std::string& h : history)
                    log << "  " << h << "\n";
                // FAIL() returns from run(), so the events stop at the first broken rule. The
                // replay line gives n as the count, which makes the failing event the last one of
                // the replay.
                FAIL() << "seed " << seed << ", event " << n << ": " << broken << "\nlast events:\n"
                       << log.str() << "replay with VSC_RANDOM_SEED=" << seed << " VSC_RANDOM_EVENTS=" << n;
            }
        }
    }

    // Now and then the sheet is kept; some events later it is put back, and must then be exactly
    // what it was, its picture's pixels included, whatever the events in between drew.
    std::string snapshots(EventSource& src, int n, std::deque<std::string>& history) {
        // One snapshot is held at a time, and the chance is drawn only while none is. A sheet kept
        // at event 100 with a draw of 12 is put back after event 112. If the run ends first, it is
        // not compared.
        if (!kept && src.chance(2)) {
            kept = calc->snapshot();
            keptPixels = calc->paperDoll().image();
            keptJson = sheet::sheetJson(*calc, {}).dump();
            keptTyped = typed;
            keptAt = n;
            restoreAt = n + src.between(1, 40);
        } else if (kept && n == restoreAt) {
            calc->restore(*kept);
            // The marks go back with the sheet, because the kept outputs may include typed-over
            // ones that are still out of step. This follows restore() so that any clearing by the
            // observer during that call doesn't count.
            typed = keptTyped;
            history.push_back("restore the sheet kept " + std::to_string(n - keptAt) + " events back");
            const bool same = calc->state() == *kept && calc->paperDoll().image() == keptPixels &&
                              sheet::sheetJson(*calc, {}).dump() == keptJson;
            // The comparison above reads the kept state, so it is released only now. Releasing it
            // even after a mismatch lets a later event keep a new sheet.
            kept.reset();
            if (!same)
                return "a restored sheet differs from the one kept";
            return sheetViolation(*calc, typed);
        }
        return {};
    }

    // A copy evaluated on the figures-only source gets the very figures and items that a copy on
    // the real pictures gets, and neither copy changes the sheet.
    std::string figuresOnlyAgrees() {
        const SheetState now = calc->snapshot();
        StatCalc full(picturesInMemory());
        StatCalc bare(figuresOnly());
        full.restore(now);
        bare.restore(now);
        // Both copies run a pass of their own. Comparing them straight after restore() would only
        // compare the same restored figures with each other, typed-over outputs included.
        full.Recalculate();
        bare.Recalculate();
        if (bare.state().fields != full.state().fields || bare.state().items != full.state().items ||
            bare.weaponVariantCount() != full.weaponVariantCount())
            return "a figures-only copy computes other figures than the sheet";
        if (!(calc->state() == now))
            return "evaluating copies changed the sheet";
        return {};
    }

    // One random event; returns what it was.
    std::string step(EventSource& src) {
        fileProblem.clear();
        // Each of the 22 numbers is equally likely, so the count of case labels sets the weight:
        // typing into a field has 3 in 22, loading 2 and saving 1. A new kind of event needs a
        // wider range here as well as its own label.
        switch (src.between(0, 21)) {
        case 0:
        case 1:
        case 2: { // typing into any field, inputs more often
            static const std::vector<FieldId> inputs{FieldId::Level,    FieldId::PowerPellets,
                                                     FieldId::AllocStr, FieldId::AllocSpr,
                                                     FieldId::AllocDex, FieldId::AllocPow};
            const FieldId id =
                src.chance(70) ? src.pick(inputs) : FieldId(src.between(1, int(kFieldCount) - 1));
            const std::string text = src.wildText();
            type(id, text);
            return "type " + std::string(fieldInfo(id).control) + " " + printable(text);
        }
        case 3: {
            const std::string text = src.characterText();
            type(FieldId::Character, text);
            return "type ComboBox1 " + printable(text);
        }
        case 4:
        case 5: {
            using Handler = void (StatCalc::*)();
            // The name beside each handler goes into the log. The calls go through calc.get()
            // because std::unique_ptr has no ->* operator.
            static const std::vector<std::pair<const char*, Handler>> buttons{
                {"Button1Click", &StatCalc::Button1Click}, {"Button2Click", &StatCalc::Button2Click},
                {"Button3Click", &StatCalc::Button3Click}, {"Button4Click", &StatCalc::Button4Click},
                {"Button5Click", &StatCalc::Button5Click}, {"Button6Click", &StatCalc::Button6Click},
                {"Button7Click", &StatCalc::Button7Click}, {"Button8Click", &StatCalc::Button8Click}};
            const auto& [name, handler] = src.pick(buttons);
            (calc.get()->*handler)();
            return name;
        }
        case 6: { // a typed base, then focus leaves it
            using Handler = void (StatCalc::*)();
            // The order must match Attr, since one index picks both the field to type into and the
            // handler: 2 gives baseField(Attr(2)) and Edit7Exit. In one event of five nothing is
            // typed, so focus leaves a field whose text is unchanged.
            static const std::vector<Handler> exits{&StatCalc::Edit5Exit, &StatCalc::Edit6Exit,
                                                    &StatCalc::Edit7Exit, &StatCalc::Edit8Exit};
            const int a = src.between(0, 3);
            std::string text;
            if (src.chance(80)) {
                text = src.chance(50) ? std::to_string(src.between(-50, 2000)) : src.wildText();
                type(baseField(Attr(a)), text);
            }
            (calc.get()->*exits[size_t(a)])();
            return "Edit" + std::to_string(5 + a) + "Exit after " + printable(text);
        }
        case 7: calc->Image2Click(); return "Image2Click";
        case 8: {
            const int button = src.between(0, 13);
            calc->clickRingButton(button);
            return "RadioButton" + std::to_string(button) + " clicked";
        }
        case 9: {
            const int box = src.between(0, 5);
            calc->clickBooster(box);
            return "CheckBox" + std::to_string(box) + " clicked";
        }
        case 10:
        case 11: { // an option menu with any Tag a byte can hold
            using Menu = void (StatCalc::*)(int32_t);
            static const std::vector<std::pair<const char*, Menu>> menus{
                {"NecklaceClick", &StatCalc::NecklaceClick}, {"Ring1Click", &StatCalc::Ring1Click},
                {"Ring2Click", &StatCalc::Ring2Click},       {"Ring3Click", &StatCalc::Ring3Click},
                {"HelmClick", &StatCalc::HelmClick},         {"PantsClick", &StatCalc::PantsClick},
                {"ArmorClick", &StatCalc::ArmorClick},       {"BootsClick", &StatCalc::BootsClick},
                {"ShieldClick", &StatCalc::ShieldClick},     {"GlovesClick", &StatCalc::GlovesClick},
                {"BeltClick", &StatCalc::BeltClick},         {"WeaponsClick", &StatCalc::WeaponsClick}};
            const auto& [name, handler] = src.pick(menus);
            const int32_t tag = src.chance(60) ? src.between(-2, 12) : src.between(-128, 127);
            (calc.get()->*handler)(tag);
            return std::string(name) + "(" + std::to_string(tag) + ")";
        }
        case 12:
        case 13:
        case 14: {
            static const std::vector<MouseButton> kinds{MouseButton::Left, MouseButton::Right,
                                                        MouseButton::Middle};
            // The second draw can give Left again, so about 80 clicks in 100 use the left button:
            // 70 directly and a third of the other 30.
            const MouseButton b = src.chance(70) ? MouseButton::Left : src.pick(kinds);
            const auto [x, y] = src.dollPoint();
            calc->Image1MouseUp(b, x, y);
            return "Image1MouseUp(" + std::to_string(int(b)) + ", " + std::to_string(x) + ", " +
                   std::to_string(y) + ")";
        }
        case 15:
        case 16: {
            const auto [x, y] = src.dollPoint();
            calc->Image1MouseMove(x, y);
            return "Image1MouseMove(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
        case 17: { // the chart page
            switch (src.between(0, 3)) {
            case 0: calc->TabSheet2Enter(); return "TabSheet2Enter";
            case 1: {
                const int button = src.between(11, 18);
                calc->clickSkillButton(button);
                return "RadioButton" + std::to_string(button) + " clicked";
            }
            case 2: {
                using Handler = void (StatCalc::*)();
                static const std::vector<Handler> skills{
                    &StatCalc::RadioButton13Click, &StatCalc::RadioButton14Click,
                    &StatCalc::RadioButton15Click, &StatCalc::RadioButton16Click};
                // The log tells the two routes apart: "RadioButton14 clicked" went through
                // clickSkillButton(), while "RadioButton14Click" called the handler itself.
                const int i = src.between(0, 3);
                (calc.get()->*skills[size_t(i)])();
                return "RadioButton" + std::to_string(13 + i) + "Click";
            }
            default: {
                const int bar = src.between(-2, 53);
                calc->ProgressBar1MouseMove(bar);
                return "ProgressBar" + std::to_string(bar) + " hovered";
            }
            }
        }
        case 18: { // handlers the window raises without a user action of their own
            using Handler = void (StatCalc::*)();
            // The change handlers are raised here with no new text in their fields, and FormShow
            // can come again in the middle of a run, so the rules must hold after such calls too.
            static const std::vector<std::pair<const char*, Handler>> others{
                {"FormShow", &StatCalc::FormShow},
                {"Recalculate", &StatCalc::Recalculate},
                {"ComboBox1Change", &StatCalc::ComboBox1Change},
                {"Edit30Change", &StatCalc::Edit30Change},
                {"Edit1Change", &StatCalc::Edit1Change},
                {"Edit2Change", &StatCalc::Edit2Change},
                {"Edit3Change", &StatCalc::Edit3Change},
                {"Edit4Change", &StatCalc::Edit4Change},
                {"RadioButton1Click", &StatCalc::RadioButton1Click},
                {"CheckBox1Click", &StatCalc::CheckBox1Click}};
            const auto& [name, handler] = src.pick(others);
            (calc.get()->*handler)();
            return name;
        }
        case 19:
        case 20: return load(src);
        default: return save();
        }
    }

    void type(FieldId id, const std::string& text) {
        // Read before typing, as afterwards the two texts would be equal in any case. Typing the
        // text a field already shows puts nothing out of step and so adds no mark.
        const bool wasSame = calc->text(id) == text;
        calc->typeText(id, text);
        // An output keeps what the user typed until the next pass writes it again.
        const bool hasChange = id == FieldId::Character || id == FieldId::Level ||
                               id == FieldId::PowerPellets ||
                               (id >= FieldId::AllocStr && id <= FieldId::AllocPow);
        // An HP overwritten with other text is marked here and forgiven until a pass clears the
        // mark. The input fields are left out, so a fault in them is still reported. The test for
        // the four Alloc fields relies on their being neighbours in FieldId.
        if (!hasChange && !wasSame && !fieldInfo(id).displayOnly)
            typed[index(id)] = true;
    }

    // Opening a file: what could be read goes into the sheet, what could not changes nothing.
    std::string load(EventSource& src) {
        const std::string bytes = src.fileBytes(*calc);
        // Decoding the bytes separately gives the expected answer: opening the same bytes from
        // disk must succeed exactly when this does.
        const std::optional<SheetInputs> file = decodeCharacterFile(bytes);
        const SheetInputs before = calc->inputs();
        const bool throughDisk = src.chance(10);
        if (throughDisk) {
            const std::string path = dir.file("random.vth");
            if (!writeBytes(path, bytes))
                fileProblem = "could not write the test file";
            const FileStatus result = openCharacterFile(*calc, path);
            if ((result == FileStatus::Done) != file.has_value())
                fileProblem = "opening a file answered " +
                              std::string(result == FileStatus::Done ? "done" : "a failure") +
                              " where decoding " + (file ? "succeeded" : "failed");
        } else if (file) {
            calc->applyInputs(*file);
        }
        const std::string what = std::string(throughDisk ? "open" : "apply") + " file " + printable(bytes) +
                                 (file ? "" : " (unreadable)");
        // Returning here keeps the first fault, which the comparisons below could otherwise
        // overwrite.
        if (!fileProblem.empty())
            return what;
        const SheetInputs after = calc->inputs();
        if (!file) {
            if (encodeCharacterFile(after) != encodeCharacterFile(before))
                fileProblem = "an unreadable file changed the sheet";
            return what;
        }
        // The bytes read are exactly what writing the fields back gives.
        const std::string again = encodeCharacterFile(*file);
        // Only as many bytes as the fields encode to are compared, because trailing bytes in the
        // file are allowed. A file shorter than that counts as different.
        if (bytes.compare(0, again.size(), again) != 0)
            fileProblem = "the fields read do not write back to the bytes they came from";
        // Saving now writes what was read, ring choices outside 1..4 aside (they are ignored).
        SheetInputs expectedFile = *file;
        // With 1, 3, 4 on the sheet and 2, 7, -1 in the file, the sheet must end with 2, 3, 4.
        // Weapon type and options get no such exception: even out-of-range values must be saved
        // again as they were read.
        for (size_t r = 0; r < 3; ++r)
            if (file->ringStats[r] < 1 || file->ringStats[r] > 4)
                expectedFile.ringStats[r] = before.ringStats[r];
        if (encodeCharacterFile(after) != encodeCharacterFile(expectedFile))
            fileProblem = "after loading, the sheet would save " + printable(encodeCharacterFile(after)) +
                          " instead of " + printable(encodeCharacterFile(expectedFile));
        return what;
    }

    // Saving: the bytes on disk read back as the sheet's inputs. A text holding a line feed could
    // not be told from the end of its line, so such a sheet is not saved and the old file stays.
    std::string save() {
        const SheetInputs now = calc->inputs();
        const std::string bytes = encodeCharacterFile(now);
        bool lineFeed = false;
        for (const std::string& line : now.texts)
            lineFeed = lineFeed || line.find('\n') != std::string::npos;
        const std::string path = dir.file("saved.vth");
        // The path stays the same for the whole run, so this is what the last successful save
        // left. Before the first one it is the "(none)" marker, so a refused save must not create
        // a file either.
        const std::string old = readFile(path);
        const FileStatus result = saveCharacterFile(*calc, path);
        const std::string onDisk = readFile(path);
        if (lineFeed) {
            if (result == FileStatus::Done || onDisk != old)
                fileProblem = "a sheet whose text holds a line feed was saved";
            return "save refused " + printable(bytes);
        }
        if (result != FileStatus::Done)
            fileProblem = "saving failed";
        else if (onDisk != bytes)
            fileProblem = "the saved file holds other bytes than the sheet's inputs";
        else if (const auto back = decodeCharacterFile(onDisk); !back || encodeCharacterFile(*back) != bytes)
            fileProblem = "a saved file does not read back as the sheet it was saved from";
        return "save " + printable(bytes);
    }

    // The marker keeps a missing file apart from an empty one, which reads as an empty string.
    static std::string readFile(const std::string& path) {
        return std::filesystem::exists(path) ? readBytes(path) : std::string("(none)");
    }

    TypedFields typed{};
    std::unique_ptr<StatCalc> calc = shownCalc();
    PassWatch watch{calc, typed};
    TemporaryFolder dir;
    // The return values of load() and save() are the log text, so a fault travels to run() through
    // this field. Empty means no fault.
    std::string fileProblem;
    // Holds a value only between keeping and putting back; the other kept fields and restoreAt
    // have a meaning only during that time.
    std::optional<SheetState> kept;
    Image keptPixels;
    std::string keptJson;
    TypedFields keptTyped{};
    int keptAt = 0;
    int restoreAt = 0;
};

// The rules themselves: an output typed over is out of step until the next pass, and is only
// forgiven while it is marked as typed.
TEST(SheetRules, CatchAFigureOutOfStepWithItsFormula) {
    auto calc = shownCalc();
    ASSERT_EQ(sheetViolation(*calc), "");
    calc->typeText(FieldId::HP, "7");
    EXPECT_NE(sheetViolation(*calc).find("HP"), std::string::npos);
    TypedFields typed{};
    typed[index(FieldId::HP)] = true;
    EXPECT_EQ(sheetViolation(*calc, typed), "");
    // The typed 900 is not marked, and the complaint is expected to name MP, which no longer fits
    // the changed total. The mark on HP doesn't cover it.
    calc->typeText(FieldId::TotalSpr, "900");
    EXPECT_NE(sheetViolation(*calc, typed).find("MP"), std::string::npos);
    // The pass rewrites the outputs typed over above, so the sheet must satisfy the rules again
    // with no marks passed in.
    calc->Recalculate();
    EXPECT_EQ(sheetViolation(*calc), "");
}

TEST_P(RandomEvents, KeepTheSheetSound) { run(GetParam(), eventsPerSeed()); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // which the prefix and the number give. A single seed can then be
                             // picked by filter, for instance as seed3.
                             return "seed" + std::to_string(info.param);
                         });

} // namespace
} // namespace vsc::test
