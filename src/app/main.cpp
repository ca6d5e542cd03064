// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's window program: `vanthir-calc [FILE]` opens FILE at start as File > Open does,
// as the start of the undo history.
#include <QSettings>
#include <cstdio>
#include <memory>
#include <optional>

#include "ui/application.h"
#include "ui/error_display.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    if (vsc::ui::helpAsked(argc, argv)) {
        std::fputs(vsc::ui::kUsage, stdout);
        return 0;
    }
    vsc::ui::Application app(argc, argv);
    const std::optional<QString> file = vsc::ui::fileFromCommandLine(QApplication::arguments());
    if (!file) {
        std::fputs(vsc::ui::kUsage, stderr);
        return 2;
    }
    int code = 0;
    // Whatever escapes start-up or the event loop is shown like any other error; then we end.
    vsc::ui::guarded([&] {
        vsc::TForm1 form1;
        form1.useSettings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                      QStringLiteral("vanthir-calc"),
                                                      QStringLiteral("vanthir-calc")));
        form1.show();
        if (!file->isEmpty())
            form1.openFileFromOutside(*file);
        code = app.exec();
    });
    return code;
}
