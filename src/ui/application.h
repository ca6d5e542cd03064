// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window program's application object: its name, its icon, and the last line of defence
// that keeps an exception from crossing Qt's event loop (every handler is guarded already).
#include <QApplication>
#include <QStringList>
#include <optional>

namespace vsc::ui {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// `vanthir-calc [FILE]`. Help is looked for before the window system is reached; the file is read
// from the arguments Qt leaves once it has taken its own options: none, or nothing for no file,
// when the line is not of that form.
extern const char kUsage[];
bool helpAsked(int argc, char** argv);
std::optional<QString> fileFromCommandLine(const QStringList& arguments);

} // namespace vsc::ui
