// SPDX-License-Identifier: GPL-3.0-or-later
// vanthir-sheet: the calculator without a window. It runs the window's handlers in the window's
// order, one per command-line action, and prints the sheet as text or JSON.
#include <climits>
#include <cstdio>
#include <exception>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/plan_reasons.h"
#include "headless/command_line.h"
#include "headless/plan_output.h"
#include "headless/progression_report.h"
#include "headless/route_report.h"
#include "headless/run_actions.h"
#include "headless/sheet_json.h"
#include "headless/text_report.h"
#include "pictures/palette_bitmap.h"
#include "pictures/png_file.h"
#include "storage/build_code.h"
#include "storage/messages.h"
#include "storage/picture_file.h"
#include "storage/progression_csv.h"
#include "storage/route_csv.h"

namespace {

using namespace vsc;
using namespace vsc::sheet;

// Latin-1 text from the core, in the terminal's encoding: UTF-8, as everywhere on Linux.
std::string forTerminal(const std::string& latin1) { return latin1ToUtf8(latin1); }

// The folder this program was started from, links resolved (the system keeps the program's own
// path ready); empty when the system does not say.
std::string programFolder() {
    std::string path(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || static_cast<size_t>(n) >= path.size())
        return {};
    path.resize(static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

// What the window shows in a message box goes to standard error and into the report; the run
// goes on with the next event as the window would.
class Messages {
public:
    // A message of the core's (Latin-1).
    void show(const std::string& message) { show(message, forTerminal(message)); }
    // A message as the core holds it and as it is printed, for a message that quotes what was
    // typed on the command line as it was typed.
    void show(const std::string& latin1, const std::string& utf8) {
        std::fputs((utf8 + "\n").c_str(), stderr);
        std::fflush(stderr);
        shown_.push_back(latin1);
        printed_.push_back(utf8);
    }
    const std::vector<std::string>& shown() const { return shown_; }
    const std::vector<std::string>& printed() const { return printed_; }

private:
    std::vector<std::string> shown_;
    std::vector<std::string> printed_;
};

// What a player's own picture set may hold besides the plain bitmaps the core reads itself.
bool readOtherKinds(const unsigned char* data, size_t size, Image& into) {
    return decodePaletteBitmap(data, size, into) || decodePng(data, size, into);
}

} // namespace

int main(int argc, char** argv) {
    Invocation invocation;
    try {
        invocation = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        // The message quotes arguments as they were given, made valid UTF-8.
        std::fprintf(stderr, "vanthir-sheet: %s\n", validUtf8(e.what()).c_str());
        return 2;
    }
    if (invocation.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }

    const std::vector<std::string> folders =
        invocation.pictures
            ? std::vector<std::string>{*invocation.pictures}
            : DiskPictures::defaultFolders(programFolder()); // the pictures beside an installed program
    Messages messages;
    Session session(std::make_shared<DiskPictures>(folders, readOtherKinds),
                    showingMessages([&](const std::string& message) { messages.show(message); }));
    StatCalc& calc = session.calc();
    const Comparison& comparison = session.comparison();
    session.run([&] { calc.FormShow(); });
    runActions(invocation, session);

    // The path is named in the message as it was typed.
    if (invocation.paperDoll && !writePngFile(*invocation.paperDoll, calc.paperDoll().image()))
        messages.show(std::string(kCannotWritePicture) + ' ' + fieldTextFromArgument(*invocation.paperDoll),
                      std::string(kCannotWritePicture) + ' ' + validUtf8(*invocation.paperDoll));

    std::string report;
    if (invocation.route) {
        // A route that cannot be made prints nothing but its error.
        const Route route = routeFor(calc.state(), comparison.reference(), *invocation.route);
        if (route.status != Route::Found)
            messages.show(std::string(routeError(route.status)));
        else
            report = invocation.json ? routeJson(route).dump(2) + '\n' : routeCsv(route, *invocation.route);
    } else if (invocation.plan) {
        const PlanExplanation plan = explainPlan(calc.state(), *invocation.plan);
        if (plan.status == PlanAnswer::TooManyPoints)
            messages.show(std::string(kTooManyPoints));
        else
            report = invocation.json ? planJson(plan).dump(2) + '\n' : forTerminal(planText(plan));
    } else if (invocation.progression) {
        const auto levels = progression(calc, invocation.firstLevel, invocation.lastLevel);
        report = invocation.json ? progressionJson(levels).dump(2) + '\n' : progressionCsv(levels);
    } else if (invocation.code) {
        const std::optional<std::string> code = encodeBuildCode(calc.build());
        if (code)
            report = *code + '\n';
        else
            messages.show(std::string(kNoBuildCode));
    } else if (invocation.json) {
        // UTF-8 whatever the terminal's encoding, two blanks of indent a level.
        Json document = sheetJson(calc, messages.shown(), comparison);
        document["errors"] = messages.printed(); // as printed: quoted texts as they were typed
        report = document.dump(2) + '\n';
    } else {
        report = forTerminal(textReport(calc));
    }
    std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
    return messages.shown().empty() ? 0 : 1;
}
