// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet as a document: the title names the file and marks changes, following Undo and Redo
// back to the saved sheet; closing the window or File > Exit with changes asks Save, Discard or
// Cancel first.
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <functional>

#include "ui/document/file_commands.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

QAction* item(const TForm1& window, const char* name) { return control<QAction>(window, name); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the question box said, and how it was answered.
struct Asked {
    int boxes = 0;
    QString text;
    QStringList buttons;
};

// Answers the next modal box that opens while `run` runs: `answer` gets the box and presses what a
// player would press.
Asked answeringTheBox(const std::function<void(QMessageBox&)>& answer, const std::function<void()>& run) {
    Asked asked;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++asked.boxes;
        asked.text = box->text();
        for (QAbstractButton* b : box->buttons())
            asked.buttons << b->text().remove(QLatin1Char('&'));
        answer(*box);
    });
    run();
    return asked;
}

void press(QMessageBox& box, QMessageBox::StandardButton which) {
    QTest::mouseClick(box.button(which), Qt::LeftButton);
}

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window = activeWindow();
        folder = std::make_unique<QTemporaryDir>();
        savePath = folder->filePath("k400.vth");
        window->files().setFileChooser([this](QFileDialog&) { return chosen; });
        chosen = savePath;
    }
    void cleanup() {
        window.reset();
        folder.reset();
    }

    // Each step and the title it leaves, written out by hand.
    void theTitleNamesTheFileAndMarksChanges() {
        const QString program = QStringLiteral("Ferro Vanthir 3.8e Calc");
        const QString dash = QStringLiteral(" \u2014 ");
        struct Step {
            const char* what;
            std::function<void()> act;
            QString title;
        };
        const std::vector<Step> steps{
            {"start", [] {}, program},
            {"a point into Strength", [&] { click(*window, "Button1"); }, "Untitled*" + dash + program},
            {"undone", [&] { item(*window, "Undo1")->trigger(); }, program},
            {"redone", [&] { item(*window, "Redo1")->trigger(); }, "Untitled*" + dash + program},
            {"saved", [&] { item(*window, "Save1")->trigger(); }, "k400.vth" + dash + program},
            {"another point", [&] { click(*window, "Button3"); }, "k400.vth*" + dash + program},
            {"undone to the saved sheet", [&] { item(*window, "Undo1")->trigger(); },
             "k400.vth" + dash + program},
            {"undone past the save", [&] { item(*window, "Undo1")->trigger(); },
             "k400.vth*" + dash + program},
            {"redone to the saved sheet", [&] { item(*window, "Redo1")->trigger(); },
             "k400.vth" + dash + program},
            {"a level being typed", [&] { typeInto(control<QLineEdit>(*window, "Edit30"), "5"); },
             "k400.vth*" + dash + program},
            // A booster is not kept in the file: the file still holds the sheet.
            {"the level undone, a booster on",
             [&] {
                 item(*window, "Undo1")->trigger();
                 click(*window, "CheckBox1");
             },
             "k400.vth" + dash + program},
        };
        for (const Step& step : steps) {
            step.act();
            QVERIFY2(
                window->windowTitle() == step.title,
                qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.what), window->windowTitle())));
        }
    }

    void openingAFileNamesItAndAFailedOpenKeepsTheName() {
        QFile f(folder->filePath("kitara.vth"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Kitara\n300\n0\n0\n4\n0\n0\n") + QByteArray("\x02\x04\x04\x01", 4) +
                QByteArray(11, '\0'));
        f.close();
        chosen = f.fileName();
        item(*window, "Open1")->trigger();
        QCOMPARE(window->windowTitle(), QStringLiteral("kitara.vth \u2014 Ferro Vanthir 3.8e Calc"));
        MessageRecorder messages;
        chosen = folder->filePath("gone.vth");
        item(*window, "Open1")->trigger();
        QCOMPARE(messages.messages.size(), size_t{1});
        QCOMPARE(window->windowTitle(), QStringLiteral("kitara.vth \u2014 Ferro Vanthir 3.8e Calc"));
    }

    void closingAnUnchangedSheetAsksNothing() {
        for (const char* how : {"Exit1", "close"}) {
            window = activeWindow();
            const Asked asked = answeringTheBox([](QMessageBox& box) { press(box, QMessageBox::Cancel); },
                                                [&] {
                                                    if (QByteArray(how) == "close")
                                                        window->close();
                                                    else
                                                        item(*window, how)->trigger();
                                                });
            QCOMPARE(asked.boxes, 0);
            QVERIFY(!window->isVisible());
        }
    }

    // Cancel (or Escape) keeps the window and the sheet; Discard closes; Save runs File > Save's
    // own dialog: written and closed, or, the dialog cancelled, still open.
    void closingWithChangesAsksFirst() {
        struct Case {
            const char* name;
            bool byMenu;
            std::function<void(QMessageBox&)> answer;
            QString chosenFile; // what the save dialog returns
            bool closes;
            bool written;
        };
        const QString path = savePath;
        const std::vector<Case> cases{
            {"Cancel, by the window's close", false, [](QMessageBox& b) { press(b, QMessageBox::Cancel); },
             path, false, false},
            {"Escape, by File > Exit", true, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); },
             path, false, false},
            {"Discard", true, [](QMessageBox& b) { press(b, QMessageBox::Discard); }, path, true, false},
            {"Save", false, [](QMessageBox& b) { press(b, QMessageBox::Save); }, path, true, true},
            {"Save, by Return", true, [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, path, true,
             true},
            {"Save, the dialog cancelled", true, [](QMessageBox& b) { press(b, QMessageBox::Save); },
             QString(), false, false},
        };
        for (const Case& c : cases) {
            QFile::remove(path);
            window = activeWindow();
            window->files().setFileChooser([this](QFileDialog&) { return chosen; });
            chosen = c.chosenFile;
            click(*window, "Button1");
            const Asked asked = answeringTheBox(c.answer, [&] {
                if (c.byMenu)
                    item(*window, "Exit1")->trigger();
                else
                    window->close();
            });
            QVERIFY2(asked.boxes == 1, c.name);
            QCOMPARE(asked.text, QStringLiteral("Save the changes to Untitled before closing?"));
            QCOMPARE(window->isVisible(), !c.closes);
            QCOMPARE(QFile::exists(path), c.written);
            if (c.written) // Philar with one point in Strength
                QCOMPARE(readAll(path),
                         QByteArray("Philar\n1\n0\n1\n0\n0\n0\n\x01\x04\x04\x00", 23) + QByteArray(11, '\0'));
            else
                QCOMPARE(window->calc().text(FieldId::AllocStr), std::string("1"));
        }
    }

    // The question names the file the sheet came from.
    void theQuestionNamesTheFile() {
        item(*window, "Save1")->trigger();
        click(*window, "Button1");
        const Asked asked =
            answeringTheBox([](QMessageBox& b) { press(b, QMessageBox::Cancel); }, [&] { window->close(); });
        QCOMPARE(asked.text, QStringLiteral("Save the changes to k400.vth before closing?"));
        QVERIFY(window->isVisible());
    }

    // However the sheet came to its file, Save proposes that file in its folder: the file the
    // title names. Pressing Return in the dialog then writes that file and no other.
    void saveProposesTheFileTheTitleNames() {
        const QByteArray kitara437 = QByteArray("Kitara\n437\n0\n0\n0\n0\n0\n") +
                                     QByteArray("\x02\x04\x04\x01", 4) + QByteArray(11, '\0');
        const QString k437 = folder->filePath("k437.vth");
        const QString k437b = folder->filePath("k437b.vth");
        QFile f(k437);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kitara437);
        f.close();

        QStringList proposed; // the save dialog's name box and folder, each time it is run
        QStringList folders;
        const auto proposing = [&](const QString& answer) {
            window->files().setFileChooser([&, answer](QFileDialog& dialog) {
                const QString name = dialog.selectedFiles().value(0);
                proposed << (QFileInfo(name).fileName().isEmpty() ? QString() : name);
                folders << dialog.directory().absolutePath();
                return answer.isEmpty() ? name : answer; // empty: Return on what is proposed
            });
        };
        const auto save = [&](const QString& answer) {
            proposing(answer);
            QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        };

        // Given on the command line.
        window->openFileFromOutside(k437);
        save(k437);
        QCOMPARE(proposed.value(0), k437);
        // Saved as another file, then the first one opened again from File > Open Recent.
        save(k437b);
        QCOMPARE(proposed.value(1), k437);
        save(QString());
        QCOMPARE(proposed.value(2), k437b);
        QMenu* recent = control<QMenu>(*window, "OpenRecent1");
        QAction* first = nullptr;
        for (QAction* a : recent->actions())
            if (a->text().endsWith(QLatin1String("/k437.vth")))
                first = a;
        QVERIFY(first);
        first->trigger();
        QCOMPARE(window->windowTitle(), QStringLiteral("k437.vth \u2014 Ferro Vanthir 3.8e Calc"));
        click(*window, "Button1"); // a point into Strength, then Ctrl+S and Return
        save(QString());
        QCOMPARE(proposed.value(3), k437);
        QCOMPARE(readAll(k437b), kitara437);
        QCOMPARE(readAll(k437), QByteArray("Kitara\n437\n0\n1\n0\n0\n0\n") +
                                    QByteArray("\x02\x04\x04\x01", 4) + QByteArray(11, '\0'));
        // Opened by File > Open.
        window->files().setFileChooser([&](QFileDialog&) { return k437b; });
        item(*window, "Open1")->trigger();
        save(QString());
        QCOMPARE(proposed.value(4), k437b);
        QCOMPARE(folders, QStringList(5, QFileInfo(folder->path()).absoluteFilePath()));
    }

    // A save whose file cannot keep the weapon variant or a booster says so in the status bar,
    // with no box; the file holds what it held without them.
    void aSaveThatLosesTheBuildSaysSo() {
        MessageRecorder boxes;
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(2); // Destino
        retype(control<QLineEdit>(*window, "Edit30"), "40");
        chosen = folder->filePath("plain.vth");
        item(*window, "Save1")->trigger();
        QVERIFY(!window->findChild<QStatusBar*>() ||
                window->findChild<QStatusBar*>()->currentMessage().isEmpty());

        auto* doll = control<ui::PaperDollView>(*window, "Image1");
        hover(doll, 60, 170);
        window->popupMenu("PopupWeapon")->actions().value(1)->trigger(); // the Silver Sword
        QTest::mouseClick(control<QCheckBox>(*window, "CheckBox2"), Qt::LeftButton);
        chosen = folder->filePath("silver.vth");
        item(*window, "Save1")->trigger();
        auto* bar = window->findChild<QStatusBar*>();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->currentMessage(),
                 QStringLiteral("Saved, but the file does not keep the weapon variant or the "
                                "boosters: Copy Build Code keeps the whole build."));
        QVERIFY(boxes.messages.empty());
        QCOMPARE(readAll(chosen), readAll(folder->filePath("plain.vth")));
        // The window grew by the bar: the pages have their whole room still, with no scroll bar.
        QApplication::processEvents();
        auto* scroller = window->findChild<QScrollArea*>();
        QVERIFY(scroller);
        QVERIFY(!scroller->verticalScrollBar()->isVisible() && !scroller->horizontalScrollBar()->isVisible());

        // Opening a file leaves what the save said behind; so does a save of a sheet the file
        // keeps whole.
        item(*window, "Open1")->trigger();
        QCOMPARE(window->windowTitle(), QStringLiteral("silver.vth \u2014 Ferro Vanthir 3.8e Calc"));
        QCOMPARE(bar->currentMessage(), QString());
        hover(doll, 60, 170);
        window->popupMenu("PopupWeapon")->actions().value(1)->trigger(); // the booster is still on
        item(*window, "Save1")->trigger();
        QVERIFY(!bar->currentMessage().isEmpty());
        // Both back as a fresh sheet has them: nothing to say.
        QTest::mouseClick(control<QCheckBox>(*window, "CheckBox2"), Qt::LeftButton);
        window->popupMenu("PopupWeapon")->actions().value(0)->trigger();
        item(*window, "Save1")->trigger();
        QCOMPARE(bar->currentMessage(), QString());
    }

private:
    std::unique_ptr<TForm1> window;
    std::unique_ptr<QTemporaryDir> folder;
    QString savePath;
    QString chosen;
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
