// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of every window and message box, under the application object the program
// itself makes: each shows its own caption and nothing after it.
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "ui/about_window.h"
#include "ui/application.h"
#include "ui/document/file_commands.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// The application's display name, or nothing when none was set. Qt answers with the
// application's name when no display name was set, so a display name that follows a change of
// the application's name was never set.
QString displayNameSet() {
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("caption-probe"));
    const QString display = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    return display == QStringLiteral("caption-probe") ? QString() : display;
}

// The caption the desktop shows for a window titled `title`: once a display name is set, Qt adds
// " — " and the display name to every title that does not already end with it.
QString captionShown(const QString& title) {
    const QString display = displayNameSet();
    if (display.isEmpty() || title.endsWith(display))
        return title;
    return title + QStringLiteral(" \u2014 ") + display;
}

// Runs `open` and answers the first modal message box it brings up with its caption, closing it.
QString captionOfTheBoxOpenedBy(const std::function<void()>& open) {
    QString caption = QStringLiteral("(no message box)");
    QTimer::singleShot(0, [&caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        caption = captionShown(box->windowTitle());
        box->button(QMessageBox::Ok)->click();
    });
    open();
    return caption;
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = shownWindow(); }
    void cleanup() { window.reset(); }

    void theWindowsShowTheirOwnCaptions() {
        window->About1Click();
        QCOMPARE(captionShown(window->windowTitle()), QStringLiteral("Ferro Vanthir 3.8e Calc"));
        QCOMPARE(captionShown(window->aboutWindow()->windowTitle()), QStringLiteral("About Quilpen"));
        // Every other window with a frame, the file dialogs among them, shows its title as it is.
        window->files().openDialog();
        window->files().saveDialog();
        int framed = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)
                continue; // menus, lists and tooltips have no caption
            ++framed;
            QVERIFY2(!w->windowTitle().isEmpty(), qPrintable(w->objectName()));
            QCOMPARE(captionShown(w->windowTitle()), w->windowTitle());
        }
        QCOMPARE(framed, 4); // the main window, About and the two file dialogs
    }

    void messageBoxesShowTheirOwnCaptions() {
        QTemporaryDir dir;
        window->files().setFileChooser([&](QFileDialog&) { return dir.filePath("missing.vth"); });
        QCOMPARE(captionOfTheBoxOpenedBy([this] { window->Open1Click(); }), QStringLiteral("File Error"));
        QCOMPARE(captionOfTheBoxOpenedBy([] { ui::showError(QStringLiteral("Cannot open file x.bmp")); }),
                 QStringLiteral("Ferro Vanthir 3.8e Calc"));
    }

private:
    std::unique_ptr<TForm1> window;
};

// The application object is the program's own, with its name, icon and guard.
int main(int argc, char** argv) {
    vsc::ui::Application app(argc, argv);
    CaptionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "captions_test.moc"
