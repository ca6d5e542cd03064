// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/calculator_interface.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/tables.h"
#include "engine/preview.h"
#include "engine/progression.h"
#include "engine/session.h"
#include "engine/wiring.h"
#include "headless/command_line.h"
#include "headless/run_actions.h"
#include "headless/sheet_json.h"
#include "headless/sheet_json_text.h"
#include "pictures/paper_doll.h"
#include "pictures/picture_changes.h"
#include "rules/limits.h"
#include "storage/build_code.h"
#include "storage/file_losses.h"
#include "storage/progression_csv.h"
#include "web/goal_json.h"
#include "web/packed_pictures.h"
#include "web/plan_json.h"
#include "web/wiring_json.h"

namespace {

using namespace vsc;
using namespace vsc::sheet;

// The pictures every sheet of the page draws with.
const std::shared_ptr<web::PackedPictures> pictures = std::make_shared<web::PackedPictures>();
std::vector<uint8_t> pictureStore;

// The page's sheet, as vanthir-sheet runs one, and the messages the window would have shown in
// boxes since the last call.
std::unique_ptr<Session> session;
std::vector<std::string> shownMessages;
bool drawingLog = true;   // whether the sheet's paper doll logs its drawings, listed in the documents
bool logNextSheet = true; // whether the next sheet started logs its drawings, as vanthir-sheet's does
bool chartShown = false;  // whether the page shows the chart page
std::string answer;       // the last text handed out
std::string bytes;        // the last bytes handed out
Image icon;               // the last icon handed out, and its pixels
std::vector<uint8_t> iconPixels;
// The paper doll as last handed out, and the rectangles that changed then: x, y, width, height.
PictureChanges dollChanges;
std::vector<int32_t> dollRegions;

// The window shown, as vanthir-sheet starts: what goes wrong is a message, and the sheet goes on.
Session& current() {
    if (!session) {
        session = std::make_unique<Session>(
            pictures, showingMessages([](const std::string& message) { shownMessages.push_back(message); }));
        drawingLog = logNextSheet;
        Session& s = *session;
        s.calc().setDrawingLog(drawingLog);
        s.run([&s] { s.calc().FormShow(); });
    }
    return *session;
}

const char* give(const Json& document) {
    // A text that is not UTF-8 (a bad argument quoted back) is written with replacement marks.
    answer = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    return answer.c_str();
}

const char* usageError(const std::string& message) { return give(Json::object({{"usageError", message}})); }

const char* sheetDocument() {
    const Session& s = current();
    // A sheet without the log has no drawings to list; its page shows the chart on a page of its own.
    const SheetParts parts = drawingLog ? SheetParts{} : SheetParts{.paperDoll = false, .chart = chartShown};
    // Written straight into the answer, whose storage serves every keystroke's document.
    writeSheetJson(answer, s.calc(), shownMessages, s.comparison(), parts);
    return answer.c_str();
}

const char* startSheet(bool logged) {
    logNextSheet = logged;
    session.reset();
    shownMessages.clear();
    dollChanges.forget(); // the new sheet's paper doll is handed out whole
    return sheetDocument();
}

// Parses vanthir-sheet's arguments, a JSON array of texts; a usage error when they are not.
std::variant<Invocation, std::string> parseArguments(const char* arguments, std::vector<std::string>& list) {
    try {
        const Json parsed = Json::parse(arguments);
        list = parsed.get<std::vector<std::string>>();
    } catch (const std::exception&) {
        return std::string("the arguments must be a JSON array of texts");
    }
    try {
        return parseCommandLine(list);
    } catch (const UsageError& e) {
        return std::string(e.what());
    }
}

// The options that are not actions and have no meaning without vanthir-sheet's own output.
std::optional<std::string> notForThePage(const Invocation& invocation) {
    if (invocation.file)
        return "a FILE to open at start";
    if (invocation.code)
        return "--code";
    if (invocation.progression)
        return "--progression";
    if (invocation.plan)
        return "--plan";
    if (invocation.route)
        return "--route";
    if (invocation.paperDoll)
        return "--paper-doll";
    if (invocation.pictures)
        return "--pictures";
    if (invocation.help)
        return "--help";
    if (invocation.firstLevel != 1 || invocation.lastLevel != 600)
        return "--levels";
    return std::nullopt;
}

} // namespace

extern "C" {

uint8_t* vsc_picture_store(int32_t size) {
    pictureStore.assign(size_t(std::max(size, 0)), 0);
    return pictureStore.data();
}

const char* vsc_add_pictures(const char* index) {
    std::vector<std::pair<std::string, size_t>> files;
    try {
        for (const Json& file : Json::parse(index))
            files.emplace_back(file.at("path").get<std::string>(), file.at("size").get<size_t>());
    } catch (const std::exception&) {
        return usageError("the index must be a JSON array of {\"path\": text, \"size\": number}");
    }
    size_t at = 0;
    for (const auto& [path, size] : files) {
        if (size > pictureStore.size() - at)
            return usageError("the pictures listed run past the end of the store");
        at += size;
    }
    at = 0;
    for (const auto& [path, size] : files) {
        const auto first = pictureStore.begin() + std::ptrdiff_t(at);
        pictures->add(path, std::vector<unsigned char>(first, first + std::ptrdiff_t(size)));
        at += size;
    }
    const auto added = files.size();
    std::vector<uint8_t>().swap(pictureStore); // decoded: the files are no longer needed
    return give(Json::object({{"pictures", added}}));
}

const char* vsc_wiring() { return give(web::wiringJson()); }

const char* vsc_start() { return startSheet(true); }

const char* vsc_start_without_drawing_log() { return startSheet(false); }

const char* vsc_run(const char* arguments) {
    std::vector<std::string> list;
    auto parsed = parseArguments(arguments, list);
    if (const std::string* error = std::get_if<std::string>(&parsed))
        return usageError(*error);
    const Invocation& invocation = std::get<Invocation>(parsed);
    if (const std::optional<std::string> option = notForThePage(invocation))
        return usageError(*option + " is not an action: the page takes actions only");
    Session& s = current();
    shownMessages.clear();
    // Any other event than a move over the paper doll ends the typing first, as using another
    // control does.
    if (std::any_of(invocation.actions.begin(), invocation.actions.end(),
                    [](const Action& a) { return a.kind != Action::Untracked; }))
        s.endTyping();
    runActions(invocation, s);
    return sheetDocument();
}

const char* vsc_type(const char* arguments) {
    std::vector<std::string> list;
    auto parsed = parseArguments(arguments, list);
    if (const std::string* error = std::get_if<std::string>(&parsed))
        return usageError(*error);
    const Invocation& invocation = std::get<Invocation>(parsed);
    if (list.size() != 2 || list[0] != "--type" || invocation.actions.size() != 1)
        return usageError("a keystroke is one --type NAME=TEXT");
    Session& s = current();
    shownMessages.clear();
    // The command line took the name, so it is a field's.
    const FieldId field = *findField(list[1].substr(0, list[1].find('=')));
    const Step& keystroke = invocation.actions.front().step;
    s.typeWith(field, [&s, &keystroke] { keystroke(s.calc(), s.comparison()); });
    return sheetDocument();
}

const char* vsc_open_link(const char* code) {
    Session& s = current();
    shownMessages.clear();
    const Step paste = pasteStep(code);
    // A code that opens is the start of the history, as a file given from outside is; one that
    // does not is Paste Build Code's refusal, and what could be undone before stays so.
    if (decodeBuildCode(code))
        s.startWith([&s, &paste] { paste(s.calc(), s.comparison()); });
    else
        s.step([&s, &paste] { paste(s.calc(), s.comparison()); });
    return sheetDocument();
}

const char* vsc_file_losses() {
    answer.clear();
    for (const FileLoss loss : whatTheFileLoses(current().calc()))
        answer.append(fileLossName(loss)).append("\n");
    return answer.c_str();
}

void vsc_end_typing() {
    if (session)
        session->endTyping();
}

int32_t vsc_can_undo() { return current().canUndo(); }

int32_t vsc_can_redo() { return current().canRedo(); }

void vsc_chart_shown(int32_t shown) { chartShown = shown != 0; }

const char* vsc_progression(int32_t first, int32_t last) {
    if (!progressionRangeFits(first, last))
        return usageError("the levels must run from a lower to a higher one, at most " +
                          std::to_string(kMostProgressionLevels) + " of them");
    writeProgressionJson(answer, progression(current().calc(), first, last));
    return answer.c_str();
}

const uint8_t* vsc_progression_csv(int32_t first, int32_t last) {
    bytes.clear();
    if (progressionRangeFits(first, last))
        bytes = progressionCsv(progression(current().calc(), first, last));
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

int32_t vsc_bytes_size() { return int32_t(bytes.size()); }

const char* vsc_preview(const char* arguments) {
    std::vector<std::string> list;
    auto parsed = parseArguments(arguments, list);
    if (const std::string* error = std::get_if<std::string>(&parsed))
        return usageError(*error);
    const Invocation& invocation = std::get<Invocation>(parsed);
    if (list.size() != 2 || (list[0] != "--click" && list[0] != "--menu") || invocation.actions.size() != 1)
        return usageError("a preview is of one --click NAME or --menu MENU=TAG");
    std::optional<Worn> position;
    if (list[0] == "--menu")
        position = findMenu(list[1].substr(0, list[1].find('=')))->position;
    const Session& s = current();
    const Step& step = invocation.actions.front().step;
    std::string words;
    runEvent([](const std::string&) {}, // what would go wrong shows when the event itself runs
             [&] {
                 const Preview p = preview(
                     s.calc(),
                     [&step](StatCalc& copy) {
                         Comparison untouched; // a click or a menu item leaves the reference alone
                         step(copy, untouched);
                     },
                     s.comparison(), position);
                 words = describePreview(p, position.has_value());
             });
    return give(Json::object({{"preview", latin1Text(words)}}));
}

const char* vsc_gear_item(int32_t row, int32_t level) {
    if (row < 0 || size_t(row) >= kProgressionPositions.size())
        return give(nullptr);
    const SettledCopy copy = settledCopyAtLevel(current().calc().state(), level);
    const sItem item = itemAt(*copy.calc, kProgressionPositions[size_t(row)]);
    if (item.Name.empty())
        return give(nullptr);
    Json figures = Json::array();
    for (const FigureInfo& f : kFigures)
        if (item.*f.member != 0)
            figures.push_back(Json::object({{"label", latin1Text(f.label)}, {"value", item.*f.member}}));
    return give(Json::object({{"name", latin1Text(item.Name)}, {"figures", std::move(figures)}}));
}

const uint8_t* vsc_icon_rgba(const char* item) {
    icon = Image();
    const std::string_view path = iconOf(fieldTextFromArgument(item));
    if (!path.empty()) {
        try {
            pictures->load(path, icon);
        } catch (const PictureError&) {
            icon = Image(); // a missing icon: none
        }
    }
    if (icon.isNull())
        return nullptr;
    iconPixels.resize(icon.pixels.size() * 4);
    uint8_t* out = iconPixels.data();
    for (const Pixel p : icon.pixels) {
        const bool seeThrough = (p & 0xFFFFFFu) == PaperDoll::kTransparent;
        *out++ = uint8_t(p >> 16);
        *out++ = uint8_t(p >> 8);
        *out++ = uint8_t(p);
        *out++ = seeThrough ? 0 : 0xFF;
    }
    return iconPixels.data();
}

int32_t vsc_icon_width() { return icon.width; }
int32_t vsc_icon_height() { return icon.height; }

const char* vsc_plan(const char* goal) { return give(web::planJson(current().calc().state(), goal)); }

const char* vsc_goal_terms() { return give(web::goalTermsJson(current().calc().state())); }

const char* vsc_goal_parts(const char* goal) { return give(web::goalPartsJson(goal)); }

int32_t vsc_update_doll() {
    const auto& regions = dollChanges.update(current().calc().paperDoll().image());
    dollRegions.clear();
    for (const PictureChanges::Region& r : regions)
        dollRegions.insert(dollRegions.end(), {r.x, r.y, r.width, r.height});
    return int32_t(regions.size());
}

const int32_t* vsc_doll_regions() { return dollRegions.data(); }

const uint8_t* vsc_doll_rgba() { return dollChanges.rgba().data(); }

int32_t vsc_doll_width() { return PaperDoll::kWidth; }
int32_t vsc_doll_height() { return PaperDoll::kHeight; }
}
