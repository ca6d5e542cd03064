// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include <string_view>

#include "ui/error_display.h"
#include "ui/icon_files.h"

namespace vsc::ui {

// Gives the program its name and icon, reads its command line and sends event delivery through
// guarded. The two command-line functions keep no state and only report what they find.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // No display name: Qt would add it after every caption but the main window's.
    setApplicationName(QStringLiteral("vanthir-calc"));
    setDesktopFileName(QStringLiteral("vanthir-calc"));
    // Each size of the icon, drawn at build time.
    setWindowIcon(iconFromFiles(QStringLiteral(":/emblems"), QStringLiteral("app-icon-")));
}

const char kUsage[] =
    "Usage: vanthir-calc [FILE]\n"
    "Vanthir Stat Calc, the character planner. Opens FILE, a character file (.vth), at start.\n"
    "Qt's own options (such as -platform or -style) may come before FILE.\n";

// Starts at 1 to pass over the program's name; a help option counts wherever it stands, even after
// a file.
bool helpAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return true;
    }
    return false;
}

// The program's name alone gives an empty string, one more argument "a.vth" gives "a.vth", and two
// files give no value.
std::optional<QString> fileFromCommandLine(const QStringList& arguments) {
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // A lone "-" is taken as a file name, not as an option.
        if (arguments[i].startsWith(QLatin1Char('-')) && arguments[i] != QLatin1String("-"))
            return std::nullopt;
        files << arguments[i];
    }
    if (files.size() > 1)
        return std::nullopt;
    return files.isEmpty() ? QString() : files.constFirst();
}

// If delivery throws, the assignment is never reached and the event is reported as not handled.
bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace vsc::ui
