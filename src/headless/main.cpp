// SPDX-License-Identifier: GPL-3.0-or-later
// vanthir-sheet: the calculator without a window. It runs the window's handlers in the window's
// order, one per command-line action, and prints the sheet as text or JSON.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "headless/command_line.h"
#include "headless/progression_report.h"
#include "headless/run_actions.h"
#include "headless/sheet_json.h"
#include "headless/text_report.h"
#include "qtbridge/qt_pictures.h"
#include "storage/build_code.h"
#include "storage/messages.h"
#include "storage/progression_csv.h"

namespace {

using namespace vsc;
using namespace vsc::sheet;

// Latin-1 text from the core, in the terminal's encoding.
std::string forTerminal(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size())).toLocal8Bit().toStdString();
}

// What the window shows in a message box goes to standard error and into the report; the run
// goes on with the next event as the window would.
class Messages {
public:
    void show(const std::string& message) {
        std::fputs((forTerminal(message) + "\n").c_str(), stderr);
        std::fflush(stderr);
        shown_.push_back(message);
    }
    const std::vector<std::string>& shown() const { return shown_; }

private:
    std::vector<std::string> shown_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the pictures beside an installed program need its path

    Invocation invocation;
    try {
        invocation = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "vanthir-sheet: %s\n", e.what());
        return 2;
    }
    if (invocation.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }

    const std::vector<std::string> folders =
        invocation.pictures
            ? std::vector<std::string>{*invocation.pictures}
            : DiskPictures::defaultFolders(QFile::encodeName(app.applicationDirPath()).toStdString());
    Messages messages;
    Session session(std::make_shared<DiskPictures>(folders, qtPictureDecoder),
                    showingMessages([&](const std::string& message) { messages.show(message); }));
    StatCalc& calc = session.calc();
    const Comparison& comparison = session.comparison();
    session.run([&] { calc.FormShow(); });
    runActions(invocation, session);

    if (invocation.paperDoll &&
        !dollImage(calc.paperDoll()).save(QFile::decodeName(invocation.paperDoll->c_str()), "PNG"))
        messages.show("Cannot write picture " +
                      QFile::decodeName(invocation.paperDoll->c_str()).toLatin1().toStdString());

    std::string report;
    if (invocation.progression) {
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
        report = sheetJson(calc, messages.shown(), comparison).dump(2) + '\n';
    } else {
        report = forTerminal(textReport(calc));
    }
    std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
    return messages.shown().empty() ? 0 : 1;
}
