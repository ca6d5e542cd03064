// SPDX-License-Identifier: GPL-3.0-or-later
// The Planner page as a player meets it: "Keep the points already placed" is the goal's keep, the
// "then" objectives are rows of pickers that the goal text follows, the answer reads in the
// Character Stats page's words with its thousands grouped, the rings it changes and the points it
// leaves are said in sentences, and all of it is text a screen reader reads, reached by Tab, and
// the same after a zoom and back.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>

#include "ui/planner_page.h"
#include "ui/zoom/window_zoom.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// A search in the test build (sanitizers, no optimisation) takes longer than in the program; this
// only bounds a wait that should never end on it.
constexpr int kPatience = 120000;

ui::PlannerPage* enterPlanner(TForm1& window) {
    control<QTabWidget>(window, "PageControl1")->setCurrentIndex(3);
    return window.findChild<ui::PlannerPage*>();
}

// Find pressed, as a player does; true once the page shows what came of it.
[[nodiscard]] bool pressFind(ui::PlannerPage* page) {
    QSignalSpy shown(page, &ui::PlannerPage::outcomeShown);
    click(*page, "PlannerFind");
    return QTest::qWaitFor([&] { return !shown.isEmpty(); }, kPatience);
}

[[nodiscard]] bool findByKeyboard(ui::PlannerPage* page, const QString& goal) {
    auto* field = control<QLineEdit>(*page, "PlannerGoal");
    field->setFocus();
    retype(field, goal);
    QSignalSpy shown(page, &ui::PlannerPage::outcomeShown);
    QTest::keyClick(field, Qt::Key_Return);
    return QTest::qWaitFor([&] { return !shown.isEmpty(); }, kPatience);
}

// The answer's table as the player reads it: the row named so, its cells left to right.
QStringList rowOf(const QWidget& page, const QString& name) {
    auto* table = control<QTableWidget>(page, "PlannerFigures");
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == name)
            return {table->item(r, 1)->text(), table->item(r, 2)->text(), table->item(r, 3)->text()};
    return {};
}

QStringList rowNames(const QWidget& page) {
    auto* table = control<QTableWidget>(page, "PlannerFigures");
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->item(r, 0)->text();
    return names;
}

QStringList listed(const QWidget& page) {
    auto* list = control<QListWidget>(page, "PlannerConstraints");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// What the "then" rows show, "max HP" each, for the rows on show.
QStringList thenShown(const QWidget& page) {
    QStringList rows;
    for (int r = 1; r <= 3; ++r) {
        const QByteArray n = QByteArray::number(r);
        auto* kind = control<QComboBox>(page, "PlannerThenKind" + n);
        if (kind->isVisible())
            rows << kind->currentText() + " " +
                        control<QComboBox>(page, "PlannerThenTarget" + n)->currentText();
    }
    return rows;
}

// The words a screen reader gets from a widget: its text as a text, not its name.
QString readText(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face || !face->textInterface())
        return QStringLiteral("(no text)");
    return face->textInterface()->text(0, face->textInterface()->characterCount());
}

QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

class PlannerAnswerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = shownWindow(); }
    void cleanup() { window.reset(); }

    // The box is on when the page opens, and Space on it takes keep out of the goal and puts it
    // back (last, after the constraints); a goal typed with or without keep sets it. The
    // constraint list holds the other constraints, and Remove takes the one chosen.
    void theKeepBoxIsTheGoalsKeep() {
        ui::PlannerPage* page = enterPlanner(*window);
        auto* keep = control<QCheckBox>(*page, "PlannerKeep");
        auto* goal = control<QLineEdit>(*page, "PlannerGoal");
        QCOMPARE(keep->text(), QStringLiteral("Keep the points a&lready placed"));
        QVERIFY(keep->isChecked());
        QCOMPARE(goal->text(), QStringLiteral("max BonusPointsLeft, keep"));
        QCOMPARE(listed(*page), QStringList());

        QApplication::setActiveWindow(window.get());
        keep->setFocus();
        QTest::keyClick(keep, Qt::Key_Space);
        QVERIFY(!keep->isChecked());
        QCOMPARE(goal->text(), QStringLiteral("max BonusPointsLeft"));
        QTest::keyClick(keep, Qt::Key_Space);
        QCOMPARE(goal->text(), QStringLiteral("max BonusPointsLeft, keep"));

        const struct {
            const char* typed;
            bool kept;
            QStringList listed;
        } typed[] = {
            {"max HP, keep, MP>=5", true, {"MP>=5"}},
            {"max HP, MP>=5", false, {"MP>=5"}},
            {"Max HP, KEEP", true, {}},
            {"max HP,keep,HP>=1,kill Yeti with GW", true, {"HP>=1", "kill Yeti with GW"}},
            {"max HP", false, {}},
        };
        for (const auto& t : typed) {
            retype(goal, QString::fromLatin1(t.typed));
            QCOMPARE(keep->isChecked(), t.kept);
            QCOMPARE(listed(*page), t.listed);
        }

        retype(goal, QStringLiteral("max HP, keep, MP>=5, HP>=2"));
        control<QListWidget>(*page, "PlannerConstraints")->setCurrentRow(1);
        click(*page, "PlannerRemove");
        QCOMPARE(goal->text(), QStringLiteral("max HP, MP>=5, keep"));
        QVERIFY(keep->isChecked());

        // While the text reads as no goal, the box changes nothing and says what is wrong.
        retype(goal, QStringLiteral("max Mana, keep"));
        QTest::keyClick(keep, Qt::Key_Space);
        QCOMPARE(goal->text(), QStringLiteral("max Mana, keep"));
        QVERIFY(keep->isChecked());
        QVERIFY2(page->statusText().startsWith(QStringLiteral("'Mana' is not a figure")),
                 qPrintable(page->statusText()));
    }

    // Level-10 Philar with 5 points in Spirit and 15 left: with keep the most Total Dex leaves the
    // 5 in Spirit and puts the 15 in Dex (10 Total Dex each, 20 at none); without, all 20 go to Dex.
    void keepHoldsThePointsAlreadyPlaced() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        retype(control<QLineEdit>(*window, "Edit2"), "5");
        ui::PlannerPage* page = enterPlanner(*window);
        auto* target = control<QComboBox>(*page, "PlannerTarget");
        target->setCurrentIndex(target->findText(QStringLiteral("TotalDex")));
        QCOMPARE(page->goalText(), QStringLiteral("max TotalDex, keep"));
        QVERIFY(pressFind(page));
        QCOMPARE(rowOf(*page, QStringLiteral("Spirit points")), (QStringList{"5", "5", "0"}));
        QCOMPARE(rowOf(*page, QStringLiteral("Dex points")), (QStringList{"0", "15", "+15"}));
        QCOMPARE(rowOf(*page, QStringLiteral("Total Dex")), (QStringList{"20", "170", "+150"}));

        QTest::keyClick(control<QCheckBox>(*page, "PlannerKeep"), Qt::Key_Space);
        QCOMPARE(page->goalText(), QStringLiteral("max TotalDex"));
        QVERIFY(pressFind(page));
        QCOMPARE(rowOf(*page, QStringLiteral("Spirit points")), (QStringList{"5", "0", "-5"}));
        QCOMPARE(rowOf(*page, QStringLiteral("Dex points")), (QStringList{"0", "20", "+20"}));
        QCOMPARE(rowOf(*page, QStringLiteral("Total Dex")), (QStringList{"20", "220", "+200"}));
    }

    // "Add then" adds a row that asks for the most HP, and the keys go on in it; a row's pickers
    // and its Remove write the goal, once for each change; at three rows Add is grey.
    void thenRowsWriteTheGoal() {
        ui::PlannerPage* page = enterPlanner(*window);
        auto* goal = control<QLineEdit>(*page, "PlannerGoal");
        auto* add = control<QPushButton>(*page, "PlannerAddThen");
        QSignalSpy written(goal, &QLineEdit::textChanged);
        QApplication::setActiveWindow(window.get());
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Space);
        QCOMPARE(goal->text(), QStringLiteral("max BonusPointsLeft then max HP, keep"));
        QCOMPARE(written.size(), 1);
        QCOMPARE(focusName(), QStringLiteral("PlannerThenKind1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(goal->text(), QStringLiteral("max BonusPointsLeft then min HP, keep"));
        QCOMPARE(written.size(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("PlannerThenTarget1"));
        auto* target1 = control<QComboBox>(*page, "PlannerThenTarget1");
        target1->setCurrentIndex(target1->findText(QStringLiteral("kills GW")));
        QCOMPARE(goal->text(), QStringLiteral("max BonusPointsLeft then min kills GW, keep"));
        QCOMPARE(written.size(), 3);

        click(*page, "PlannerAddThen");
        click(*page, "PlannerAddThen");
        QCOMPARE(goal->text(),
                 QStringLiteral("max BonusPointsLeft then min kills GW then max HP then max HP, keep"));
        QCOMPARE(thenShown(*page), (QStringList{"min kills GW", "max HP", "max HP"}));
        QVERIFY(!add->isEnabled());

        written.clear();
        click(*page, "PlannerThenRemove1");
        QCOMPARE(goal->text(), QStringLiteral("max BonusPointsLeft then max HP then max HP, keep"));
        QCOMPARE(written.size(), 1);
        QCOMPARE(thenShown(*page), (QStringList{"max HP", "max HP"}));
        QVERIFY(add->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("PlannerThenRemove1")); // the row that moved up

        // The first objective's pickers keep the rows after it.
        auto* target = control<QComboBox>(*page, "PlannerTarget");
        target->setCurrentIndex(target->findText(QStringLiteral("MP")));
        QCOMPARE(goal->text(), QStringLiteral("max MP then max HP then max HP, keep"));
    }

    // A goal made with the pickers alone: level-10 Philar's most Total Dex with at most 5 Dex points
    // leaves 15 points that place nothing better, and "then max TotalPow" gives them to Power
    // (10 Total Power each).
    void aThenRowSettlesTheFirstObjectivesTies() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        auto* target = control<QComboBox>(*page, "PlannerTarget");
        target->setCurrentIndex(target->findText(QStringLiteral("TotalDex")));
        auto* term = control<QComboBox>(*page, "PlannerBoundTerm");
        term->setCurrentIndex(term->findText(QStringLiteral("AllocDex")));
        control<QComboBox>(*page, "PlannerBoundKind")->setCurrentIndex(1); // <=
        auto* bound = control<QLineEdit>(*page, "PlannerBound");
        bound->setFocus();
        QTest::keyClicks(bound, QStringLiteral("5"));
        QTest::keyClick(bound, Qt::Key_Return);
        QVERIFY(pressFind(page));
        QCOMPARE(rowOf(*page, QStringLiteral("Power points")), (QStringList{"0", "0", "0"}));
        QCOMPARE(rowOf(*page, QStringLiteral("Bonus points left")), (QStringList{"20", "15", "-5"}));

        click(*page, "PlannerAddThen");
        auto* then = control<QComboBox>(*page, "PlannerThenTarget1");
        then->setCurrentIndex(then->findText(QStringLiteral("TotalPow")));
        QCOMPARE(page->goalText(), QStringLiteral("max TotalDex then max TotalPow, AllocDex<=5, keep"));
        QVERIFY(pressFind(page));
        QCOMPARE(rowOf(*page, QStringLiteral("Dex points")), (QStringList{"0", "5", "+5"}));
        QCOMPARE(rowOf(*page, QStringLiteral("Power points")), (QStringList{"0", "15", "+15"}));
        QCOMPARE(rowOf(*page, QStringLiteral("Total Power")), (QStringList{"10", "160", "+150"}));
        QCOMPARE(rowOf(*page, QStringLiteral("Bonus points left")), (QStringList{"20", "0", "-20"}));
        QVERIFY(!control<QLabel>(*page, "PlannerExplanation")->text().contains(QStringLiteral("unspent")));
    }

    // A goal typed sets the rows: as many as it has objectives after the first, at most three.
    void aTypedGoalSetsTheThenRows_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("canAdd");
        QTest::newRow("none") << "max MP"
                              << "max MP" << QStringList() << true;
        QTest::newRow("two") << "max MP then min Weight then max kills GW, HP>=5"
                             << "max MP" << QStringList{"min Weight", "max kills GW"} << true;
        QTest::newRow("three, as typed on a phone")
            << "Max Attack Then Max HP then min magic attack THEN max damage gw"
            << "max Attack" << QStringList{"max HP", "min MagicAttack", "max damage GW"} << false;
        QTest::newRow("after the lowest level") << "min Level then max HP, kill Wyvern with GoD"
                                                << "min Level " << QStringList{"max HP"} << true;
    }
    void aTypedGoalSetsTheThenRows() {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(QStringList, rows);
        QFETCH(bool, canAdd);
        ui::PlannerPage* page = enterPlanner(*window);
        retype(control<QLineEdit>(*page, "PlannerGoal"), QStringLiteral("max HP then max MP then max HP"));
        retype(control<QLineEdit>(*page, "PlannerGoal"), typed);
        auto* target = control<QComboBox>(*page, "PlannerTarget");
        QCOMPARE(control<QComboBox>(*page, "PlannerObjective")->currentText() + " " +
                     (target->isEnabled() ? target->currentText() : QString()),
                 first);
        QCOMPARE(thenShown(*page), rows);
        QCOMPARE(control<QPushButton>(*page, "PlannerAddThen")->isEnabled(), canAdd);
        QCOMPARE(page->goalText(), typed); // reading a goal never rewrites it
    }

    // The table names each figure as the Character Stats page does, groups thousands with commas,
    // and names a ring's new choice with the one it replaces; the sentences beside it say which
    // rings change and why points are left. Bare Philar wears no rings, so each free ring takes the
    // first choice, Strength: rings 2 and 3 held Power. Bare level-600 Kitara has 1,206 points
    // (600 x 2 + 600 / 100); her first ring is free, and Spirit on it spares Spirit points.
    void theAnswerReadsInTheGamesWords_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QList<QStringList>>("rows"); // name, now, planned, change
        QTest::addColumn<QString>("sentences");
        const QStringList ring1{"Ring 1", "Strength", "Strength", "unchanged"};
        const QStringList ring2{"Ring 2", "Power", "Strength", "Strength (was Power)"};
        const QStringList ring3{"Ring 3", "Power", "Strength", "Strength (was Power)"};
        const QString ringsSaid =
            QStringLiteral("Ring 2: Strength (was Power).\nRing 3: Strength (was Power).");
        const QString noBetter = QStringLiteral(
            " left unspent: no allocation that places more of them does better for the goal, and of "
            "allocations that do as well the planner takes the one that places the fewest.");
        QTest::newRow("the rings' choices") << "Philar"
                                            << "10"
                                            << "max MP, HP>=60"
                                            << QList<QStringList>{{"Spirit points", "0", "16", "+16"},
                                                                  {"Power points", "0", "4", "+4"},
                                                                  ring1,
                                                                  ring2,
                                                                  ring3,
                                                                  {"Bonus points left", "20", "0", "-20"},
                                                                  {"HP", "50", "62", "+12"},
                                                                  {"MP", "50", "753", "+703"}}
                                            << ringsSaid + "\nHP at least 60: HP 62, 2 to spare.";
        QTest::newRow("points left unspent") << "Philar"
                                             << "10"
                                             << "max TotalDex, AllocDex<=5"
                                             << QList<QStringList>{{"Dex points", "0", "5", "+5"},
                                                                   {"Bonus points left", "20", "15", "-5"},
                                                                   {"Total Dex", "20", "70", "+50"}}
                                             << ringsSaid + "\n15 bonus points are" + noBetter +
                                                    "\nDex points at most 5: Dex points 5, nothing to spare.";
        QTest::newRow("one point left")
            << "Philar"
            << "10"
            << "max TotalDex, AllocDex<=19" << QList<QStringList>{{"Bonus points left", "20", "1", "-19"}}
            << ringsSaid + "\n1 bonus point is" + noBetter +
                   "\nDex points at most 19: Dex points 19, nothing to spare.";
        QTest::newRow("thousands") << "Kitara"
                                   << "600"
                                   << "min BonusPointsLeft"
                                   << QList<QStringList>{{"Power points", "0", "1,206", "+1,206"},
                                                         {"Bonus points left", "1,206", "0", "-1,206"},
                                                         {"HP", QString(), "1,281,638", QString()}}
                                   << QString();
        QTest::newRow("as many left as the goal can")
            << "Kitara"
            << "600"
            << "max BonusPointsLeft, kill Mutant with GW, keep"
            << QList<QStringList>{{"Spirit points", "0", "31", "+31"},
                                  {"Ring 1", "Strength", "Spirit", "Spirit (was Strength)"},
                                  {"Bonus points left", "1,206", "1,175", "-31"},
                                  {"Magic Attack", QString(), "33,750", QString()}}
            << QStringLiteral(
                   "Ring 1: Spirit (was Strength).\n1,175 bonus points are left unspent: the goal "
                   "asks for as many unspent as "
                   "the rest of it allows.\none-hit Mutant with GW: GW damage 15,052, 52 to spare.");
    }
    void theAnswerReadsInTheGamesWords() {
        QFETCH(QString, character);
        QFETCH(QString, level);
        QFETCH(QString, goal);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, sentences);
        auto* characters = control<QComboBox>(*window, "ComboBox1");
        characters->setCurrentIndex(characters->findText(character));
        retype(control<QLineEdit>(*window, "Edit30"), level);
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, goal));
        for (const QStringList& row : rows) {
            const QStringList shown = rowOf(*page, row[0]);
            QVERIFY2(!shown.isEmpty(), qPrintable(row[0] + " in " + rowNames(*page).join(", ")));
            for (int c = 1; c < 4; ++c)
                if (!row[c].isNull())
                    QCOMPARE(shown[c - 1], row[c]);
        }
        // No row goes by the sheet's own spelling of a figure.
        for (const char* internal : {"AllocStr", "AllocSpr", "AllocDex", "AllocPow", "TotalStr", "TotalSpr",
                                     "TotalDex", "TotalPow", "BonusPointsLeft", "MagicAttack"})
            QVERIFY2(!rowNames(*page).contains(QString::fromLatin1(internal)), internal);
        auto* explained = control<QLabel>(*page, "PlannerExplanation");
        QCOMPARE(explained->isVisible(), !sentences.isEmpty());
        QCOMPARE(explained->text(), sentences);
    }

    // Beside an answer, how much each constraint has to spare, the points placed that keep holds
    // (level-10 Philar with 5 Spirit points), and a skill the character's chart has no button for
    // (Destino has no GoD).
    void theReasonsOfAnAnswer_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("spirit");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("margins and keep")
            << "Philar"
            << "5"
            << "max TotalDex, HP>=50, Weight<=8, keep"
            << QStringList{"HP at least 50: HP 50, nothing to spare.",
                           "Weight at most 8: Weight 5, 3 to spare.",
                           "The points already placed are kept: Spirit points 5 (5 placed)."};
        QTest::newRow("a skill not on the chart")
            << "Destino"
            << "0"
            << "max damage GoD" << QStringList{"Not on this character's chart: GoD."};
    }
    void theReasonsOfAnAnswer() {
        QFETCH(QString, character);
        QFETCH(QString, spirit);
        QFETCH(QString, goal);
        QFETCH(QStringList, said);
        auto* characters = control<QComboBox>(*window, "ComboBox1");
        characters->setCurrentIndex(characters->findText(character));
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        retype(control<QLineEdit>(*window, "Edit2"), spirit);
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, goal));
        const QStringList lines =
            control<QLabel>(*page, "PlannerExplanation")->text().split(QLatin1Char('\n'));
        for (const QString& line : said)
            QVERIFY2(lines.contains(line), qPrintable(lines.join(" | ")));
    }

    // With no answer, beside the constraint's best its needed figure, the constraints whose dropping
    // lets the rest be met, the level and the pellets that would do. Level-10 Philar has 20 points;
    // Total Dex and Total Power are 20 and 10 and each point adds 10. 230 Total Dex needs 21 Dex
    // points: level 11 has 22 points, one pellet gives 2 more. 130 of each needs 11 and 12: 23
    // points, from level 12 (24), or 2 more pellets.
    void theReasonsOfANo_data() {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("said");
        QTest::newRow("one out of reach") << "max MP, TotalDex>=230"
                                          << "Each constraint alone:\n"
                                             "TotalDex>=230: Total Dex 220 at best, needs 230.\n"
                                             "Drop \"TotalDex>=230\" and the rest can be met.\n"
                                             "The goal can be met from level 11.\n"
                                             "It can be met with 1 more power pellet.";
        QTest::newRow("two together") << "max MP, TotalDex>=130, TotalPow>=130"
                                      << "Each constraint alone:\n"
                                         "TotalDex>=130: Total Dex 220 at best, needs 130.\n"
                                         "TotalPow>=130: Total Power 210 at best, needs 130.\n"
                                         "Drop \"TotalDex>=130\" and the rest can be met.\n"
                                         "Drop \"TotalPow>=130\" and the rest can be met.\n"
                                         "The goal can be met from level 12.\n"
                                         "It can be met with 2 more power pellets.";
    }
    void theReasonsOfANo() {
        QFETCH(QString, goal);
        QFETCH(QString, said);
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, goal));
        QCOMPARE(page->statusText(), QStringLiteral("No allocation meets the goal."));
        auto* why = control<QLabel>(*page, "PlannerNewKills");
        QVERIFY(why->isVisible());
        QCOMPARE(why->text(), said);
        QCOMPARE(readText(why), said);
        QCOMPARE(QAccessible::queryAccessibleInterface(why)->text(QAccessible::Name),
                 QStringLiteral("Why no allocation meets the goal"));
        QVERIFY(!control<QLabel>(*page, "PlannerExplanation")->isVisible());
        const QString folder = qEnvironmentVariable("VSC_SCREENSHOTS");
        QApplication::processEvents();
        if (!folder.isEmpty())
            page->grab().save(folder + "/planner-no-" +
                              QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".png");
    }

    // "Where does my next point go": the first objective with 1, 10 and 100 more points in each
    // attribute, whatever the points left. Level-10 Philar's Total Dex is 20, 10 more a Dex point.
    void theNextPointsTable() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max TotalDex")));
        QCOMPARE(control<QLabel>(*page, "PlannerNextPointsCaption")->text(),
                 QStringLiteral("Where more points would take Total Dex (now 20):"));
        auto* table = control<QTableWidget>(*page, "PlannerNextPoints");
        QVERIFY(table->isVisible());
        QStringList heads;
        for (int c = 0; c < table->columnCount(); ++c)
            heads << table->horizontalHeaderItem(c)->text();
        QCOMPARE(heads, (QStringList{"+1", "+10", "+100"}));
        const struct {
            const char* attribute;
            QStringList values;
        } rows[] = {
            {"Strength", {"20", "20", "20"}},
            {"Spirit", {"20", "20", "20"}},
            {"Dex", {"30", "120", "1,020"}},
            {"Power", {"20", "20", "20"}},
        };
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(table->verticalHeaderItem(r)->text(), QString::fromLatin1(rows[r].attribute));
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(table->item(r, c)->text(), rows[r].values[c]);
                QCOMPARE(cells->cellAt(r, c)->text(QAccessible::Name), rows[r].values[c]);
                // In view, none cut off.
                QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(r, c))));
            }
        }

        // The lowest level has no next points.
        QVERIFY(findByKeyboard(page, QStringLiteral("min Level, TotalDex>=30")));
        QVERIFY(!table->isVisible());
    }

    // The kills of the skill the goal names are a row of their own, in words.
    void theKillsRowIsNamedInWords() {
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max kills Wraith")));
        QVERIFY2(rowNames(*page).contains(QStringLiteral("Monsters one-hit with Wraith")),
                 qPrintable(rowNames(*page).join(", ")));
        QVERIFY(!rowNames(*page).contains(QStringLiteral("kills Wraith")));
    }

    // A screen reader reads the answer's words as text (the label's name alone says only what the
    // text is), the table's cells as they are shown, and the keep box as a box that is checked.
    void theAnswerIsTextToAScreenReader() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max TotalDex, AllocDex<=5")));
        const struct {
            const char* name;
            const char* spoken;
            QString starts;
        } texts[] = {
            {"PlannerStatus", "Planner's answer",
             QStringLiteral("Best for max TotalDex, AllocDex<=5: Str 0, Spr 0, Dex 5, Pow 0, ")},
            {"PlannerExplanation", "What the answer changes",
             QStringLiteral("Ring 2: Strength (was Power).\n")},
            {"PlannerNewKills", "Monsters newly one-hit", QString()},
        };
        for (const auto& t : texts) {
            auto* label = control<QLabel>(*page, t.name);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(t.spoken));
            QCOMPARE(face->role(), QAccessible::StaticText);
            QVERIFY(face->state().readOnly);
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(readText(label), label->text());
            QCOMPARE(face->text(QAccessible::Value), label->text());
            QVERIFY2(label->text().startsWith(t.starts), qPrintable(label->text()));
        }
        QVERIFY(
            readText(control<QLabel>(*page, "PlannerExplanation"))
                .contains(QStringLiteral("15 bonus points are left unspent: no allocation that places more "
                                         "of them does better for the goal, and of allocations that do as "
                                         "well the planner takes the one that places the fewest.")));
        // Part of the words, as a reader asks for a line at a time.
        QAccessibleTextInterface* words =
            QAccessible::queryAccessibleInterface(control<QLabel>(*page, "PlannerExplanation"))
                ->textInterface();
        QCOMPARE(words->text(0, 6), QStringLiteral("Ring 2"));
        QCOMPARE(words->text(-5, 4), QStringLiteral("Ring"));

        auto* table = control<QTableWidget>(*page, "PlannerFigures");
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
        QVERIFY(cells);
        const int row = int(rowNames(*page).indexOf(QStringLiteral("Total Dex")));
        QVERIFY(row >= 0);
        QCOMPARE(cells->cellAt(row, 0)->text(QAccessible::Name), QStringLiteral("Total Dex"));
        QCOMPARE(cells->cellAt(row, 2)->text(QAccessible::Name), QStringLiteral("70"));
        QCOMPARE(cells->cellAt(row, 3)->text(QAccessible::Name), QStringLiteral("+50"));

        auto* keep = control<QCheckBox>(*page, "PlannerKeep");
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(keep);
        QCOMPARE(box->role(), QAccessible::CheckBox);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Keep the points already placed"));
        QVERIFY(!box->state().checked); // the goal typed has no keep
    }

    // Tab goes through the "then" rows between the first objective and "Add then", then to the
    // keep box; Shift+Tab comes back the same way. Every new control has a name.
    void theThenRowsAndKeepAreOnTheKeysWay() {
        ui::PlannerPage* page = enterPlanner(*window);
        retype(control<QLineEdit>(*page, "PlannerGoal"),
               QStringLiteral("max MP then min Weight then max HP"));
        const char* order[] = {"PlannerTarget",      "PlannerThenKind1", "PlannerThenTarget1",
                               "PlannerThenRemove1", "PlannerThenKind2", "PlannerThenTarget2",
                               "PlannerThenRemove2", "PlannerAddThen",   "PlannerKeep",
                               "PlannerConstraints"};
        const char* names[] = {"Objective's target",
                               "Then objective 1",
                               "Then objective 1's target",
                               "Remove then objective 1",
                               "Then objective 2",
                               "Then objective 2's target",
                               "Remove then objective 2",
                               "Add a then objective",
                               "Keep the points already placed",
                               "Constraints"};
        QApplication::setActiveWindow(window.get());
        control<QWidget>(*page, order[0])->setFocus();
        for (size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusName(), QString::fromLatin1(order[i]));
            QCOMPARE(QApplication::focusWidget()->accessibleName(), QString::fromLatin1(names[i]));
        }
        for (size_t i = std::size(order) - 1; i-- > 0;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(focusName(), QString::fromLatin1(order[i]));
        }
        // Alt with the underlined letters: the keep box (which it checks) and "Add then".
        QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("PlannerKeep"));
        QTRY_COMPARE(page->goalText(), QStringLiteral("max MP then min Weight then max HP, keep"));
        QTest::keyClick(window.get(), Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(page->goalText(),
                     QStringLiteral("max MP then min Weight then max HP then max HP, keep"));
    }

    // With "then" rows and the answer's sentences on show, the page at 200% has them twice as large,
    // and back at 100% it is the same picture as before. The pictures are written for a look when
    // VSC_SCREENSHOTS names a folder.
    void thenRowsAndSentencesFollowTheZoom() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(
            page, QStringLiteral("max TotalDex then max HP then min Weight, AllocDex<=5, keep")));
        control<QPushButton>(*page, "PlannerApply")->setFocus(); // out of the goal field's blinking cursor
        QTest::qWait(500);
        const QString folder = qEnvironmentVariable("VSC_SCREENSHOTS");
        if (!folder.isEmpty())
            page->grab().save(folder + QStringLiteral("/planner-then-100.png"));
        const QImage picture = page->grab().toImage();
        auto* kind = control<QComboBox>(*page, "PlannerThenKind2");
        auto* explained = control<QLabel>(*page, "PlannerExplanation");
        auto* keep = control<QCheckBox>(*page, "PlannerKeep");
        const int font = QFontInfo(kind->font()).pixelSize();
        QCOMPARE(QFontInfo(explained->font()).pixelSize(), font);
        QCOMPARE(QFontInfo(keep->font()).pixelSize(), font);

        window->zoom().set(200);
        QApplication::processEvents();
        for (QWidget* w : std::initializer_list<QWidget*>{kind, explained, keep})
            QCOMPARE(QFontInfo(w->font()).pixelSize(), font * 2);
        QVERIFY(kind->isVisible());
        QVERIFY(explained->isVisible());
        if (!folder.isEmpty())
            page->grab().save(folder + QStringLiteral("/planner-then-200.png"));
        window->zoom().set(100);
        QApplication::processEvents();
        QVERIFY(page->grab().toImage() == picture);
    }

private:
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(PlannerAnswerTest)
#include "planner_answer_test.moc"
