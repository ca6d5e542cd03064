#include "ui/application.h"

#include <QIcon>
#include <QPixmap>

#include "art/emblem_painter.h"
#include "ui/error_display.h"

namespace vsc::ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // No display name: Qt would add it after every caption but the main window's.
    setApplicationName(QStringLiteral("vanthir-calc"));
    setDesktopFileName(QStringLiteral("vanthir-calc"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(art::drawAppIcon(size)));
    setWindowIcon(icon);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace vsc::ui
