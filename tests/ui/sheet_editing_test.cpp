// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the character page through its widgets: typing, the point buttons, leaving a base
// field, the reset picture, ring choices and panels, boosters, and the red bonus-point count.
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QPalette>
#include <QRadioButton>
#include <QSignalSpy>

#include "ui/document/file_commands.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {
// How a name comes into the character box.
enum class NameFrom { Start, Typing, File, Calculator };
} // namespace

// Each test starts from the sheet of a newly opened window: Philar at level 1, two bonus points,
// all four allocations at 0 and a Strength of 10. The numbers expected below are worked out from
// there. Input goes in through widgets found by object name. Results are read back from the
// fields, from `calc()`, or through `widgetsShowCore`, which ties the two together.
class SheetEditingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so no edit carries over. A
    // widget reports `hasFocus()` only in the active window, so the focus tests depend on the
    // wait. If the wait fails, the test itself is not run.
    void init() {
        window = shownWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    // `changesSent()` counts the edits passed on from the widgets. Two digits and one Backspace
    // must therefore add exactly three, with no extra change from the recalculated values being
    // written back.
    void eachKeystrokeInTheLevelRecalculatesOnce() {
        auto* level = control<QLineEdit>(*window, "Edit30");
        // The field holds "1", so the caret goes behind it and the typed zeros make 10 and then
        // 100.
        level->setCursorPosition(1);
        const int before = window->changesSent();
        QTest::keyClick(level, Qt::Key_0); // "10"
        QCOMPARE(window->changesSent(), before + 1);
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("20"));
        QTest::keyClick(level, Qt::Key_0); // "100"
        // Two points a level and one more for each hundred levels: 2 * 100 + 1 = 201.
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("201"));
        QCOMPARE(level->text(), QStringLiteral("100"));
        QCOMPARE(level->cursorPosition(), 3); // the calculator's echo leaves the caret alone
        QTest::keyClick(level, Qt::Key_Backspace);
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("20"));
        QCOMPARE(window->changesSent(), before + 3);
        // Each unit in this field adds two points: 20 + 3 * 2 = 26.
        retype(control<QLineEdit>(*window, "Edit17"), "3");
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("26"));
        QVERIFY(widgetsShowCore(*window));
    }

    void theCalculatorsWritesDoNotComeBackAsChanges() {
        auto* strength = control<QLineEdit>(*window, "Edit1");
        // The spy would catch a `textChanged` from the calculator's own write. The text does go
        // from 0 to 1, yet no signal may come, because it would be taken for typing and sent back
        // as a change.
        QSignalSpy edited(strength, &QLineEdit::textChanged);
        const int before = window->changesSent();
        click(*window, "Button1");
        QCOMPARE(strength->text(), QStringLiteral("1"));
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("1"));
        QCOMPARE(shown(*window, "Edit5"), QStringLiteral("18")); // Philar's Strength grows by 8
        QCOMPARE(window->changesSent(), before);
        QCOMPARE(edited.count(), 0);
        QVERIFY(widgetsShowCore(*window));
    }

    // The two starting points are spent on Edit2 first, which leaves Button5 nothing to give.
    // Button4 then frees one point, and Button7 spends it at the end.
    void pointButtonsAddAndTakeAway() {
        click(*window, "Button3");
        click(*window, "Button3");
        QCOMPARE(shown(*window, "Edit2"), QStringLiteral("2"));
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("0"));
        click(*window, "Button5"); // no point left: nothing
        QCOMPARE(shown(*window, "Edit3"), QStringLiteral("0"));
        click(*window, "Button4");
        QCOMPARE(shown(*window, "Edit2"), QStringLiteral("1"));
        // Done before Button7 on purpose: had the allocation dropped to -1 here, the next click
        // would bring it to 0 and not to the 1 expected below.
        click(*window, "Button8"); // an allocation of 0 stays 0
        QCOMPARE(shown(*window, "Edit4"), QStringLiteral("0"));
        click(*window, "Button7");
        QCOMPARE(shown(*window, "Edit4"), QStringLiteral("1"));
        // One point is worth 10 in this field: 10 + 1 * 10 = 20.
        QCOMPARE(shown(*window, "Edit8"), QStringLiteral("20"));
        QVERIFY(widgetsShowCore(*window));
    }

    void bonusPointsTurnRedBelowZero() {
        auto* bp = control<QLineEdit>(*window, "Edit31");
        const QColor normal = QApplication::palette(bp).color(QPalette::Base);
        QCOMPARE(bp->palette().color(QPalette::Base), normal);
        retype(control<QLineEdit>(*window, "Edit1"), "3");
        // Typing may overspend where the button may not: 2 - 3 = -1.
        QCOMPARE(bp->text(), QStringLiteral("-1"));
        QCOMPARE(bp->palette().color(QPalette::Base), QColor(255, 0, 0));
        // The plus buttons are stopped by a count of exactly zero, not by one below it. Here Edit1
        // goes from 3 to 4 and the count from -1 to -2.
        click(*window, "Button1"); // a negative count still takes points
        QCOMPARE(bp->text(), QStringLiteral("-2"));
        retype(control<QLineEdit>(*window, "Edit1"), "2");
        QCOMPARE(bp->text(), QStringLiteral("0"));
        QCOMPARE(bp->palette().color(QPalette::Base), normal); // zero is not red
    }

    void leavingABaseFieldTurnsItIntoPoints() {
        auto* base = control<QLineEdit>(*window, "Edit5");
        base->setFocus();
        QVERIFY(base->hasFocus());
        retype(base, "100");
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("0")); // nothing until focus leaves
        control(*window, "Edit6")->setFocus();
        // Points are rounded up so that the typed base is reached: (100 - 10) / 8 = 11.25 gives
        // 12, and the field then shows what 12 points make, 10 + 12 * 8 = 106.
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("12"));
        QCOMPARE(base->text(), QStringLiteral("106"));
        // A value the points already reach stays typed until the next pass.
        base->setFocus();
        // (105 - 10) / 8 = 11.875 rounds up to the same 12 points. The allocation does not change,
        // so the field is not rewritten to 106.
        retype(base, "105");
        control(*window, "Edit6")->setFocus();
        QCOMPARE(base->text(), QStringLiteral("105"));
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("12"));
    }

    void returnActsLikeLeavingTheField() {
        auto* base = control<QLineEdit>(*window, "Edit8");
        base->setFocus();
        retype(base, "0");
        QTest::keyClick(base, Qt::Key_Return);
        // A base below the starting value gives a negative allocation: (0 - 10) / 10 = -1. That
        // hands a point back, so the bonus count rises to 2 + 1 = 3.
        QCOMPARE(shown(*window, "Edit4"), QStringLiteral("-1")); // the ceiling of -10 / 10
        QCOMPARE(base->text(), QStringLiteral("0"));
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("3"));
        QVERIFY(base->hasFocus());
    }

    void openingAMenuDoesNotLeaveTheField() {
        auto* base = control<QLineEdit>(*window, "Edit5");
        base->setFocus();
        retype(base, "100");
        // The events are sent by hand so that the two differ in their reason alone. A popup reason
        // must leave the typed 100 unconverted, while the Tab reason below turns it into 12
        // points.
        QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(base, &popup);
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("0"));
        QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(base, &tab);
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("12"));
    }

    void resetPictureZeroesEveryAllocation() {
        retype(control<QLineEdit>(*window, "Edit1"), "3");
        retype(control<QLineEdit>(*window, "Edit3"), "5");
        // 2 - 3 - 5 = -6, so the reset is also tried from an overspent sheet.
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("-6"));
        click(*window, "Image2");
        for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QCOMPARE(shown(*window, edit), QStringLiteral("0"));
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("2"));
        // It takes the keyboard too.
        retype(control<QLineEdit>(*window, "Edit2"), "1");
        QTest::keyClick(control(*window, "Image2"), Qt::Key_Space);
        QCOMPARE(shown(*window, "Edit2"), QStringLiteral("0"));
    }

    // The buttons run in fours, one group for each ring: button number = (ring - 1) * 4 +
    // attribute. RadioButton2 is ring 1, attribute 2, and RadioButton9 is ring 3, attribute 1.
    // Ring 2 is read as well, to show that a choice for one ring leaves another at its 4.
    void ringButtonsChooseTheRingsAttribute() {
        auto* spr = control<QRadioButton>(*window, "RadioButton2");
        QTest::mouseClick(spr, Qt::LeftButton);
        QVERIFY(spr->isChecked());
        QVERIFY(!control<QRadioButton>(*window, "RadioButton1")->isChecked());
        QCOMPARE(window->calc().ringStat(1), 2);
        QTest::mouseClick(control<QRadioButton>(*window, "RadioButton9"), Qt::LeftButton);
        QCOMPARE(window->calc().ringStat(3), 1);
        QCOMPARE(window->calc().ringStat(2), 4);
        QVERIFY(widgetsShowCore(*window));
    }

    void panelsOfRingsWithAnOptionAreGreyedOut() {
        retype(control<QLineEdit>(*window, "Edit30"), "600");
        // The action's place in the menu is the option's number: place 2 sets option 2, and place
        // 0, used at the end, takes the option off again.
        window->popupMenu("PopupRing2")->actions()[2]->trigger(); // "Eternity Ring"
        QCOMPARE(window->calc().option(OptionId::Ring2), 2);
        QVERIFY(!window->calc().ringPanelEnabled(2));
        QVERIFY(!control(*window, "Panel2")->isEnabled());
        QVERIFY(control(*window, "Panel1")->isEnabled());
        auto* radio = control<QRadioButton>(*window, "RadioButton5");
        QVERIFY(!radio->isEnabled());
        // Disabling a panel disables the buttons in it, and Qt ignores clicks on a disabled
        // widget. The ring therefore keeps attribute 4, which is RadioButton8.
        QTest::mouseClick(radio, Qt::LeftButton);
        QCOMPARE(window->calc().ringStat(2), 4);
        QVERIFY(control<QRadioButton>(*window, "RadioButton8")->isChecked());
        window->popupMenu("PopupRing2")->actions()[0]->trigger();
        QVERIFY(control(*window, "Panel2")->isEnabled());
    }

    void boostersToggleAndRecalculate() {
        auto* mora = control<QCheckBox>(*window, "CheckBox1");
        // Kept to compare after switching on and off again: the booster must leave nothing behind
        // in the figure.
        const QString attack = shown(*window, "Edit32");
        QTest::mouseClick(mora, Qt::LeftButton);
        QVERIFY(mora->isChecked());
        QVERIFY(window->calc().booster(1));
        QTest::mouseClick(mora, Qt::LeftButton);
        QVERIFY(!mora->isChecked());
        QVERIFY(!window->calc().booster(1));
        QCOMPARE(shown(*window, "Edit32"), attack);
        QTest::mouseClick(control<QCheckBox>(*window, "CheckBox4"), Qt::LeftButton);
        QVERIFY(window->calc().booster(4));
        QVERIFY(widgetsShowCore(*window));
    }

    void typingACharacterNameChoosesIt() {
        auto* combo = control<QComboBox>(*window, "ComboBox1");
        combo->lineEdit()->selectAll();
        const int before = window->changesSent();
        QTest::keyClicks(combo->lineEdit(), "kita");
        // Each letter is sent as a change of its own, even while the text names no character and
        // the id is 0.
        QCOMPARE(window->changesSent(), before + 4);
        QCOMPARE(window->calc().characterId(), 0); // a name's first letters are no name
        QTest::keyClicks(combo->lineEdit(), "ra");
        QCOMPARE(combo->currentText(), QStringLiteral("kitara"));
        // Matching ignores case, and ids count from 1 while list rows count from 0: Kitara is row
        // 4 and id 5, and row 8 below is id 9.
        QCOMPARE(window->calc().characterId(), 5);
        combo->setCurrentIndex(8); // choosing from the list
        QCOMPARE(window->calc().characterId(), 9);
        QCOMPARE(window->calc().weaponType(), 1);
        QVERIFY(widgetsShowCore(*window));
    }

    // A click on the picture leaves the focus where it was: the base being typed is turned into
    // points only when the focus really leaves its field.
    void clickingTheResetPictureLeavesTheFocusInTheField() {
        auto* base = control<QLineEdit>(*window, "Edit5");
        base->setFocus();
        QVERIFY(base->hasFocus());
        retype(base, "50");
        QTest::mouseClick(control(*window, "Image2"), Qt::LeftButton);
        QVERIFY(base->hasFocus());
        for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QCOMPARE(shown(*window, edit), QStringLiteral("0"));
        // Had the click moved the focus, 50 would first have become 5 points, and the reset would
        // then have written 10 here. The untouched 50 shows that no pass over the base took place.
        QCOMPARE(base->text(), QStringLiteral("50"));
        control(*window, "Edit6")->setFocus();
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("5"));   // (50 - 10) / 8 for Philar
        QCOMPARE(base->text(), QStringLiteral("50"));             // 10 + 5 * 8
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("-3")); // 2 - 5

        // Points given already: the click takes them back while the field keeps the focus, and
        // the pass shows the base they leave.
        base->setFocus();
        // Five points are allocated now, so this reset really changes something. The typed 90 is
        // replaced by 10, and leaving the field afterwards finds (10 - 10) / 8 = 0 points to give.
        retype(base, "90");
        QTest::mouseClick(control(*window, "Image2"), Qt::LeftButton);
        QVERIFY(base->hasFocus());
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("0"));
        QCOMPARE(base->text(), QStringLiteral("10"));
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("2"));
        control(*window, "Edit6")->setFocus();
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("0"));
        QVERIFY(widgetsShowCore(*window));
    }

    // Tab still reaches the picture, and Space there resets.
    void theResetPictureIsReachedWithTab() {
        retype(control<QLineEdit>(*window, "Edit3"), "2");
        auto* pellets = control<QLineEdit>(*window, "Edit17");
        pellets->setFocus();
        // The picture must come directly after Edit17 in the tab order, as a single Tab has to
        // reach it.
        QTest::keyClick(pellets, Qt::Key_Tab);
        QWidget* picture = control(*window, "Image2");
        QVERIFY(picture->hasFocus());
        QTest::keyClick(picture, Qt::Key_Space);
        QCOMPARE(shown(*window, "Edit3"), QStringLiteral("0"));
    }

    // The list's current item is the character the box names, however the name got there, so
    // that the list opens on it and Down goes on from it. The box keeps the text as it is.
    void theListFollowsTheNamedCharacter_data() {
        // `row` is the zero-based place in the list and `below` the entry after it, which Down
        // must choose. A name that matches nothing leaves the row where it was, so "Zed" expects
        // Philar's row 7 and then Sadad.
        QTest::addColumn<NameFrom>("from");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("below");
        QTest::newRow("at start") << NameFrom::Start << "Philar" << 7 << "Sadad";
        QTest::newRow("typed in small letters") << NameFrom::Typing << "kitara" << 4 << "Lavita";
        QTest::newRow("typed in capitals") << NameFrom::Typing << "VUDUZ" << 0 << "Canon";
        QTest::newRow("typed, naming none") << NameFrom::Typing << "Zed" << 7 << "Sadad";
        QTest::newRow("loaded from a file") << NameFrom::File << "lunarena" << 6 << "Philar";
        QTest::newRow("written by the calculator") << NameFrom::Calculator << "cAnOn" << 1 << "Destino";
    }

    void theListFollowsTheNamedCharacter() {
        QFETCH(NameFrom, from);
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(QString, below);
        auto* combo = control<QComboBox>(*window, "ComboBox1");
        QTemporaryDir dir;
        const int before = window->changesSent();
        // Stays 0 unless the name is typed. Opening a file or a write by the calculator must not
        // count as a change from the widgets.
        int typed = 0;
        switch (from) {
        case NameFrom::Start: break;
        case NameFrom::Typing:
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), name);
            typed = int(name.size());
            QCOMPARE(combo->lineEdit()->cursorPosition(), typed);
            break;
        case NameFrom::File: {
            const QString path = dir.filePath("sheet.vth");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The name stands on the first line and the level on the second, followed by five
            // lines of 0 and 15 bytes. The length 16 covers the 13 characters of text after the
            // name and the first three of those bytes.
            file.write(name.toLatin1() + QByteArray("\n1\n0\n0\n0\n0\n0\n\x01\x04\x04", 16) +
                       QByteArray(12, '\0'));
            file.close();
            // The chooser answers in place of a dialog, which would otherwise wait for a user. It
            // holds `path` by reference, so the file has to be opened inside this block.
            window->files().setFileChooser([&](QFileDialog&) { return path; });
            window->Open1Click();
            break;
        }
        case NameFrom::Calculator: window->calc().writeText(FieldId::Character, name.toStdString()); break;
        }
        // Moving the current row must not put the list's spelling into the box: "VUDUZ" stays in
        // capitals although row 0 is now current.
        QCOMPARE(combo->currentText(), name);
        QCOMPARE(combo->currentIndex(), row);
        QCOMPARE(window->changesSent(), before + typed); // one change a keystroke, no more
        QVERIFY(widgetsShowCore(*window));

        // Down starts from the row checked above, and unlike the silent move to that row it counts
        // as one change and reaches the calculator.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), below);
        QCOMPARE(QString::fromStdString(window->calc().text(FieldId::Character)), below);
        QCOMPARE(window->changesSent(), before + typed + 1);
    }

    // Mending a name inside the box leaves the caret where the mending was.
    void aNameMendedInsideKeepsTheCaret() {
        auto* combo = control<QComboBox>(*window, "ComboBox1");
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "cannon");
        // The caret stands behind "can", so Backspace removes the first of the two middle letters
        // n and leaves "canon" with the caret at 2. The text now matches row 1, and setting a line
        // edit's text would normally send the caret to the end.
        combo->lineEdit()->setCursorPosition(3);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(combo->currentText(), QStringLiteral("canon"));
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(combo->lineEdit()->cursorPosition(), 2);
        QCOMPARE(window->calc().characterId(), 2);
    }

private:
    // Owned here between `init` and `cleanup`. Widget pointers taken in a test belong to this
    // window and must not be kept past that test.
    std::unique_ptr<TForm1> window;
};

// Supplies `main` with the application object that widgets need. The moc file is included below
// because the `Q_OBJECT` class is defined in this source file and not in a header.
QTEST_MAIN(SheetEditingTest)
#include "sheet_editing_test.moc"
