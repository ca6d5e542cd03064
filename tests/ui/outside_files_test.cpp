// SPDX-License-Identifier: GPL-3.0-or-later
// Files from outside the window: the file named on the command line, a file dropped on the
// window, File > Open Recent (with a file that has gone), and what the window remembers.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <optional>

#include "ui/application.h"
#include "ui/document/file_commands.h"
#include "ui/document/recent_files.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// Kitara at level 300 with four points in Spirit.
const QByteArray kKitaraFile =
    QByteArray("Kitara\n300\n0\n0\n4\n0\n0\n") + QByteArray("\x02\x04\x04\x01", 4) + QByteArray(11, '\0');

QString writeSheet(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes = kKitaraFile) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Drags the data over the window and lets it go: whether the window took the drag.
bool drop(TForm1& window, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(300, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
    return dropped.isAccepted();
}

QStringList recentItems(const TForm1& window) {
    QStringList texts;
    for (QAction* a : control<QMenu>(window, "OpenRecent1")->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

} // namespace

class OutsideFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window = shownWindow();
        settingsFile = settingsDir.filePath("settings.ini");
        QFile::remove(settingsFile);
        window->useSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    }
    void cleanup() { window.reset(); }

    void theCommandLineNamesAtMostOneFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file"); // "!" for a line that is not `vanthir-calc [FILE]`
        QTest::newRow("nothing") << QStringList{"vanthir-calc"} << QString();
        QTest::newRow("a file") << QStringList{"vanthir-calc", "my build.vth"}
                                << QStringLiteral("my build.vth");
        QTest::newRow("two files") << QStringList{"vanthir-calc", "a.vth", "b.vth"} << QStringLiteral("!");
        QTest::newRow("an unknown option") << QStringList{"vanthir-calc", "--bogus"} << QStringLiteral("!");
    }
    void theCommandLineNamesAtMostOneFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const std::optional<QString> got = ui::fileFromCommandLine(arguments);
        if (file == QLatin1String("!"))
            QVERIFY(!got);
        else
            QCOMPARE(got.value(), file);
    }

    void helpIsSeenBeforeAnythingElse() {
        for (const char* form : {"--help", "-h"}) {
            std::array<char*, 3> argv{const_cast<char*>("vanthir-calc"), const_cast<char*>("x.vth"),
                                      const_cast<char*>(form)};
            QVERIFY(ui::helpAsked(3, argv.data()));
        }
        std::array<char*, 2> argv{const_cast<char*>("vanthir-calc"), const_cast<char*>("x.vth")};
        QVERIFY(!ui::helpAsked(2, argv.data()));
    }

    // The file named on the command line opens as File > Open would open it, but as the start of
    // the history: Undo is greyed and Ctrl+Z leaves the file's sheet; a step after it undoes back
    // to the file, not to the start-up sheet.
    void aFileOpenedAtStartIsTheStartOfTheHistory() {
        QTemporaryDir dir;
        const QString path = writeSheet(dir, "kitara.vth");
        window->openFileFromOutside(ui::fileFromCommandLine({"vanthir-calc", path}).value());
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Kitara"));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("300"));
        QVERIFY(widgetsShowCore(*window));
        QCOMPARE(window->recentFiles().files(), QStringList{path});
        QVERIFY(!control<QAction>(*window, "Undo1")->isEnabled());
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Kitara"));
        QCOMPARE(window->windowTitle(), QStringLiteral("kitara.vth \u2014 Ferro Vanthir 3.8e Calc"));
        click(*window, "Button1");
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Kitara"));
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("0"));
        QCOMPARE(shown(*window, "Edit2"), QStringLiteral("4"));
    }

    // A file dropped on the running window is one step the player can undo, as File > Open is.
    void aDroppedFileIsAnUndoableStep() {
        QTemporaryDir dir;
        const QString path = writeSheet(dir, "dropped.vth");
        QVERIFY(drop(*window, {QUrl::fromLocalFile(path)}));
        control<QAction>(*window, "Undo1")->trigger();
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Philar"));
    }

    void aDroppedFileOpens() {
        QTemporaryDir dir;
        const QString path = writeSheet(dir, "dropped.vth");
        QVERIFY(!drop(*window, {QUrl(QStringLiteral("https://example.org/x.vth"))}));
        QVERIFY(!drop(*window, {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Philar"));
        QVERIFY(drop(*window, {QUrl::fromLocalFile(path)}));
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Kitara"));
        QVERIFY(widgetsShowCore(*window));
    }

    void aDroppedFileThatIsNoSheetChangesNothing() {
        QTemporaryDir dir;
        const QString path = writeSheet(dir, "notes.txt", "Kitara\n300\n");
        MessageRecorder messages;
        QVERIFY(drop(*window, {QUrl::fromLocalFile(path)}));
        QCOMPARE(messages.messages.size(), size_t{1});
        QCOMPARE(messages.messages[0].text, QStringLiteral("Error reading from file"));
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Philar"));
    }

    // The last eight files opened or saved, newest first, each once; kept for the next session.
    void theLastEightFilesAreKept() {
        QTemporaryDir dir;
        QStringList paths;
        for (int i = 1; i <= 9; ++i)
            paths << writeSheet(dir, QStringLiteral("sheet%1.vth").arg(i));
        for (const QString& path : paths)
            window->openFile(path);
        window->openFile(paths[4]); // again: to the top, not twice
        const QStringList expected{paths[4], paths[8], paths[7], paths[6],
                                   paths[5], paths[3], paths[2], paths[1]};
        QCOMPARE(window->recentFiles().files(), expected);
        QStringList items = recentItems(*window);
        QCOMPARE(items.size(), 10); // eight files, a line, Clear List
        QCOMPARE(items[0], QStringLiteral("&1 ") + QDir::toNativeSeparators(paths[4]));
        QCOMPARE(items[7], QStringLiteral("&8 ") + QDir::toNativeSeparators(paths[1]));

        window.reset();
        window = shownWindow();
        QVERIFY(!control<QMenu>(*window, "OpenRecent1")->isEnabled());
        window->useSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        QCOMPARE(window->recentFiles().files(), expected);
        QVERIFY(control<QMenu>(*window, "OpenRecent1")->isEnabled());

        // Choosing an item opens its file.
        control<QMenu>(*window, "OpenRecent1")->actions()[2]->trigger();
        QCOMPARE(window->recentFiles().files().constFirst(), paths[7]);
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Kitara"));
    }

    // A file's name is shown as it is: an "&" in it is no key to press. The menu's items as the
    // accessibility tree reads them are what the menu shows.
    void anAmpersandInAFilesNameShows() {
        QTemporaryDir dir;
        const QString tom = writeSheet(dir, "Tom&Jerry.vth");
        const QString both = writeSheet(dir, "A&&B & C.vth");
        window->openFile(tom);
        window->openFile(both);
        auto* recent = control<QMenu>(*window, "OpenRecent1");
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(recent);
        QVERIFY(menu);
        QCOMPARE(menu->childCount(), 4); // two files, a line, Clear List
        const QString folder = QDir::toNativeSeparators(dir.path() + QLatin1Char('/'));
        QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("1 ") + folder + "A&&B & C.vth");
        QCOMPARE(menu->child(1)->text(QAccessible::Name), QStringLiteral("2 ") + folder + "Tom&Jerry.vth");
        // The item's own key is still its number.
        QCOMPARE(menu->child(1)->text(QAccessible::Accelerator), QStringLiteral("Alt+2"));
        recent->actions()[1]->trigger();
        QCOMPARE(window->recentFiles().files().constFirst(), tom);
    }

    void aSavedFileIsRecentToo() {
        QTemporaryDir dir;
        window->files().setFileChooser([&](QFileDialog&) { return dir.filePath("saved.vth"); });
        control<QAction>(*window, "Save1")->trigger();
        QCOMPARE(window->recentFiles().files(), QStringList{dir.filePath("saved.vth")});
    }

    void aFileThatHasGoneLeavesTheList() {
        QTemporaryDir dir;
        const QString kept = writeSheet(dir, "kept.vth");
        const QString gone = writeSheet(dir, "gone.vth");
        window->openFile(kept);
        window->openFile(gone);
        QVERIFY(QFile::remove(gone));
        MessageRecorder messages;
        control<QMenu>(*window, "OpenRecent1")->actions()[0]->trigger();
        QCOMPARE(messages.messages.size(), size_t{1});
        QCOMPARE(messages.messages[0].caption, QStringLiteral("File Error"));
        QCOMPARE(messages.messages[0].text, QStringLiteral("Error reading from file"));
        QCOMPARE(window->recentFiles().files(), QStringList{kept});
        QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("recentFiles").toStringList(),
                 QStringList{kept});

        // A file that is there but cannot be read stays: it may be readable tomorrow.
        writeSheet(dir, "kept.vth", "not a sheet");
        control<QMenu>(*window, "OpenRecent1")->actions()[0]->trigger();
        QCOMPARE(window->recentFiles().files(), QStringList{kept});

        control<QMenu>(*window, "OpenRecent1")->actions().constLast()->trigger(); // Clear List
        QVERIFY(window->recentFiles().files().isEmpty());
        QVERIFY(!control<QMenu>(*window, "OpenRecent1")->isEnabled());
    }

    void theWindowRemembersWhereItWas() {
        window->setGeometry(QRect(40, 60, 750, 560)); // within the 800 x 800 offscreen screen, frame too
        const QRect where = window->geometry();
        window.reset(); // written as the window goes
        window = shownWindow();
        window->useSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        QCOMPARE(window->geometry(), where);
    }

private:
    std::unique_ptr<TForm1> window;
    QTemporaryDir settingsDir;
    QString settingsFile;
};

QTEST_MAIN(OutsideFilesTest)
#include "outside_files_test.moc"
