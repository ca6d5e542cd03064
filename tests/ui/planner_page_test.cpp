// SPDX-License-Identifier: GPL-3.0-or-later
// The "Planner" page: built the first time it is entered; Find shows the best allocation for the
// goal, as vanthir-sheet --optimize finds it; Apply types it in as one undo step; goals nobody
// meets and goals that cannot be read are told on the page; the pickers and the goal text follow
// each other; every control is named for assistive technology and reached by the keyboard; the
// page follows the zoom.
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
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

// The goal typed into the page's field and Return pressed, as a player does; true once the page
// shows what came of it.
[[nodiscard]] bool findByKeyboard(ui::PlannerPage* page, const QString& goal) {
    auto* field = control<QLineEdit>(*page, "PlannerGoal");
    field->setFocus();
    retype(field, goal);
    QSignalSpy shown(page, &ui::PlannerPage::outcomeShown);
    QTest::keyClick(field, Qt::Key_Return);
    return QTest::qWaitFor([&] { return !shown.isEmpty(); }, kPatience);
}

// The answer's table as the player reads it: each row's four cells by the row's first cell.
struct Row {
    QString now, planned, change;
    QColor changeColour;
};
Row rowOf(const QWidget& page, const QString& figure) {
    auto* table = control<QTableWidget>(page, "PlannerFigures");
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text() == figure)
            return {table->item(r, 1)->text(), table->item(r, 2)->text(), table->item(r, 3)->text(),
                    table->item(r, 3)->foreground().color()};
    qWarning("no row %s", qPrintable(figure));
    return {};
}

// Every column of the table is in view whole, none cut off at its right edge.
bool wholeTableShown(const QTableWidget* table) {
    int width = 0;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    if (table->viewport()->width() < width)
        qWarning("table %d max %d viewport %d columns %d", table->width(), table->maximumWidth(),
                 table->viewport()->width(), width);
    return table->viewport()->width() >= width;
}

// A goal whose search runs for minutes in this build at nearly 10,000 points (4,397 pellets): every
// level searched, 64 constraints each, and no level meets the last.
QString slowGoal() {
    QString goal = QStringLiteral("min Level");
    for (int i = 1; i <= 63; ++i)
        goal += QStringLiteral(", kills GW>=-%1").arg(i);
    return goal + QStringLiteral(", TotalPow>=1000000000");
}

// The goal typed and Return pressed, the search left running.
void startByKeyboard(ui::PlannerPage* page, const QString& goal) {
    auto* field = control<QLineEdit>(*page, "PlannerGoal");
    field->setFocus();
    retype(field, goal);
    QTest::keyClick(field, Qt::Key_Return);
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class PlannerPageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = shownWindow(); }
    void cleanup() { window.reset(); }

    void thePageFollowsProgressionAndIsBuiltOnFirstEntry() {
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        QCOMPARE(pages->count(), 4);
        QCOMPARE(pages->tabText(3), QStringLiteral("Planner"));
        QCOMPARE(pages->widget(3)->objectName(), QStringLiteral("TabSheet4"));
        pages->setCurrentIndex(1);
        pages->setCurrentIndex(2);
        QVERIFY(pages->widget(3)->children().isEmpty());
        QVERIFY(!window->findChild<ui::PlannerPage*>());

        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->parentWidget(), pages->widget(3));
        pages->setCurrentIndex(0);
        pages->setCurrentIndex(3);
        QCOMPARE(window->findChildren<ui::PlannerPage*>().size(), 1);
    }

    // Bare level-10 Philar, 20 points: HP reaches 60 with 4 in Power, the other 16 go to Spirit for
    // MP 753. The rings, worn by no one, change nothing: each takes the first choice, Str. The table shows
    // each figure now and planned under the Character Stats page's names; the differences are
    // signed and coloured.
    void findShowsTheBestAllocationAndTheFiguresItGives() {
        MessageRecorder messages;
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP, HP>=60")));
        QVERIFY2(page->statusText().contains(QStringLiteral(
                     "Str 0, Spr 16, Dex 0, Pow 4, Ring 1 Str, Ring 2 Str, Ring 3 Str; 0 bonus points left")),
                 qPrintable(page->statusText()));
        const struct {
            const char* figure;
            const char* now;
            const char* planned;
            const char* change;
        } expected[] = {
            {"Strength points", "0", "0", "0"},      {"Spirit points", "0", "16", "+16"},
            {"Dex points", "0", "0", "0"},           {"Power points", "0", "4", "+4"},
            {"Bonus points left", "20", "0", "-20"}, {"MP", nullptr, "753", nullptr},
        };
        for (const auto& e : expected) {
            const Row row = rowOf(*page, QString::fromLatin1(e.figure));
            if (e.now)
                QCOMPARE(row.now, QString::fromLatin1(e.now));
            QCOMPARE(row.planned, QString::fromLatin1(e.planned));
            if (e.change)
                QCOMPARE(row.change, QString::fromLatin1(e.change));
        }
        // Every difference is what was planned less what is now, gains green and losses red.
        auto* table = control<QTableWidget>(*page, "PlannerFigures");
        QVERIFY(table->isVisible());
        for (int r = 0; r < table->rowCount(); ++r) {
            const Row row = rowOf(*page, table->item(r, 0)->text());
            bool number = false;
            const auto plain = [](QString figure) { return figure.remove(QLatin1Char(',')).toLongLong(); };
            QString(row.planned).remove(QLatin1Char(',')).toLongLong(&number);
            if (!number) { // a ring's choice: kept, or the new one with the one it replaces
                QVERIFY2(row.now == row.planned ? row.change == QStringLiteral("unchanged")
                                                : row.change == row.planned + " (was " + row.now + ")",
                         qPrintable(row.change));
                continue;
            }
            const qint64 change = plain(row.planned) - plain(row.now);
            QCOMPARE(plain(row.change), change);
            QCOMPARE(row.change.startsWith(QLatin1Char('+')), change > 0);
            if (change != 0) {
                const QColor colour = row.changeColour;
                QVERIFY2(change > 0 ? colour.green() > colour.red() : colour.red() > colour.green(),
                         qPrintable(table->item(r, 0)->text()));
            }
        }
        QVERIFY(control<QPushButton>(*page, "PlannerApply")->isEnabled());
        QVERIFY(messages.messages.empty());
    }

    // The row of the figure the goal is about is in view at 100% without scrolling, in bold, the
    // others as they were.
    void theGoalsRowIsInView_data() {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("row");
        QTest::newRow("kills") << "max kills GW"
                               << "Monsters one-hit with GW";
        QTest::newRow("a figure") << "max MP"
                                  << "MP";
        QTest::newRow("the lowest level") << "min Level, MP>=40"
                                          << "Level";
    }
    void theGoalsRowIsInView() {
        QFETCH(QString, goal);
        QFETCH(QString, row);
        auto* character = control<QComboBox>(*window, "ComboBox1");
        character->setCurrentIndex(character->findText(QStringLiteral("Kitara")));
        retype(control<QLineEdit>(*window, "Edit30"), "600");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, goal));
        QApplication::processEvents();
        auto* table = control<QTableWidget>(*page, "PlannerFigures");
        QVERIFY(table->isVisible());
        QTableWidgetItem* found = nullptr;
        for (int r = 0; r < table->rowCount(); ++r) {
            QTableWidgetItem* item = table->item(r, 0);
            if (item->text() == row)
                found = item;
            else
                QVERIFY2(!item->font().bold(), qPrintable(item->text()));
        }
        QVERIFY(found);
        QVERIFY2(table->viewport()->rect().contains(table->visualItemRect(found)), qPrintable(row));
        QVERIFY(found->font().bold());
        window->zoom().set(200);
        QApplication::processEvents();
        QCOMPARE(QFontInfo(found->font()).pixelSize(), QFontInfo(table->font()).pixelSize());
        QVERIFY(found->font().bold());
        QVERIFY2(table->viewport()->rect().contains(table->visualItemRect(found)), qPrintable(row));
    }

    // Apply types the answer in as one step: the sheet vanthir-sheet --optimize leaves, and one
    // Undo gives back the sheet as it was.
    void applyIsOneStepThatLeavesTheSheetOptimizeLeaves() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        const SheetState before = window->calc().snapshot();
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP, HP>=60")));
        click(*page, "PlannerApply");
        QCOMPARE(shown(*window, "Edit2"), QStringLiteral("16")); // Spirit points
        QCOMPARE(shown(*window, "Edit4"), QStringLiteral("4"));  // Power points
        QVERIFY(!control<QPushButton>(*page, "PlannerApply")->isEnabled());
        QVERIFY(widgetsShowCore(*window));

        const QJsonObject sheet =
            runSheet(typedSteps("Level", "10") + QStringList{"--optimize", "max MP, HP>=60"});
        if (!sheet.isEmpty()) {
            const QJsonObject fields = sheet["fields"].toObject();
            for (const FieldInfo& f : fieldTable()) {
                const QString name = QString::fromLatin1(f.name.data(), qsizetype(f.name.size()));
                QCOMPARE(QString::fromLatin1(window->calc().text(f.id)), fields[name].toString());
            }
        }

        const SheetState after = window->calc().snapshot();
        control<QAction>(*window, "Undo1")->trigger();
        QVERIFY(window->calc().snapshot() == before);
        QVERIFY(widgetsShowCore(*window));
        control<QAction>(*window, "Redo1")->trigger();
        QVERIFY(window->calc().snapshot() == after);
    }

    // What the page says when there is no answer, in place of the table and without a message box.
    void goalsWithoutAnAnswerAreToldOnThePage_data() {
        QTest::addColumn<QString>("pellets");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("nobody meets it")
            << "0"
            << "max MP, HP>=100000000" << QStringList{"No allocation meets the goal"};
        QTest::newRow("an unknown figure") << "0"
                                           << "max Mana" << QStringList{"'Mana'"};
        QTest::newRow("an unknown monster") << "0"
                                            << "max MP, kill Dragon with GW" << QStringList{"'Dragon'"};
        QTest::newRow("no objective") << "0"
                                      << "HP>=5" << QStringList{"'HP>=5'", "objective"};
        QTest::newRow("too many points") << "6000"
                                         << "max MP" << QStringList{"Too many bonus points to plan"};
    }
    void goalsWithoutAnAnswerAreToldOnThePage() {
        QFETCH(QString, pellets);
        QFETCH(QString, goal);
        QFETCH(QStringList, told);
        MessageRecorder messages;
        retype(control<QLineEdit>(*window, "Edit17"), pellets);
        ui::PlannerPage* page = enterPlanner(*window);
        const SheetState before = window->calc().snapshot();
        QVERIFY(findByKeyboard(page, goal));
        auto* status = control<QLabel>(*page, "PlannerStatus");
        QVERIFY(status->isVisible());
        for (const QString& words : told)
            QVERIFY2(status->text().contains(words), qPrintable(status->text()));
        QVERIFY(!control<QTableWidget>(*page, "PlannerFigures")->isVisible());
        QVERIFY(!control<QPushButton>(*page, "PlannerApply")->isEnabled());
        QVERIFY(messages.messages.empty());
        QVERIFY(window->calc().snapshot() == before);
    }

    // With no answer, each constraint alone says how far it gets: HP at level 1 with both points in
    // Power is far from 100,000,000.
    void noAnswerShowsHowFarEachConstraintGets() {
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP, HP>=100000000, MP>=1")));
        const QString reach = control<QLabel>(*page, "PlannerNewKills")->text();
        QVERIFY2(reach.contains(QStringLiteral("HP>=100000000: HP")), qPrintable(reach));
        QVERIFY2(reach.contains(QStringLiteral("MP>=1: MP")), qPrintable(reach));
    }

    // The objective's lists and the constraint pickers write the goal text; a goal typed or pasted
    // sets the pickers.
    void thePickersAndTheGoalTextFollowEachOther() {
        ui::PlannerPage* page = enterPlanner(*window);
        auto* goal = control<QLineEdit>(*page, "PlannerGoal");
        auto* objective = control<QComboBox>(*page, "PlannerObjective");
        auto* target = control<QComboBox>(*page, "PlannerTarget");
        auto* list = control<QListWidget>(*page, "PlannerConstraints");
        objective->setCurrentIndex(objective->findText(QStringLiteral("min")));
        target->setCurrentIndex(target->findText(QStringLiteral("Weight")));
        QCOMPARE(goal->text(), QStringLiteral("min Weight, keep"));

        auto* term = control<QComboBox>(*page, "PlannerBoundTerm");
        term->setCurrentIndex(term->findText(QStringLiteral("HP")));
        auto* kind = control<QComboBox>(*page, "PlannerBoundKind");
        kind->setCurrentIndex(kind->findText(QStringLiteral("<=")));
        auto* bound = control<QLineEdit>(*page, "PlannerBound");
        bound->setFocus();
        QTest::keyClicks(bound, QStringLiteral("300"));
        QTest::keyClick(bound, Qt::Key_Return);
        auto* monster = control<QComboBox>(*page, "PlannerMonster");
        monster->setCurrentIndex(monster->findText(QStringLiteral("Spy (2)")));
        auto* skill = control<QComboBox>(*page, "PlannerKillSkill");
        skill->setCurrentIndex(skill->findText(QStringLiteral("PP")));
        click(*page, "PlannerAddKill");
        QCOMPARE(goal->text(), QStringLiteral("min Weight, HP<=300, kill Spy (2) with PP, keep"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("kill Spy (2) with PP"));

        list->setCurrentRow(0);
        click(*page, "PlannerRemove");
        QCOMPARE(goal->text(), QStringLiteral("min Weight, kill Spy (2) with PP, keep"));

        retype(goal, QStringLiteral("min Level, MP>=40, Attack<=900"));
        QCOMPARE(objective->currentText(), QStringLiteral("min Level"));
        QVERIFY(!target->isEnabled());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("MP>=40"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Attack<=900"));
        retype(goal, QStringLiteral("max kills Wraith"));
        QCOMPARE(objective->currentText(), QStringLiteral("max"));
        QVERIFY(target->isEnabled());
        QCOMPARE(target->currentText(), QStringLiteral("kills Wraith"));
        QCOMPARE(list->count(), 0);
    }

    // While the text does not read as a goal, the pickers add nothing and say what is wrong with
    // it; choosing an objective then starts a goal afresh, and Find says what is wrong again.
    void anUnreadableGoalIsToldAndTheObjectiveStartsAfresh() {
        ui::PlannerPage* page = enterPlanner(*window);
        auto* goal = control<QLineEdit>(*page, "PlannerGoal");
        auto* list = control<QListWidget>(*page, "PlannerConstraints");
        retype(goal, QStringLiteral("max MP, HP>=5"));
        QCOMPARE(list->count(), 1);
        retype(goal, QStringLiteral("max Mana, HP>=5"));
        click(*page, "PlannerAddKill");
        QVERIFY2(page->statusText().contains(QStringLiteral("'Mana'")), qPrintable(page->statusText()));
        QCOMPARE(goal->text(), QStringLiteral("max Mana, HP>=5"));
        list->setCurrentRow(0);
        click(*page, "PlannerRemove");
        QCOMPARE(goal->text(), QStringLiteral("max Mana, HP>=5"));
        QCOMPARE(list->count(), 1); // the pickers stay as the last goal that read

        auto* objective = control<QComboBox>(*page, "PlannerObjective");
        objective->setCurrentIndex(objective->findText(QStringLiteral("min")));
        QCOMPARE(goal->text(), QStringLiteral("min MP"));
        QCOMPARE(list->count(), 0);

        QVERIFY(findByKeyboard(page, QStringLiteral("max MP, HP>=lots")));
        QVERIFY2(page->statusText().contains(QStringLiteral("'lots'")), qPrintable(page->statusText()));
        QVERIFY(!control<QTableWidget>(*page, "PlannerFigures")->isVisible());
    }

    // Typed on from a goal that reads, a text that stops reading leaves the list with the
    // constraints read whole: not one the typing was still on, half read.
    void theListShowsNoHalfReadConstraint_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typedOn");
        QTest::addColumn<QStringList>("listed");
        // On the way to "HP>=30,000", which reads whole once its last digit is typed.
        QTest::newRow("a number with a thousands comma") << "max MP"
                                                         << ", HP>=30,00" << QStringList{};
        QTest::newRow("the thousands typed whole") << "max MP"
                                                   << ", HP>=30,000" << QStringList{"HP>=30000"};
        QTest::newRow("a number running on into letters") << "max MP, MP>=1, HP>=5"
                                                          << "x" << QStringList{"MP>=1"};
        QTest::newRow("a constraint begun after a whole one") << "max MP, HP>=5"
                                                              << ", kill Yet" << QStringList{"HP>=5"};
        QTest::newRow("an objective running on") << "max MP"
                                                 << "x" << QStringList{};
    }
    void theListShowsNoHalfReadConstraint() {
        QFETCH(QString, start);
        QFETCH(QString, typedOn);
        QFETCH(QStringList, listed);
        ui::PlannerPage* page = enterPlanner(*window);
        auto* goal = control<QLineEdit>(*page, "PlannerGoal");
        goal->setFocus();
        retype(goal, start);
        QTest::keyClick(goal, Qt::Key_End);
        QTest::keyClicks(goal, typedOn);
        QCOMPARE(goal->text(), start + typedOn);
        auto* list = control<QListWidget>(*page, "PlannerConstraints");
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QCOMPARE(shown, listed);
    }

    // Keys that type characters outside ASCII, one key for each character (a pair of UTF-16
    // halves is one), into a field whose text is selected first.
    static void typeCharacters(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
            i += n - 1;
        }
    }

    // What is wrong with a goal quotes the player's own characters, those Latin-1 has not too.
    void anUnreadableGoalIsQuotedAsTyped() {
        ui::PlannerPage* page = enterPlanner(*window);
        auto* goal = control<QLineEdit>(*page, "PlannerGoal");
        const struct {
            QString goal, quoted;
        } cases[] = {
            {QStringLiteral("max Mana\u20ac, HP>=5"), QStringLiteral("'Mana\u20ac' is not a figure")},
            {QStringLiteral("max HP, kill Yeti\u65e5\u672c with GW"),
             QStringLiteral("'Yeti\u65e5\u672c' is not a monster")},
            {QStringLiteral("max HP, HP>=5\U0001F600"),
             QStringLiteral("'5\U0001F600' is not a whole number")},
            {QStringLiteral("max\u00a0HP"), QStringLiteral("'max\u00a0HP' is not an objective")},
        };
        for (const auto& c : cases) {
            typeCharacters(goal, c.goal);
            QCOMPARE(goal->text(), c.goal);
            QSignalSpy shown(page, &ui::PlannerPage::outcomeShown);
            QTest::keyClick(goal, Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, kPatience));
            QVERIFY2(page->statusText().startsWith(c.quoted), qPrintable(page->statusText()));
        }
        // A number typed into the constraint's box is quoted as typed as well.
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP")));
        typeCharacters(control<QLineEdit>(*page, "PlannerBound"), QStringLiteral("5\u20ac"));
        click(*page, "PlannerAddBound");
        QVERIFY2(page->statusText().startsWith(QStringLiteral("'5\u20ac' is not a whole number")),
                 qPrintable(page->statusText()));
    }

    // The character's own skills come first in the lists: Kitara's are GW, MV, Puri and GoD.
    void theCharactersOwnSkillsComeFirst() {
        auto* character = control<QComboBox>(*window, "ComboBox1");
        character->setCurrentIndex(character->findText(QStringLiteral("Kitara")));
        ui::PlannerPage* page = enterPlanner(*window);
        auto* skill = control<QComboBox>(*page, "PlannerKillSkill");
        QStringList first;
        for (int i = 0; i < 4; ++i)
            first << skill->itemText(i);
        QCOMPARE(first, (QStringList{"GW", "MV", "Puri", "GoD"}));
        QCOMPARE(skill->count(), 12);
        auto* target = control<QComboBox>(*page, "PlannerTarget");
        QCOMPARE(target->itemText(15), QStringLiteral("damage GW"));
    }

    // The skill pickers follow the character: a skill the new character does not have gives way
    // to its first own (a character without skills hits with NULL); a figure stays.
    void theSkillPickersFollowTheCharacter() {
        auto* character = control<QComboBox>(*window, "ComboBox1");
        character->setCurrentIndex(character->findText(QStringLiteral("Kitara")));
        ui::PlannerPage* page = enterPlanner(*window);
        auto* skill = control<QComboBox>(*page, "PlannerKillSkill");
        auto* term = control<QComboBox>(*page, "PlannerBoundTerm");
        QCOMPARE(skill->currentText(), QStringLiteral("GW"));
        skill->setCurrentIndex(skill->findText(QStringLiteral("Puri")));
        term->setCurrentIndex(term->findText(QStringLiteral("kills MV")));
        const struct {
            const char* character;
            const char* figure; // chosen before the switch, or none
            const char* skill;
            const char* term;
        } steps[] = {
            {"Destino", nullptr, "NULL", "kills NULL"},
            {"Philar", nullptr, "SS", "kills SS"},
            {"Vuduz", "HP", "PS", "HP"},
            {"Kitara", "damage PS", "GW", "damage GW"},
        };
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        for (const auto& s : steps) {
            if (s.figure)
                term->setCurrentIndex(term->findText(QString::fromLatin1(s.figure)));
            pages->setCurrentIndex(0);
            character->setCurrentIndex(character->findText(QString::fromLatin1(s.character)));
            pages->setCurrentIndex(3);
            QCOMPARE(skill->currentText(), QString::fromLatin1(s.skill));
            QCOMPARE(term->currentText(), QString::fromLatin1(s.term));
        }
        click(*page, "PlannerAddKill");
        QCOMPARE(page->goalText(), QStringLiteral("max BonusPointsLeft, kill Ganster with GW, keep"));
    }

    // A newer Find replaces an older one: only the newest goal's answer is shown. Cancel forgets the
    // search under way.
    void aNewerFindReplacesAnOlderOne() {
        ui::PlannerPage* page = enterPlanner(*window);
        page->setGoalText(QStringLiteral("max HP"));
        page->find();
        page->setGoalText(QStringLiteral("max MP"));
        page->find();
        QSignalSpy shown(page, &ui::PlannerPage::outcomeShown);
        QVERIFY(QTest::qWaitFor([&] { return !page->busy(); }, kPatience));
        QVERIFY2(page->statusText().startsWith(QStringLiteral("Best for max MP:")),
                 qPrintable(page->statusText()));
        QCOMPARE(shown.size(), 1);

        page->setGoalText(QStringLiteral("max Attack"));
        page->find();
        page->cancel();
        QVERIFY(!page->busy());
        QCOMPARE(page->statusText(), QStringLiteral("Cancelled."));
        QVERIFY(findByKeyboard(page, QStringLiteral("max TotalDex")));
        QVERIFY2(page->statusText().startsWith(QStringLiteral("Best for max TotalDex:")),
                 qPrintable(page->statusText()));
    }

    // Cancel stops the search itself, not only its answer: the slowest goal there is (every level,
    // nearly 10,000 points each, 64 constraints; minutes in this build) is cancelled while it
    // runs, and the next Find's answer comes, which the page's one worker thread could only give
    // once the cancelled search had ended.
    void cancelStopsTheSearchUnderWay() {
        retype(control<QLineEdit>(*window, "Edit17"), QStringLiteral("4397"));
        ui::PlannerPage* page = enterPlanner(*window);
        QString slowest = QStringLiteral("min Level");
        for (int i = 1; i <= 63; ++i)
            slowest += QStringLiteral(", kills GW>=-%1").arg(i);
        slowest += QStringLiteral(", TotalPow>=1000000000"); // met at no level: every level searched
        page->setGoalText(slowest);
        page->find();
        QTest::qWait(300); // the search under way
        QVERIFY(page->busy());
        page->cancel();
        QCOMPARE(page->statusText(), QStringLiteral("Cancelled."));
        QVERIFY(findByKeyboard(page, QStringLiteral("max TotalDex")));
        QVERIFY2(page->statusText().startsWith(QStringLiteral("Best for max TotalDex:")),
                 qPrintable(page->statusText()));
    }

    // While a newer goal is searched, the answer on show is an older goal's: Apply is grey, and a
    // click on it changes nothing.
    void applyWaitsForTheNewerGoal() {
        retype(control<QLineEdit>(*window, "Edit17"), QStringLiteral("4397"));
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP")));
        auto* apply = control<QPushButton>(*page, "PlannerApply");
        QVERIFY(apply->isEnabled());
        const SheetState before = window->calc().snapshot();
        startByKeyboard(page, slowGoal());
        QVERIFY(page->busy());
        QVERIFY(!apply->isEnabled());
        click(*page, "PlannerApply");
        QVERIFY(window->calc().snapshot() == before);
        page->cancel();
    }

    // Cancel leaves nothing of the older goal on the page: no figures, no reasons, no monsters
    // newly one-hit, nothing to apply.
    void cancelLeavesNothingOfAnOlderGoal_data() {
        QTest::addColumn<QString>("older");
        QTest::newRow("an answer") << "max MP";
        QTest::newRow("no answer, with its reasons") << "max MP, TotalPow>=1000000000, MP>=1";
    }
    void cancelLeavesNothingOfAnOlderGoal() {
        QFETCH(QString, older);
        retype(control<QLineEdit>(*window, "Edit17"), QStringLiteral("4397"));
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, older));
        QVERIFY(control<QLabel>(*page, "PlannerNewKills")->isVisible());
        startByKeyboard(page, slowGoal());
        QVERIFY(page->busy());
        page->cancel();
        QCOMPARE(page->statusText(), QStringLiteral("Cancelled."));
        QVERIFY(!control<QTableWidget>(*page, "PlannerFigures")->isVisible());
        QVERIFY(!control<QLabel>(*page, "PlannerNewKills")->isVisible());
        QVERIFY(!control<QPushButton>(*page, "PlannerApply")->isEnabled());
    }

    // Apply, Undo, Redo: the page says "Applied." only while the sheet is the one Apply left, and
    // Apply comes back whenever the sheet is the one the answer was found for.
    void thePageFollowsUndoAndRedoOfApply() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP, HP>=60")));
        const QString answer =
            QStringLiteral("Best for max MP, HP>=60: Str 0, Spr 16, Dex 0, Pow 4, Ring 1 Str, "
                           "Ring 2 Str, Ring 3 Str; 0 bonus points left.");
        QCOMPARE(page->statusText(), answer);
        auto* apply = control<QPushButton>(*page, "PlannerApply");
        click(*page, "PlannerApply");
        QCOMPARE(page->statusText(), answer + QStringLiteral(" Applied."));
        QVERIFY(!apply->isEnabled());

        control<QAction>(*window, "Undo1")->trigger();
        QCOMPARE(shown(*window, "Edit2"), QStringLiteral("0"));
        QCOMPARE(page->statusText(), answer);
        QVERIFY(apply->isEnabled());
        control<QAction>(*window, "Redo1")->trigger();
        QCOMPARE(page->statusText(), answer + QStringLiteral(" Applied."));
        QVERIFY(!apply->isEnabled());
        control<QAction>(*window, "Undo1")->trigger();
        QVERIFY(apply->isEnabled());
        click(*page, "PlannerApply");
        QCOMPARE(shown(*window, "Edit2"), QStringLiteral("16"));
        QCOMPARE(page->statusText(), answer + QStringLiteral(" Applied."));

        // Any other change: the answer is no longer the sheet's, applied or not.
        retype(control<QLineEdit>(*window, "Edit30"), "11");
        QCOMPARE(page->statusText(),
                 answer + QStringLiteral(" The sheet has changed since: Find again to plan for it."));
        QVERIFY(!apply->isEnabled());
    }

    // What the page says is made of whole sentences, each ending with its full stop, before and
    // after the sheet changes.
    void thePageSpeaksInSentences_data() {
        QTest::addColumn<QString>("pellets");
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("toldOnceChanged");
        const QString changed = QStringLiteral(" The sheet has changed since: Find again to plan for it.");
        QTest::newRow("nobody meets it") << "0"
                                         << "max MP, HP>=100000000"
                                         << "No allocation meets the goal."
                                         << "No allocation meets the goal." + changed;
        QTest::newRow("too many points") << "6000"
                                         << "max MP"
                                         << "Too many bonus points to plan."
                                         << "Too many bonus points to plan." + changed;
        QTest::newRow("a goal that does not read") << "0"
                                                   << "max MP, HP>=lots"
                                                   << "'lots' is not a whole number (64-bit)."
                                                   << "'lots' is not a whole number (64-bit).";
    }
    void thePageSpeaksInSentences() {
        QFETCH(QString, pellets);
        QFETCH(QString, goal);
        QFETCH(QString, told);
        QFETCH(QString, toldOnceChanged);
        retype(control<QLineEdit>(*window, "Edit17"), pellets);
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, goal));
        QCOMPARE(page->statusText(), told);
        retype(control<QLineEdit>(*window, "Edit30"), "5");
        QCOMPARE(page->statusText(), toldOnceChanged);
    }

    // An answer found for a sheet that has changed since is not applied.
    void anAnswerForAnOlderSheetIsNotApplied() {
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP")));
        QVERIFY(control<QPushButton>(*page, "PlannerApply")->isEnabled());
        retype(control<QLineEdit>(*window, "Edit30"), "5");
        QVERIFY(!control<QPushButton>(*page, "PlannerApply")->isEnabled());
        QVERIFY(page->statusText().contains(QStringLiteral("Find again")));
    }

    // Every control the page offers has a name for assistive technology, and Tab goes through them
    // in the order the page reads.
    void everyControlIsNamedAndReachedByTab() {
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP")));
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus && !qobject_cast<QLabel*>(w) && !w->objectName().isEmpty())
                QVERIFY2(!accessibleName(w).isEmpty(), qPrintable(w->objectName()));
        // The answer's words are stops of their own, read where they stand.
        const char* order[] = {"PlannerGoal",
                               "PlannerFind",
                               "PlannerObjective",
                               "PlannerTarget",
                               "PlannerAddThen",
                               "PlannerKeep",
                               "PlannerConstraints",
                               "PlannerBoundTerm",
                               "PlannerBoundKind",
                               "PlannerBound",
                               "PlannerAddBound",
                               "PlannerMonster",
                               "PlannerKillSkill",
                               "PlannerAddKill",
                               "PlannerStatus",
                               "PlannerFigures",
                               "PlannerExplanation",
                               "PlannerNewKills",
                               "PlannerNextPointsCaption",
                               "PlannerNextPoints",
                               "PlannerApply"};
        QApplication::setActiveWindow(window.get());
        control<QWidget>(*page, order[0])->setFocus();
        for (size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
        }
    }

    // At 200% the page's texts and controls are twice as large; the pictures are written for a look
    // when VSC_SCREENSHOTS names a folder.
    void thePageFollowsTheZoom() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP, HP>=60")));
        auto* goal = control<QLineEdit>(*page, "PlannerGoal");
        auto* table = control<QTableWidget>(*page, "PlannerFigures");
        const int font = QFontInfo(goal->font()).pixelSize();
        const int rowHeight = table->rowHeight(0);
        QVERIFY(QTest::qWaitFor([&] { return wholeTableShown(table); }));
        const QString folder = qEnvironmentVariable("VSC_SCREENSHOTS");
        if (!folder.isEmpty())
            page->grab().save(folder + QStringLiteral("/planner-100.png"));
        window->zoom().set(200);
        QCOMPARE(QFontInfo(goal->font()).pixelSize(), font * 2);
        QVERIFY2(table->rowHeight(0) >= rowHeight * 3 / 2, qPrintable(QString::number(table->rowHeight(0))));
        QVERIFY(table->columnWidth(0) >=
                table->fontMetrics().horizontalAdvance(QStringLiteral("BonusPointsLeft")));
        QVERIFY(QTest::qWaitFor([&] { return wholeTableShown(table); }));
        if (!folder.isEmpty())
            page->grab().save(folder + QStringLiteral("/planner-200.png"));
        window->zoom().set(100);
        QCOMPARE(QFontInfo(goal->font()).pixelSize(), font);
    }

    // From 100% to 200% and back, the page comes back as it was: every control at its place and
    // size, the picture pixel for pixel, and the combo boxes' drop-down lists at the page's font
    // (twice the size at 200%, not four times).
    void aZoomRoundTripGivesThePageBack() {
        retype(control<QLineEdit>(*window, "Edit30"), "10");
        ui::PlannerPage* page = enterPlanner(*window);
        QVERIFY(findByKeyboard(page, QStringLiteral("max MP, HP>=60")));
        // Out of the goal field, whose cursor blinks; its clear button has faded in.
        control<QPushButton>(*page, "PlannerApply")->setFocus();
        QTest::qWait(500);
        const auto places = [page] {
            QStringList out;
            for (QWidget* w : page->findChildren<QWidget*>())
                if (w->isVisibleTo(page) && !w->objectName().isEmpty())
                    out << QStringLiteral("%1 at %2,%3 %4x%5")
                               .arg(w->objectName())
                               .arg(w->mapTo(page, QPoint(0, 0)).x())
                               .arg(w->mapTo(page, QPoint(0, 0)).y())
                               .arg(w->width())
                               .arg(w->height());
            return out;
        };
        const auto listFonts = [page] {
            QStringList out;
            for (QComboBox* box : page->findChildren<QComboBox*>())
                out << QStringLiteral("%1 %2px")
                           .arg(box->objectName())
                           .arg(QFontInfo(box->view()->font()).pixelSize());
            return out;
        };
        const QStringList before = places();
        const QImage picture = page->grab().toImage();
        const int font = QFontInfo(page->font()).pixelSize();
        QStringList atDesign;
        for (QComboBox* box : page->findChildren<QComboBox*>())
            atDesign << QStringLiteral("%1 %2px").arg(box->objectName()).arg(font);
        QCOMPARE(listFonts(), atDesign);

        window->zoom().set(200);
        QApplication::processEvents();
        QStringList doubled;
        for (QComboBox* box : page->findChildren<QComboBox*>())
            doubled << QStringLiteral("%1 %2px").arg(box->objectName()).arg(font * 2);
        QCOMPARE(listFonts(), doubled);
        window->zoom().set(100);
        QApplication::processEvents();
        QCOMPARE(places(), before);
        QCOMPARE(listFonts(), atDesign);
        QVERIFY(page->grab().toImage() == picture);
    }

    // A chart bar's context menu plans the fewest more points that one-hit its monster with the
    // skill the chart has checked, the points already placed kept. Bare level-600 Kitara's GW does Magic
    // Attack x 0.446; the Mutant has 15,000 hit points, and each Spirit point adds 150 Magic Attack: 31
    // points make 33,750 (15,052 damage), 30 would make 33,600 (14,985).
    void aChartBarsMenuPlansToOneHitItsMonster() {
        auto* character = control<QComboBox>(*window, "ComboBox1");
        character->setCurrentIndex(character->findText(QStringLiteral("Kitara")));
        retype(control<QLineEdit>(*window, "Edit30"), "600");
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        pages->setCurrentIndex(1);
        QWidget* bar = nullptr;
        for (QLabel* label : pages->widget(1)->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Mutant"))
                bar = label->buddy();
        QVERIFY(bar);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &menuKey);
        auto* menu = control<QMenu>(*window, "PopupPlan");
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->actions().size(), 1);
        QAction* plan = menu->actions().front();
        QCOMPARE(plan->text(), QStringLiteral("Plan to one-hit Mutant"));
        plan->trigger();
        auto* page = window->findChild<ui::PlannerPage*>();
        QVERIFY(page);
        QCOMPARE(pages->currentIndex(), 3);
        QCOMPARE(page->goalText(), QStringLiteral("max BonusPointsLeft, kill Mutant with GW, keep"));
        QVERIFY(QTest::qWaitFor([&] { return !page->busy(); }, kPatience));
        QVERIFY2(page->statusText().contains(QStringLiteral("Str 0, Spr 31, Dex 0, Pow 0")),
                 qPrintable(page->statusText()));
        QCOMPARE(rowOf(*page, QStringLiteral("Magic Attack")).planned, QStringLiteral("33,750"));
        const QString newly = control<QLabel>(*page, "PlannerNewKills")->text();
        QVERIFY2(newly.startsWith(QStringLiteral("Newly one-hit with GW:")) &&
                     newly.contains(QStringLiteral("Mutant")),
                 qPrintable(newly));
    }

    // The same menu from the keyboard: Tab to the chart's bars, Down to the Mutant's, then the Menu
    // key or Shift+F10; Down and Return choose its item.
    void aChartBarsMenuOpensByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void aChartBarsMenuOpensByKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* character = control<QComboBox>(*window, "ComboBox1");
        character->setCurrentIndex(character->findText(QStringLiteral("Kitara")));
        retype(control<QLineEdit>(*window, "Edit30"), "600");
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        pages->setCurrentIndex(1);
        QWidget* mutant = nullptr;
        for (QLabel* label : pages->widget(1)->findChildren<QLabel*>())
            if (label->text() == QStringLiteral("Mutant"))
                mutant = label->buddy();
        QVERIFY(mutant);
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* first = control<QWidget>(*window, "ProgressBar1");
        first->setFocus(Qt::TabFocusReason);
        while (QApplication::focusWidget() != mutant &&
               QApplication::focusWidget()->property("barNumber").isValid() &&
               QApplication::focusWidget()->property("barNumber").toInt() < 50)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), mutant);
        QTest::keyClick(mutant, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto* menu = control<QMenu>(*window, "PopupPlan");
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->actions().front()->text(), QStringLiteral("Plan to one-hit Mutant"));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        auto* page = window->findChild<ui::PlannerPage*>();
        QVERIFY(page);
        QCOMPARE(pages->currentIndex(), 3);
        QCOMPARE(page->goalText(), QStringLiteral("max BonusPointsLeft, kill Mutant with GW, keep"));
        QVERIFY(QTest::qWaitFor([&] { return !page->busy(); }, kPatience));
    }

private:
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(PlannerPageTest)
#include "planner_page_test.moc"
