// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Edit > Redo in the window: their keys inside and outside a field, when they are
// greyed, typing as one step, and File > Open and Paste Build Code as steps.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QPushButton>

#include "ui/document/file_commands.h"
#include "ui/paper_doll_view.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

QAction* item(const TForm1& window, const char* name) { return control<QAction>(window, name); }

bool enabled(const TForm1& window, const char* name) { return item(window, name)->isEnabled(); }

// Kitara at level 300 with four points in Spirit.
const QByteArray kKitaraFile =
    QByteArray("Kitara\n300\n0\n0\n4\n0\n0\n") + QByteArray("\x02\x04\x04\x01", 4) + QByteArray(11, '\0');

} // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window = activeWindow();
        startUp = window->calc().snapshot();
    }
    void cleanup() { window.reset(); }

    void bothAreGreyedUntilThereIsSomethingToUndoOrRedo() {
        QVERIFY(!enabled(*window, "Undo1"));
        QVERIFY(!enabled(*window, "Redo1"));
        click(*window, "Button1");
        QVERIFY(enabled(*window, "Undo1"));
        QVERIFY(!enabled(*window, "Redo1"));
        item(*window, "Undo1")->trigger();
        QVERIFY(!enabled(*window, "Undo1"));
        QVERIFY(enabled(*window, "Redo1"));
        item(*window, "Redo1")->trigger();
        QVERIFY(enabled(*window, "Undo1"));
        QVERIFY(!enabled(*window, "Redo1"));
    }

    // Three keystrokes in Level are one step: one Ctrl+Z in the field puts the sheet back as it
    // was before the first, and the field's own text undo never runs.
    void typingThenOneCtrlZInTheField() {
        click(*window, "Button3"); // a step before the typing
        const SheetState afterClick = window->calc().snapshot();
        QLineEdit* level = control<QLineEdit>(*window, "Edit30");
        level->setFocus();
        typeInto(level, "250");
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("250"));
        QVERIFY(enabled(*window, "Undo1"));

        QTest::keyClick(level, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(sameSheet(window->calc().state(), afterClick));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1"));
        QVERIFY(widgetsShowCore(*window));
        // The second Ctrl+Z undoes the click, not a keystroke of the field.
        QTest::keyClick(level, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(sameSheet(window->calc().state(), startUp));
        QVERIFY(!enabled(*window, "Undo1"));
        // A third has nothing to undo, and the field keeps its text.
        QTest::keyClick(level, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1"));

        // Both redo keys, in the field.
        QTest::keyClick(level, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(sameSheet(window->calc().state(), afterClick));
        QTest::keyClick(level, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("250"));
        QVERIFY(widgetsShowCore(*window));
    }

    void theKeysWorkOutsideAField() {
        auto* plus = control<QPushButton>(*window, "Button1");
        plus->setFocus();
        click(*window, "Button1");
        const SheetState afterOne = window->calc().snapshot();
        click(*window, "Button1");
        QVERIFY(!sameSheet(window->calc().state(), afterOne));
        QTest::keyClick(plus, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(sameSheet(window->calc().state(), afterOne));
        QTest::keyClick(plus, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(sameSheet(window->calc().state(), startUp));
        QTest::keyClick(plus, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(sameSheet(window->calc().state(), afterOne));
        QVERIFY(widgetsShowCore(*window));
    }

    // Typing in one field, then in another, then leaving: two steps. Returning to the first
    // field starts a third.
    void aStepEndsWhenTheFocusLeavesTheField() {
        QLineEdit* level = control<QLineEdit>(*window, "Edit30");
        QLineEdit* pellets = control<QLineEdit>(*window, "Edit17");
        level->setFocus();
        typeInto(level, "40");
        const SheetState afterLevel = window->calc().snapshot();
        pellets->setFocus();
        typeInto(pellets, "3");
        const SheetState afterPellets = window->calc().snapshot();
        level->setFocus();
        typeInto(level, "41");
        item(*window, "Undo1")->trigger();
        QVERIFY(sameSheet(window->calc().state(), afterPellets));
        item(*window, "Undo1")->trigger();
        QVERIFY(sameSheet(window->calc().state(), afterLevel));
        item(*window, "Undo1")->trigger();
        QVERIFY(sameSheet(window->calc().state(), startUp));
    }

    // Leaving a base field reallocates the points: that belongs to the field's step.
    void leavingABaseFieldIsPartOfItsStep() {
        QLineEdit* level = control<QLineEdit>(*window, "Edit30");
        typeInto(level, "20");
        QLineEdit* strength = control<QLineEdit>(*window, "Edit1");
        strength->setFocus();
        const SheetState beforeTyping = window->calc().snapshot();
        typeInto(strength, "30");
        control<QPushButton>(*window, "Button1")->setFocus();
        const SheetState afterLeaving = window->calc().snapshot();
        item(*window, "Undo1")->trigger();
        QVERIFY(sameSheet(window->calc().state(), beforeTyping));
        item(*window, "Redo1")->trigger();
        QVERIFY(sameSheet(window->calc().state(), afterLeaving));
    }

    void hoveringAndSavingMakeNoStep() {
        auto* doll = control<ui::PaperDollView>(*window, "Image1");
        hover(doll, 120, 280);
        QVERIFY(!enabled(*window, "Undo1"));
        QTemporaryDir dir;
        window->files().setFileChooser([&](QFileDialog&) { return dir.filePath("saved.vth"); });
        item(*window, "Save1")->trigger();
        QVERIFY(QFile::exists(dir.filePath("saved.vth")));
        QVERIFY(!enabled(*window, "Undo1"));
        // A click that changes nothing (the reset picture with nothing allocated) makes none either.
        click(*window, "Image2");
        QVERIFY(!enabled(*window, "Undo1"));
    }

    void openingAFileIsOneStep() {
        click(*window, "Button1");
        const SheetState beforeOpen = window->calc().snapshot();
        QTemporaryDir dir;
        const QString path = dir.filePath("kitara.vth");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kKitaraFile);
        file.close();
        window->files().setFileChooser([&](QFileDialog&) { return path; });
        item(*window, "Open1")->trigger();
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Kitara"));
        const SheetState opened = window->calc().snapshot();
        item(*window, "Undo1")->trigger();
        QVERIFY(sameSheet(window->calc().state(), beforeOpen));
        QVERIFY(widgetsShowCore(*window));
        item(*window, "Redo1")->trigger();
        QVERIFY(sameSheet(window->calc().state(), opened));

        // A file that cannot be read changes nothing and makes no step: Redo stays greyed.
        item(*window, "Undo1")->trigger();
        MessageRecorder messages;
        window->files().setFileChooser([&](QFileDialog&) { return dir.filePath("missing.vth"); });
        item(*window, "Open1")->trigger();
        QCOMPARE(messages.messages.size(), size_t{1});
        QVERIFY(enabled(*window, "Redo1"));
    }

    // Switching to another program and back in the middle of typing a base value leaves the field
    // for the moment only: the keys typed before and after are one step, and the base stays
    // where it was typed (leaving a base field would turn it into points).
    void switchingToAnotherProgramKeepsTheStep_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("a base field (Strength)") << QStringLiteral("Edit5");
        QTest::newRow("the level") << QStringLiteral("Edit30");
    }
    void switchingToAnotherProgramKeepsTheStep() {
        QFETCH(QString, field);
        click(*window, "Button3"); // a step before the typing
        const SheetState beforeTyping = window->calc().snapshot();
        QLineEdit* edit = control<QLineEdit>(*window, qPrintable(field));
        edit->setFocus();
        typeInto(edit, "2");

        QWidget other; // another program's window takes the keyboard
        other.setWindowTitle(QStringLiteral("Other"));
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(QApplication::focusWidget() != edit);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), edit);

        QTest::keyClicks(edit, "5");
        QCOMPARE(edit->text(), QStringLiteral("25"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(sameSheet(window->calc().state(), beforeTyping));
        QVERIFY(widgetsShowCore(*window));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); // then the click
        QVERIFY(sameSheet(window->calc().state(), startUp));
    }

    // The window may close while a field's keystrokes are an open step: the focus leaves the
    // field only as the widgets go, after the calculator and the history have gone.
    void theWindowCanCloseWhileAStepIsBeingTyped() {
        QLineEdit* level = control<QLineEdit>(*window, "Edit30");
        level->setFocus();
        typeInto(level, "25");
        QCOMPARE(QApplication::focusWidget(), level);
        QVERIFY(enabled(*window, "Undo1"));
        window.reset();
        QVERIFY(!QApplication::focusWidget());
    }

    void pastingABuildCodeIsOneStepAndANewStepEndsRedo() {
        QGuiApplication::clipboard()->setText(
            QStringLiteral("VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAA_w9D6rDF"));
        typeInto(control<QLineEdit>(*window, "Edit30"), "77");
        control<QPushButton>(*window, "Button1")->setFocus();
        const SheetState typed = window->calc().snapshot();
        item(*window, "PasteCode1")->trigger();
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1"));
        item(*window, "Undo1")->trigger();
        QVERIFY(sameSheet(window->calc().state(), typed));
        QVERIFY(enabled(*window, "Redo1"));
        click(*window, "Button1");
        QVERIFY(!enabled(*window, "Redo1"));
    }

private:
    std::unique_ptr<TForm1> window;
    SheetState startUp;
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
