// SPDX-License-Identifier: GPL-3.0-or-later
// The About window, File > Open and Save through their dialogs, the file errors, and an error
// raised inside a handler, which is shown and leaves the program running.
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <clocale>
#include <stdexcept>
#include <string>

#include "ui/about_window.h"
#include "ui/document/file_commands.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {
// A file that cannot be opened gives an empty array, so a comparison with the expected bytes fails
// instead of reading a closed file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QAction* menuItem(const TForm1& window, const char* name) { return window.findChild<QAction*>(name); }
} // namespace

// Qt Test calls init before each test and cleanup after it, so every test starts on a fresh window
// and no sheet state carries over. The tests trigger menu actions found by object name, then read
// the widgets back. File dialogs are answered by a chooser function, except in the test that
// drives the real one.
class AboutFilesErrorsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = shownWindow(); }
    void cleanup() { window.reset(); }

    void aboutShowsOneWindowAndOkHidesIt() {
        TForm3* about = window->aboutWindow();
        QVERIFY(!about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quilpen"));
        menuItem(*window, "About1")->trigger();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        menuItem(*window, "About1")->trigger();
        int shownAbouts = 0;
        // The loop adds 1 for each visible About window, so a second one opened by the repeated
        // trigger would make the count 2.
        for (QWidget* w : QApplication::topLevelWidgets())
            shownAbouts += qobject_cast<TForm3*>(w) && w->isVisible();
        QCOMPARE(shownAbouts, 1);
        QStringList texts;
        for (QLabel* l : about->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
        QCOMPARE(texts, (QStringList{"Version 2.0", "Vanthir characters:", "ferro78, ironwarden, ferro"}));
        QTest::mouseClick(about->okButton(), Qt::LeftButton);
        QVERIFY(!about->isVisible());
        menuItem(*window, "About1")->trigger();
        QVERIFY(about->isVisible());
    }

    // The About window is opened first, since a separate top-level window could otherwise stay on
    // screen after the main one closes.
    void exitClosesTheWindow() {
        menuItem(*window, "About1")->trigger();
        menuItem(*window, "Exit1")->trigger();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->aboutWindow()->isVisible());
    }

    void saveThenOpenRestoresTheSheet() {
        QTemporaryDir dir;
        const QString path = dir.filePath("philar.vth");
        QStringList asked;
        // The chooser takes the dialog's place and returns the path. It holds the test's locals by
        // reference, so it must not be called once the test has returned.
        window->files().setFileChooser([&](QFileDialog& d) {
            asked << d.objectName();
            return path;
        });
        menuItem(*window, "Save1")->trigger();
        // The length 23 is given because the literal's last byte is zero, where a length found by
        // searching for the terminator would stop. The text lines take 19 bytes and four binary
        // ones follow; with the 11 zeros the file has 34.
        QCOMPARE(readAll(path),
                 QByteArray("Philar\n1\n0\n0\n0\n0\n0\n\x01\x04\x04\x00", 23) + QByteArray(11, '\0'));

        // Both fields are moved away from the saved values, so the checks below pass only if Open
        // brings them back.
        retype(control<QLineEdit>(*window, "Edit30"), "250");
        retype(control<QLineEdit>(*window, "Edit1"), "7");
        menuItem(*window, "Open1")->trigger();
        QCOMPARE(asked, (QStringList{"SaveDialog1", "OpenDialog1"}));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1"));
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("0"));
        // Level 1 without pellets or allocations gives 1 * 2 + 1 / 100 = 2 points.
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("2"));
        QVERIFY(widgetsShowCore(*window));
    }

    // An empty path from the chooser stands for a cancelled dialog: nothing is read or written,
    // and no message appears.
    void cancellingADialogChangesNothing() {
        MessageRecorder messages;
        window->files().setFileChooser([](QFileDialog&) { return QString(); });
        retype(control<QLineEdit>(*window, "Edit30"), "50");
        menuItem(*window, "Open1")->trigger();
        menuItem(*window, "Save1")->trigger();
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("50"));
        QVERIFY(messages.messages.empty());
    }

    void fileErrorsAreShown() {
        MessageRecorder messages;
        QTemporaryDir dir;
        // One chooser serves both dialogs and tells them apart by their accept mode. Opening fails
        // because the file does not exist, saving because its folder does not.
        window->files().setFileChooser([&](QFileDialog& d) {
            return d.acceptMode() == QFileDialog::AcceptOpen ? dir.filePath("missing.vth")
                                                             : dir.filePath("no/such/folder/x.vth");
        });
        menuItem(*window, "Open1")->trigger();
        menuItem(*window, "Save1")->trigger();
        QCOMPARE(messages.messages.size(), size_t(2));
        QCOMPARE(messages.messages[0].caption, QStringLiteral("File Error"));
        QCOMPARE(messages.messages[0].text, QStringLiteral("Error reading from file"));
        QCOMPARE(messages.messages[1].caption, QStringLiteral("File Error"));
        QCOMPARE(messages.messages[1].text, QStringLiteral("Error writing to file"));
        // The failed Open left the start-up sheet's 2 points in place.
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("2"));
    }

    // The real dialogs: a name typed without an extension gets ".vth", and replacing a file
    // asks first.
    void theRealSaveDialogAddsTheExtensionAndAsksBeforeReplacing() {
        QTemporaryDir dir;
        const QString typed = dir.filePath("sheet");
        // Must be called before the dialog opens: the menu action blocks in the dialog's own event
        // loop, and the zero timer fires inside it. The path is captured by value because the
        // timer runs after this call has returned.
        const auto answer = [typed](bool thenConfirm) {
            QTimer::singleShot(0, [typed, thenConfirm] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->selectFile(typed);
                // The second timer is queued before accept(), which does not return until the
                // question about replacing the file is answered.
                if (thenConfirm)
                    QTimer::singleShot(0, [] {
                        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                        QVERIFY(question);
                        question->button(QMessageBox::Yes)->click();
                    });
                // QFileDialog declares accept() protected, so it is called through QDialog; being
                // virtual, it still runs the file dialog's version.
                static_cast<QDialog*>(dialog)->accept();
            });
        };
        // A native dialog would not be a Qt widget that the timers can find and click.
        window->files().saveDialog().setOption(QFileDialog::DontUseNativeDialog);
        answer(false);
        menuItem(*window, "Save1")->trigger();
        QVERIFY(QFile::exists(typed + ".vth"));
        QFile::remove(typed + ".vth");
        QFile f(typed + ".vth");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        answer(true);
        menuItem(*window, "Save1")->trigger();
        // 34 bytes are the 23 + 11 of a saved start-up sheet; the 3 bytes of "old" are gone.
        QCOMPARE(readAll(typed + ".vth").size(), 34);
    }

    void aPictureThatCannotBeLoadedIsShownAndTheProgramGoesOn() {
        PictureCopy pictures;
        // The backslash is kept because the message checked below quotes the name this way;
        // PictureCopy::remove turns it into a disk path.
        const std::string firstIcon = "images\\armor001.bmp"; // the start-up shirt, drawn first
        pictures.remove(firstIcon);
        // The recorder is set up before the window, whose start-up already raises the first error.
        MessageRecorder messages;
        TForm1 broken{std::make_shared<DiskPictures>(std::vector<std::string>{pictures.path()})};
        broken.show();
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].caption, QStringLiteral("Ferro Vanthir 3.8e Calc"));
        QCOMPARE(messages.messages[0].text, QString::fromStdString("Cannot open file " + firstIcon));
        // The next event runs again: the points are counted before the pictures are drawn.
        click(broken, "Button1");
        QCOMPARE(messages.messages.size(), size_t(2));
        QCOMPARE(shown(broken, "Edit1"), QStringLiteral("1"));
        // One of the 2 points is now spent, 2 - 1 = 1, and the field shows it although the same
        // pass failed later at the picture.
        QCOMPARE(shown(broken, "Edit31"), QStringLiteral("1"));
        // Taking the position off avoids the picture, and the pass completes.
        control<QComboBox>(broken, "ComboBox1")->setCurrentIndex(1);
        QVERIFY(widgetsShowCore(broken));
    }

    // The core's texts are 8-bit Latin-1, whatever the locale says.
    void anErrorsTextIsReadAsLatin1_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("C") << QByteArray("C");
        QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8");
    }

    void anErrorsTextIsReadAsLatin1() {
        QFETCH(QByteArray, locale);
        // Copied into a string, because the next setlocale call may overwrite the text the
        // returned pointer refers to.
        const std::string previous = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, locale.constData()))
            QSKIP("this locale is not installed");
        MessageRecorder messages;
        // In Latin-1 each byte is the code point of the same number, so E9 becomes U+00E9. Read as
        // UTF-8 these lone bytes would be invalid, which is what the second locale would bring
        // out.
        ui::guarded([] { throw std::runtime_error("caf\xe9 \xa9 \xff"); });
        // The locale is put back before the checks, since a failing QCOMPARE returns at once and
        // would leave it changed for later tests.
        std::setlocale(LC_ALL, previous.c_str());
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].text, QStringLiteral("caf\u00e9 \u00a9 \u00ff"));
    }

private:
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(AboutFilesErrorsTest)
#include "about_files_errors_test.moc"
