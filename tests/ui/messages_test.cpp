// SPDX-License-Identifier: GPL-3.0-or-later
// Messages that help: the message stays the first line, word for word, and the box adds which file
// and why; the first status panel's preview fits its panel, whole in its tooltip; long tooltips
// are wrapped for reading.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include "ui/document/file_commands.h"
#include "ui/readable_tip.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

// Provokes failures of file reading, file writing and build-code pasting in a real window, and
// compares the caption, text and detail that a recorder collects. It then checks how a status
// panel shortens a long hover text, and how tooltip text is broken into lines. The window tests
// drive the shared window through its own actions, calls or events, then read back the result; the
// wrapping test calls a plain function and needs no window state. Qt Test runs init and cleanup
// around each test, so a file chooser or panel text set in one does not reach the next.
class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = shownWindow(); }
    // Runs even after a failed check, because the QVERIFY and QCOMPARE macros return from the test
    // function early.
    void cleanup() { window.reset(); }

    void aFileThatCannotBeReadSaysWhichAndWhy() {
        QTemporaryDir dir;
        const QString shortFile = dir.filePath("short.vth");
        {
            // The inner block closes the file, which flushes the 11 bytes (6 + 1 + 3 + 1) to disk
            // before the window opens it.
            QFile f(shortFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Kitara\n300\n");
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.vth")));
        const QString locked = dir.filePath("locked.vth");
        {
            QFile f(locked);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        // Replaces the whole permission set, leaving the owner no read right, so it has to follow
        // the writing above.
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        const QString large = dir.filePath("large.vth"); // 2 MiB: no character file is that long
        {
            QFile f(large);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2 * 1024 * 1024, 'x'));
        }
        const bool asRoot = QFileInfo(locked).isReadable(); // root reads whatever the permissions say
        struct Case {
            QString path;
            QString detail;
        };
        std::vector<Case> cases{
            {dir.filePath("gone.vth"), "gone.vth: not found"},
            {dir.filePath("folder.vth"), "folder.vth: not a regular file"},
            {shortFile, "short.vth: not a character file: it ends too early (11 bytes)"},
            {large, "large.vth: too large for a character file"},
        };
        // Where the permissions do not stop reading, the file would fail for another reason, so
        // the case is left out.
        if (!asRoot)
            cases.push_back({locked, "locked.vth: permission denied"});
        for (const Case& c : cases) {
            // A new recorder for each case keeps the expected count at one. The count is compared
            // before element 0 is read, so an empty list ends the test instead of being indexed.
            MessageRecorder messages;
            window->openFile(c.path);
            QCOMPARE(messages.messages.size(), size_t{1});
            QCOMPARE(messages.messages[0].caption, QStringLiteral("File Error"));
            QCOMPARE(messages.messages[0].text, QStringLiteral("Error reading from file"));
            QCOMPARE(messages.messages[0].detail, c.detail);
        }
    }

    void aFileThatCannotBeWrittenSaysWhichAndWhy() {
        QTemporaryDir dir;
        // The chooser answers with a path whose parent folders were never created. It holds dir by
        // reference, so it must not be called once this test has returned.
        window->files().setFileChooser([&](QFileDialog&) { return dir.filePath("no/such/folder/k.vth"); });
        MessageRecorder messages;
        control<QAction>(*window, "Save1")->trigger();
        QCOMPARE(messages.messages.size(), size_t{1});
        QCOMPARE(messages.messages[0].text, QStringLiteral("Error writing to file"));
        QCOMPARE(messages.messages[0].detail, QStringLiteral("k.vth: the folder is not found"));
    }

    void aTextThatIsNoBuildCodeSaysWhy() {
        const QString kCode = QStringLiteral("VTH1:AAAA");
        struct Case {
            QString clipboard;
            QString detail;
        };
        // Each text gets past the fault of the one before it: some text, then the right prefix,
        // then only permitted characters, which leaves the checksum or length to fail.
        const std::vector<Case> cases{
            {"", "The clipboard holds no text."},
            {"hello", "A build code begins with VTH1:."},
            {"VTH1:ab$d", "The code holds a character that no build code has."},
            {kCode, "The code is cut short or its checksum is wrong."},
        };
        for (const Case& c : cases) {
            QGuiApplication::clipboard()->setText(c.clipboard);
            MessageRecorder messages;
            control<QAction>(*window, "PasteCode1")->trigger();
            QCOMPARE(messages.messages.size(), size_t{1});
            QCOMPARE(messages.messages[0].caption, QStringLiteral("Build Code Error"));
            QCOMPARE(messages.messages[0].text, QStringLiteral("Not a valid build code"));
            QCOMPARE(messages.messages[0].detail, c.detail);
        }
    }

    // The preview of "+" is longer than the 100-pixel panel: the panel shows what fits, ending in
    // an ellipsis, and its tooltip holds the whole text.
    void thePreviewFitsItsPanel() {
        auto* status = control<ui::StatusPanels>(*window, "StatusBar1");
        // Sending the event directly stands in for the mouse pointer and is handled before
        // sendEvent returns, so the panel can be read at once.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control(*window, "Button1"), &enter);
        const QString whole = status->panelText(0);
        QCOMPARE(whole, QStringLiteral("Attack +80, Total Strength +8, Bonus points left -1"));
        QLabel* panel = status->panel(0);
        const QString shown = panel->text();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // The ellipsis is a single character, so chopping one leaves the part that must match the
        // start of the full text.
        QVERIFY(whole.startsWith(shown.chopped(1)));
        QVERIFY(panel->fontMetrics().horizontalAdvance(shown) <= panel->contentsRect().width());
        QCOMPARE(panel->toolTip(), whole);
        // A short text stands whole, with no tooltip.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control(*window, "Button1"), &leave);
        // This text replaces one that was cut, so the empty tooltip also shows that the earlier
        // one is cleared.
        status->setPanelText(0, QStringLiteral("Sports Cap"));
        QCOMPARE(panel->text(), QStringLiteral("Sports Cap"));
        QVERIFY(panel->toolTip().isEmpty());
    }

    void longTooltipsAreWrappedForReading() {
        struct Case {
            QString text;
            int width;
            QString wrapped;
        };
        // With width 20, "Attack +150, Total" takes 18 characters and " Strength" would make 27,
        // so the break comes before it. An existing line break is kept, and a 34-character word
        // stays whole at width 10, its hyphens giving no place to break.
        const std::vector<Case> cases{
            {"Attack +150", 60, "Attack +150"},
            {"Attack +150, Total Strength +1, HP +3", 20, "Attack +150, Total\nStrength +1, HP +3"},
            {"one\ntwo three", 5, "one\ntwo\nthree"},
            {"Unbreakable-word-longer-than-width here", 10, "Unbreakable-word-longer-than-width\nhere"},
        };
        for (const Case& c : cases)
            QCOMPARE(ui::wrappedForReading(c.text, c.width), c.wrapped);
    }

private:
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(MessagesTest)
#include "messages_test.moc"
