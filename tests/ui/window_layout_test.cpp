// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: title, pages, every control at its place with its text, the menus,
// the file dialogs, the names a screen reader speaks and the Tab order.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ui/document/file_commands.h"
#include "ui/paper_doll_view.h"
#include "ui/status_panels.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

// Checks a freshly shown main window against its designed look: geometry, texts, starting states,
// menus, dialogs, spoken names and Tab order. Qt Test calls init() before and cleanup() after each
// test and each data row, so no test sees what another did to its window. Slots ending in _data
// fill a table, and the slot of the same name without the suffix then runs once per row, fetching
// the columns by name. Chart page controls do not exist until that page is entered, so tests that
// need them call enterChartPage() first.
class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Shows the window on the generated pictures alone, so the expected values do not depend on
    // other pictures on the machine.
    void init() { window = shownWindow(); }
    // Index 1 is the "1 Hit Chart" page. The page change is what makes the window build its bars,
    // skill buttons and StatusBar2; before it, control() on any of those ends the whole run
    // through qFatal.
    void enterChartPage() { control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1); }
    // Destroys the window before the next init(). Without this, the assignment there would build
    // the new window while the old one was still alive.
    void cleanup() { window.reset(); }

    void opensOnTheCharacterPageWithTheFirstPass() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Ferro Vanthir 3.8e Calc"));
        QCOMPARE(window->objectName(), QStringLiteral("Form1"));
        // A window of fixed size would report its own width as its maximum.
        QVERIFY(window->maximumWidth() > 744); // resizable
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        QCOMPARE(pages->count(), 4);
        QCOMPARE(pages->tabText(0), QStringLiteral("Character Stats"));
        QCOMPARE(pages->tabText(1), QStringLiteral("1 Hit Chart"));
        QCOMPARE(pages->tabText(2), QStringLiteral("Progression"));
        QCOMPARE(pages->tabText(3), QStringLiteral("Planner"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
        QCOMPARE(control<QComboBox>(*window, "ComboBox1")->currentText(), QStringLiteral("Philar"));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1"));
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("2"));
        QCOMPARE(shown(*window, "Edit5"), QStringLiteral("10"));
        QVERIFY(window->calc().worn(Worn::Helm)); // the show event ran the first pass
        QCOMPARE(window->calc().item(SlotId::Armor).Name, std::string("TShirt"));
        // Stops at the first difference and prints it. The chart part of the comparison is skipped
        // here, because StatusBar2 does not exist yet.
        QVERIFY(widgetsShowCore(*window));
        auto* status = control<ui::StatusPanels>(*window, "StatusBar1");
        QCOMPARE(status->panelCount(), 7);
        const int widths[] = {100, 80, 80, 80, 80, 80, 80};
        // The comparison above only proves that the panels match the calculator's hint; this loop
        // also pins them to being empty.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(status->panelWidth(i), widths[i]);
            QVERIFY(status->panelText(i).isEmpty());
        }
        // The chart page is built the first time it is entered.
        QVERIFY(!window->findChild<QWidget*>("StatusBar2"));
        // Uses findChild directly, since control() would abort the program on the very absence
        // that is expected here.
        QVERIFY(!window->findChild<QWidget*>("ProgressBar1"));
    }

    void theChartPageIsBuiltWhenFirstEntered() {
        enterChartPage();
        QCOMPARE(control<ui::StatusPanels>(*window, "StatusBar2")->panelWidth(0), 400);
        // Built on a page already on show, every part of it is shown all the same (bar, name,
        // skills, status bar), but the fourth skill Philar does not have.
        for (const char* name : {"ProgressBar1", "ProgressBar50", "Label1", "Label50", "Panel4",
                                 "RadioButton13", "RadioButton15", "StatusBar2"})
            QVERIFY2(control(*window, name)->isVisible(), name);
        // The button exists, or control() would have aborted; it is only hidden. isVisible() is
        // also false for a widget whose parent is hidden, so these checks hold only while the
        // chart is the current page.
        QVERIFY(!control(*window, "RadioButton16")->isVisible());
        QCOMPARE(control(*window, "TabSheet2")->findChildren<QProgressBar*>().size(), 50);
        // Leaving and entering again builds nothing more.
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(0);
        // A page rebuilt on this second entry would leave 100 bars and three status bars in the
        // window, not 50 and two.
        enterChartPage();
        // Counts over the whole window, while the count before covered TabSheet2 only; both being
        // 50 means no bar lies outside the chart page.
        QCOMPARE(window->findChildren<QProgressBar*>().size(), 50);
        QCOMPARE(window->findChildren<ui::StatusPanels*>().size(), 2);
    }

    // One row per control: name, geometry and text. An empty text means that the text is not
    // compared, not that the control must be empty.
    void everyControlStandsAtItsPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // The control's name doubles as the row's tag, so a failure report says which control is
        // out of place.
        const auto row = [](const char* name, int x, int y, int w, int h, const char* text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h)
                                << QString::fromLatin1(text);
        };
        row("ComboBox1", 8, 24, 113, 21, "Philar");
        row("Edit30", 152, 16, 49, 21, "1");
        row("Edit31", 232, 16, 57, 21, "2");
        row("Edit17", 232, 40, 57, 21, "0");
        const char* allocs[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
        const char* bases[] = {"Edit5", "Edit6", "Edit7", "Edit8"};
        const char* necklaces[] = {"Edit9", "Edit10", "Edit11", "Edit12"};
        const char* totals[] = {"Edit25", "Edit26", "Edit27", "Edit28"};
        // The four stat columns are 64 pixels apart: for c = 2, x is 64 + 128 = 192, which puts
        // Edit3, Edit7, Edit11 and Edit27 below one another.
        for (int c = 0; c < 4; ++c) {
            row(allocs[c], 64 + 64 * c, 80, 49, 21, "0");
            row(bases[c], 64 + 64 * c, 136, 49, 21, "10");
            row(necklaces[c], 64 + 64 * c, 184, 49, 21, "");
            row(totals[c], 64 + 64 * c, 344, 49, 21, "");
        }
        row("Edit15", 64, 368, 49, 21, "");
        row("Edit32", 320, 343, 49, 21, "");
        row("Edit33", 384, 343, 49, 21, "");
        row("Edit13", 448, 343, 49, 21, "");
        row("Edit14", 504, 343, 49, 21, "");
        row("Edit16", 320, 367, 49, 21, "");
        const char* buttons[] = {"Button1", "Button2", "Button3", "Button4",
                                 "Button5", "Button6", "Button7", "Button8"};
        // b / 2 picks the stat column and b % 2 the "+" or "-" in it. For b = 5 that is 64 + 128 +
        // 24 = 216 with "-", which is Button6. The step of 24 is one less than the width of 25, so
        // the two buttons of a pair share one pixel column.
        for (int b = 0; b < 8; ++b)
            row(buttons[b], 64 + 64 * (b / 2) + 24 * (b % 2), 104, 25, 25, b % 2 ? "-" : "+");
        row("Image2", 24, 72, 33, 41, "");
        row("Image1", 320, 8, 231, 315, "");
        row("Panel1", 64, 208, 241, 17, "");
        row("Panel2", 64, 240, 241, 17, "");
        row("Panel3", 64, 272, 241, 17, "");
        // geometry() is relative to the parent widget, so these small offsets are measured inside
        // whatever holds the button, not from the page's corner.
        row("RadioButton1", 16, 0, 25, 17, "");
        row("RadioButton8", 208, 0, 25, 17, "");
        row("CheckBox1", 72, 304, 55, 17, "Mora");
        row("CheckBox2", 128, 304, 60, 17, "Coura");
        row("CheckBox3", 192, 304, 60, 17, "Dex");
        row("CheckBox4", 256, 304, 60, 17, "Adren");
        row("Panel4", 0, 0, 257, 17, "");
        row("RadioButton13", 0, 0, 57, 17, "SS");
        row("RadioButton14", 64, 0, 57, 17, "PP");
        row("RadioButton15", 128, 0, 65, 17, "Wraith");
        row("RadioButton16", 200, 0, 57, 17, "NULL"); // hidden: Philar's chart has three skills
        // The first and last bar of each of the three columns stand for the rest. Bars 1 to 16 run
        // from y 32 to 392, that is 15 steps of 24; bars 17 to 33 and 34 to 50 start at 8 and take
        // 16 steps to the same 392.
        row("ProgressBar1", 56, 32, 150, 17, "");
        row("ProgressBar16", 56, 392, 150, 17, "");
        row("ProgressBar17", 296, 8, 150, 17, "");
        row("ProgressBar33", 296, 392, 150, 17, "");
        row("ProgressBar34", 536, 8, 150, 17, "");
        row("ProgressBar50", 536, 392, 150, 17, "");
    }

    void everyControlStandsAtItsPlace() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        enterChartPage(); // which builds it; the first page's controls stay where they are
        // findChild with QVERIFY fails just this row when a control is missing; control() would
        // end the run.
        auto* w = window->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        // qobject_cast gives null for other widget types, so panels, pictures and bars are checked
        // for geometry alone. The combo box matches neither cast; its text is checked in
        // opensOnTheCharacterPageWithTheFirstPass().
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && !text.isEmpty())
            QCOMPARE(edit->text(), text);
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !text.isEmpty())
            QCOMPARE(button->text(), text);
    }

    void fieldsAndGroupsStartAsDesigned() {
        // Needed by the radio button loop below, which uses each result unchecked: RadioButton13
        // to RadioButton16 exist only once the chart page is built.
        enterChartPage();
        for (const char* name : {"Edit9", "Edit10", "Edit11", "Edit12"})
            QVERIFY(!control(*window, name)->isEnabled());
        for (const char* name : {"Edit30", "Edit31", "Edit1", "Edit5", "Edit25", "Edit16"})
            QVERIFY(control(*window, name)->isEnabled());
        QStringList checked;
        for (int n = 1; n <= 16; ++n) {
            auto* radio = window->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
            if (radio->isChecked())
                checked << radio->objectName();
        }
        // One choice per group. Buttons 1 to 12 belong to the rings in fours: for 8, (8 - 1) / 4 +
        // 1 = ring 2 and (8 - 1) % 4 + 1 = its fourth stat. Button 13 is the chart's first skill.
        QCOMPARE(checked, (QStringList{"RadioButton1", "RadioButton8", "RadioButton12", "RadioButton13"}));
        for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"})
            QVERIFY(!control<QCheckBox>(*window, name)->isChecked());
        auto* combo = control<QComboBox>(*window, "ComboBox1");
        QVERIFY(combo->isEditable());
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Compares order as well as content, so adding or moving a character in the list means
        // changing this line.
        QCOMPARE(items, (QStringList{"Vuduz", "Canon", "Destino", "Jarexx", "Kitara", "Lavita", "Lunarena",
                                     "Philar", "Sadad"}));
        // Labels are found by their exact text anywhere in the window, so the spelling here has to
        // be the one on show.
        for (const char* text :
             {"Character", "LVL",    "BP",           "Power Pellets", "Base Stats", "Neckace", "Ring 1",
              "Ring 2",    "Ring 3", "Boosters",     "Total Stats",   "Weight",     "Attack",  "Defence",
              "HP",        "MP",     "Magic Attack", "Strength",      "Spirit",     "Power"}) {
            bool found = false;
            for (QLabel* label : window->findChildren<QLabel*>())
                found = found || label->text() == QLatin1String(text);
            QVERIFY2(found, text);
        }
    }

    void chartBarsAreSmoothAndNamed() {
        enterChartPage();
        const char* monsters[] = {"Ganster", "Hooligan", "Spy(1)"};
        for (int n = 1; n <= 50; ++n) {
            auto* bar = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar%1").arg(n));
            QVERIFY(bar);
            QCOMPARE(bar->minimum(), 0);
            // Bars are numbered from 1 but stored from 0, so ProgressBar50 takes its maximum from
            // bars[49].
            QCOMPARE(bar->maximum(), window->calc().chart().bars[size_t(n - 1)].maximum);
            // property() returns an invalid value for a name never set, which reads as false here
            // and as 0 for "step"; both checks therefore also prove that the property is there.
            QVERIFY(bar->property("smooth").toBool());
            QCOMPARE(bar->property("step").toInt(), 1);
            if (n <= 3)
                QCOMPARE(bar->accessibleName(), QString::fromLatin1(monsters[n - 1]));
        }
        // The loop compares the bars with the calculator's own table; these fixed numbers also
        // catch a change in that table.
        QCOMPARE(control<QProgressBar>(*window, "ProgressBar1")->maximum(), 800);
        QCOMPARE(control<QProgressBar>(*window, "ProgressBar50")->maximum(), 818000);
        // Built as the page is entered, they show the chart at once: Philar's first hit, 47.
        QCOMPARE(control<QProgressBar>(*window, "ProgressBar1")->value(), 47);
        // The tooltip is the bar's value and maximum joined by a slash.
        QCOMPARE(control<QProgressBar>(*window, "ProgressBar1")->toolTip(), QStringLiteral("47/800"));
        // Only the bars were made smooth.
        QVERIFY(!control(*window, "RadioButton13")->property("smooth").isValid());
    }

    void mainMenuHoldsFileEditViewAndHelp() {
        const QList<QAction*> menus = window->menuBar()->actions();
        QCOMPARE(menus.size(), 4);
        QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Edit")); // its items: edit_menu_test.cpp
        QCOMPARE(menus[2]->text(), QStringLiteral("&View")); // zoom_test.cpp
        QCOMPARE(menus[3]->text(), QStringLiteral("&Help"));
        QStringList file;
        // Separators are written as "-" so that their position is compared too.
        for (QAction* a : menus[0]->menu()->actions())
            file << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(file, (QStringList{"&Open", "Open &Recent", "&Save", "-", "E&xit"}));
        QCOMPARE(menus[3]->menu()->actions().size(), 1);
        QCOMPARE(menus[3]->menu()->actions()[0]->text(), QStringLiteral("A&bout"));
    }

    // PopupWeapon is left out because its item carries tag 1, not its position; it has a test of
    // its own below.
    void popupMenusHoldTheirItemsTagsAndDefault_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("captions");
        // The trailing space in the last caption is part of the expected text.
        const QStringList body{"Normal", "A-Vend", "C-Vend", "E-Vend", "Sigrium "};
        const QStringList rings{"Venus Ring", "Spirit Ring", "Eternity Ring", "Individuality Ring",
                                "Regen Ring"};
        QTest::newRow("necklace") << "PopupNecks"
                                  << QStringList{"Venus Necklace", "Spirit Necklace", "Eternity Necklace",
                                                 "Individuality Necklace", "Regen Necklace"};
        for (const char* ring : {"PopupRing1", "PopupRing2", "PopupRing3"})
            QTest::newRow(ring) << ring << rings;
        for (const char* menu : {"PopupHelm", "PopupPants", "PopupArmor", "PopupBoots", "PopupShield",
                                 "PopupGloves", "PopupBelt"})
            QTest::newRow(menu) << menu << body;
    }

    void popupMenusHoldTheirItemsTagsAndDefault() {
        QFETCH(QString, menu);
        QFETCH(QStringList, captions);
        QMenu* popup = window->popupMenu(menu.toStdString());
        QVERIFY(popup);
        QStringList texts;
        for (int i = 0; i < popup->actions().size(); ++i) {
            texts << popup->actions()[i]->text();
            // An item's tag is its position: "Eternity Necklace", third in its menu, carries 2.
            QCOMPARE(popup->actions()[i]->data().toInt(), i);
        }
        // Has to come before the default action check: a failed QCOMPARE leaves the test, so
        // constFirst() is never called on an empty menu.
        QCOMPARE(texts, captions);
        QCOMPARE(popup->defaultAction(), popup->actions().constFirst());
    }

    void weaponMenuOpensWithNormalAndNoMenuIsAttached() {
        QMenu* weapons = window->popupMenu("PopupWeapon");
        QVERIFY(weapons);
        QCOMPARE(weapons->actions().size(), 1);
        QCOMPARE(weapons->actions()[0]->text(), QStringLiteral("Normal"));
        // Tags start at 1 here, unlike the 0 of the other pop-up menus.
        QCOMPARE(weapons->actions()[0]->data().toInt(), 1);
        QCOMPARE(weapons->defaultAction(), weapons->actions()[0]);
        QVERIFY(!control<ui::PaperDollView>(*window, "Image1")->attachedMenu());
    }

    void fileDialogsOfferCharacterFiles() {
        QVERIFY(!window->findChild<QFileDialog*>()); // built when first wanted
        // Called for their effect: each makes its dialog exist as a child of the window, where
        // control() can find it by name.
        window->files().openDialog();
        window->files().saveDialog();
        for (const char* name : {"OpenDialog1", "SaveDialog1"}) {
            auto* dialog = control<QFileDialog>(*window, name);
            QCOMPARE(dialog->nameFilters(), (QStringList{"Vanthir Stat Calc (*.vth)", "All Files (*)"}));
            // Qt appends this suffix to a name typed without one, so "mage" becomes "mage.vth".
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("vth"));
            QCOMPARE(dialog->directory().absolutePath(), QDir::current().absolutePath());
            // AnyFile accepts a name whether or not the file exists, for the open dialog too.
            QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        }
        QCOMPARE(control<QFileDialog>(*window, "OpenDialog1")->acceptMode(), QFileDialog::AcceptOpen);
        auto* save = control<QFileDialog>(*window, "SaveDialog1");
        QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
        // With this option off, Qt asks before an existing file is replaced.
        QVERIFY(!save->testOption(QFileDialog::DontConfirmOverwrite));
    }

    void everyControlHasASpokenName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        // A sample of each naming pattern. Odd buttons add and even ones remove: Button6 is in
        // pair (6 - 1) / 2 = 2 counted from 0, the third stat, Dex.
        const char* pairs[][2] = {{"ComboBox1", "Character"},
                                  {"Edit30", "Level"},
                                  {"Edit31", "Bonus points left"},
                                  {"Edit17", "Power pellets"},
                                  {"Edit1", "Strength points"},
                                  {"Edit4", "Power points"},
                                  {"Button1", "Add Strength point"},
                                  {"Button2", "Remove Strength point"},
                                  {"Button3", "Add Spirit point"},
                                  {"Button6", "Remove Dex point"},
                                  {"Button8", "Remove Power point"},
                                  {"Edit5", "Base Strength"},
                                  {"Edit8", "Base Power"},
                                  {"Edit9", "Necklace Strength"},
                                  {"Edit12", "Necklace Power"},
                                  {"Edit25", "Total Strength"},
                                  {"Edit27", "Total Dex"},
                                  {"Edit32", "Attack"},
                                  {"Edit33", "Defence"},
                                  {"Edit13", "HP"},
                                  {"Edit14", "MP"},
                                  {"Edit15", "Weight"},
                                  {"Edit16", "Magic Attack"},
                                  {"RadioButton1", "Ring 1 Strength"},
                                  {"RadioButton6", "Ring 2 Spirit"},
                                  {"RadioButton11", "Ring 3 Dex"},
                                  {"RadioButton12", "Ring 3 Power"},
                                  {"Image2", "Reset points"},
                                  {"Image1", "Paper doll"},
                                  {"ProgressBar50", "Wyvern"},
                                  {"ProgressBar21", "Andriod"},
                                  {"CheckBox1", "Mora booster"},
                                  {"CheckBox3", "Dex booster"}};
        for (const auto& p : pairs)
            QTest::newRow(p[0]) << QString::fromLatin1(p[0]) << QString::fromLatin1(p[1]);
    }

    void everyControlHasASpokenName() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        enterChartPage(); // which builds it
        QWidget* w = window->findChild<QWidget*>(name);
        QVERIFY(w);
        // accessibleName() returns only what was set explicitly, not the caption: CheckBox1 shows
        // "Mora" but must be spoken as "Mora booster".
        QCOMPARE(w->accessibleName(), spoken);
    }

    void tabMovesTopToBottomLeftToRight() {
        const QStringList expected{
            "ComboBox1",     "Edit30",        "Edit31",        "Edit17",       "Image2",       "Edit1",
            "Edit2",         "Edit3",         "Edit4",         "Button1",      "Button2",      "Button3",
            "Button4",       "Button5",       "Button6",       "Button7",      "Button8",      "Edit5",
            "Edit6",         "Edit7",         "Edit8",         "RadioButton1", "RadioButton2", "RadioButton3",
            "RadioButton4",  "RadioButton5",  "RadioButton6",  "RadioButton7", "RadioButton8", "RadioButton9",
            "RadioButton10", "RadioButton11", "RadioButton12", "CheckBox1",    "CheckBox2",    "CheckBox3",
            "CheckBox4",     "Image1",        "Edit25",        "Edit26",       "Edit27",       "Edit28",
            "Edit32",        "Edit33",        "Edit13",        "Edit14",       "Edit15",       "Edit16"};
        QStringList order;
        // The focus chain is a ring, so the walk may start at any member; starting at the first
        // expected name makes the two lists line up.
        QWidget* start = control(*window, "ComboBox1");
        QWidget* w = start;
        do {
            // Passes over disabled widgets, those Tab cannot reach and those not in the list, such
            // as the tab widget. The test thus fixes the order of the listed controls among
            // themselves, not what lies between them.
            if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && expected.contains(w->objectName()))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start && order.size() < expected.size());
        QCOMPARE(order, expected);
    }

private:
    std::unique_ptr<TForm1> window;
};

// Supplies main(), which creates the application object before any window is built. The moc
// include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
