// SPDX-License-Identifier: GPL-3.0-or-later
// The Progression page following the levelling route: "Route from the reference" with its
// objectives, the route's levels on the plot and under it, the folded steps as a table a screen
// reader reads, the route's messages, Export CSV writing what vanthir-sheet --route prints, the
// keyboard, and the zoom.
#include <QAccessible>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "engine/progression.h"
#include "ui/document/file_commands.h"
#include "ui/gear_timeline.h"
#include "ui/progression_page.h"
#include "ui/progression_plot.h"
#include "ui/zoom/window_zoom.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// Bounds a wait for the route in the test build (sanitizers, no optimisation); never reached.
constexpr int kPatience = 120000;

ui::ProgressionPage* enterProgression(TForm1& window) {
    control<QTabWidget>(window, "PageControl1")->setCurrentIndex(2);
    return window.findChild<ui::ProgressionPage*>();
}

[[nodiscard]] bool settled(ui::ProgressionPage* page) {
    return QTest::qWaitFor([page] { return !page->busy(); }, kPatience);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A sheet typed field by field: the same in the window and as --type actions.
struct Typed {
    const char* field;
    const char* edit;
    const char* text;
};

void typeSheet(TForm1& window, std::initializer_list<Typed> fields) {
    for (const Typed& t : fields)
        retype(control<QLineEdit>(window, t.edit), QString::fromLatin1(t.text));
}

QStringList typedActions(std::initializer_list<Typed> fields) {
    QStringList args;
    for (const Typed& t : fields)
        args << "--type" << QStringLiteral("%1=%2").arg(QLatin1String(t.field), QLatin1String(t.text));
    return args;
}

// What vanthir-sheet prints on standard output for these actions, on the same pictures.
QByteArray sheetOutput(const QStringList& actions) {
#ifdef VSC_SHEET_PROGRAM
    QProcess sheet;
    sheet.start(QStringLiteral(VSC_SHEET_PROGRAM),
                QStringList{"--pictures", QString::fromStdString(generatedPictures())} + actions);
    if (!sheet.waitForFinished(60000))
        qFatal("vanthir-sheet did not finish");
    return sheet.readAllStandardOutput();
#else
    Q_UNUSED(actions);
    return {};
#endif
}

// The steps table as a screen reader reads it: each row's cells, by the accessibility tree.
QStringList spokenRows(QTableView* table) {
    // Offscreen no screen reader listens, so Qt keeps the cells it made for the rows before: the
    // table is asked afresh, as a screen reader told of the change asks.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(table))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* cells = spoken ? spoken->tableInterface() : nullptr;
    if (!cells)
        return {QStringLiteral("(no table)")};
    QStringList rows;
    for (int row = 0; row < cells->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < cells->columnCount(); ++column)
            if (QAccessibleInterface* cell = cells->cellAt(row, column))
                texts << cell->text(QAccessible::Name);
        rows << texts.join(QStringLiteral(": "));
    }
    return rows;
}

QStringList headings(QTableView* table) {
    QStringList names;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        names << table->model()->headerData(column, Qt::Horizontal).toString();
    return names;
}

// Level 10 gives 20 points; the sheet places 6 in Strength and 14 in Spirit.
const std::initializer_list<Typed> kLevelTen{
    {"Level", "Edit30", "10"}, {"AllocStr", "Edit1", "6"}, {"AllocSpr", "Edit2", "14"}};
// Level 5 gives 10 points; 2 in Strength and 2 in Spirit placed.
const std::initializer_list<Typed> kLevelFive{
    {"Level", "Edit30", "5"}, {"AllocStr", "Edit1", "2"}, {"AllocSpr", "Edit2", "2"}};

} // namespace

class ProgressionRouteTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = shownWindow(); }
    void cleanup() { window.reset(); }

    // Each level places its new points where the objective gains, never takes one back, and ends
    // at the sheet's build; the steps fold the levels that gain in the same attributes.
    void theStepsFollowTheObjectives_data() {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("objectives");
        QTest::addColumn<int>("firstLevel");
        QTest::addColumn<QStringList>("steps");
        // From nothing placed at level 1: 2 points a level, Spirit first up to its 14, then
        // Strength.
        QTest::newRow("nothing placed, Spirit first")
            << false << "max AllocSpr" << 1 << QStringList{"2-7: Spirit +14", "8-10: Strength +6"};
        QTest::newRow("nothing placed, Strength first")
            << false << "max AllocStr" << 1 << QStringList{"2-3: Strength +6", "4-10: Spirit +14"};
        // The fewest Spirit: none placed until the sheet's own level, which is the sheet's build.
        QTest::newRow("Spirit held back")
            << false << "min AllocSpr then max AllocStr" << 1
            << QStringList{"2-3: Strength +6", "4-9: nothing placed", "10: Spirit +14"};
        // From the reference at level 5 with 2 and 2 placed: level 6 gives 12, 8 more in Spirit.
        QTest::newRow("from the reference")
            << true << "max AllocSpr" << 5 << QStringList{"6-8: Spirit +12", "9-10: Strength +4"};
    }

    void theStepsFollowTheObjectives() {
        QFETCH(bool, pinned);
        QFETCH(QString, objectives);
        QFETCH(int, firstLevel);
        QFETCH(QStringList, steps);
        if (pinned) {
            typeSheet(*window, kLevelFive);
            control<QAction>(*window, "Pin1")->trigger();
        }
        typeSheet(*window, kLevelTen);
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        QVERIFY(!page->stepsTable()->isVisible()); // the progression, until the route is asked for
        QVERIFY(!page->objectivesField()->isEnabled());

        QTest::mouseClick(page->routeBox(), Qt::LeftButton);
        retype(page->objectivesField(), objectives);
        QVERIFY(settled(page));
        QVERIFY(page->stepsTable()->isVisible());
        QCOMPARE(headings(page->stepsTable()), (QStringList{"Levels", "Points placed"}));
        QCOMPARE(spokenRows(page->stepsTable()), steps);
        QVERIFY(!page->routeMessage()->isVisible());

        // The plot shows the route's levels only, from its start to the sheet's level.
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        QLineSeries* hp = plot->series(FieldId::HP);
        QCOMPARE(hp->count(), 10 - firstLevel + 1);
        QCOMPARE(hp->at(0).x(), double(firstLevel));
        QCOMPARE(hp->at(hp->count() - 1).x(), 10.0);
        // And so does the gear timeline: Philar's TShirt up to level 9, a Tank Top at 10.
        const auto& runs = page->timeline()->runs();
        for (const auto& position : runs) {
            QCOMPARE(position.front().from, firstLevel);
            QCOMPARE(position.back().to, 10);
        }
        QCOMPARE(runs[0].front(), (GearRun{firstLevel, 9, "TShirt"}));
        QCOMPARE(runs[0].back(), (GearRun{10, 10, "Tank Top"}));

        // Back to the progression: every level from 1 to 600 again, no steps.
        QTest::mouseClick(page->routeBox(), Qt::LeftButton);
        QVERIFY(settled(page));
        QVERIFY(!page->stepsTable()->isVisible());
        QCOMPARE(plot->series(FieldId::HP)->count(), 600);
    }

    // The label under the plot gives the level's figures and the points the route has placed there.
    void thePointerOverALevelShowsTheRoutesAllocation() {
        typeSheet(*window, kLevelTen);
        ui::ProgressionPage* page = enterProgression(*window);
        page->routeBox()->click();
        retype(page->objectivesField(), "max AllocSpr");
        QVERIFY(settled(page));
        // Level 8: 16 points, 14 in Spirit and the 2 left in Strength; Attack from 10 + 2 x the
        // Strength growth of the start-up character.
        QVERIFY2(page->levelText(8).startsWith(QStringLiteral("Level 8:  Attack ")),
                 qPrintable(page->levelText(8)));
        QVERIFY2(page->levelText(8).endsWith(
                     QStringLiteral("Bonus points left 0;  placed: Strength 2, Spirit 14, Dex 0, Power 0")),
                 qPrintable(page->levelText(8)));
        QVERIFY2(page->levelText(10).endsWith(
                     QStringLiteral("Bonus points left 0;  placed: Strength 6, Spirit 14, Dex 0, Power 0")),
                 qPrintable(page->levelText(10)));
        // Level 11 is past the sheet's level: not on the route.
        QVERIFY(page->levelText(11).startsWith(QStringLiteral("Shaded:")));
    }

    // What cannot be a route is said on the page, in the route's words, and nothing is plotted.
    void whatCannotBeARouteIsSaid_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("objectives");
        QTest::addColumn<QString>("message");
        QTest::newRow("a constraint") << 0 << "max HP, HP>=100"
                                      << "A route has objectives only, no constraints";
        QTest::newRow("unreadable")
            << 0 << "max Fooo"
            << "'Fooo' is not a figure, damage SKILL or kills SKILL (figures: BonusPointsLeft, AllocStr, "
               "AllocSpr, AllocDex, AllocPow, TotalStr, TotalSpr, TotalDex, TotalPow, Attack, Defence, HP, "
               "MP, "
               "Weight, MagicAttack)";
        QTest::newRow("min Level") << 0 << "min Level"
                                   << "A route goes through every level, so no min Level";
        QTest::newRow("another character") << 1 << "max HP"
                                           << "The reference is another character";
        QTest::newRow("start above") << 2 << "max HP"
                                     << "The route's start is above the sheet's level";
        QTest::newRow("reference above") << 3 << "max HP"
                                         << "The reference has points the sheet does not";
        QTest::newRow("more than the level gives") << 4 << "max HP"
                                                   << "More points are placed than the level gives";
    }

    void whatCannotBeARouteIsSaid() {
        QFETCH(int, sheet);
        QFETCH(QString, objectives);
        QFETCH(QString, message);
        auto pin = [this] { control<QAction>(*window, "Pin1")->trigger(); };
        switch (sheet) {
        case 0: typeSheet(*window, kLevelTen); break;
        case 1: // pinned as the start-up character, then another chosen
            typeSheet(*window, kLevelFive);
            pin();
            control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(2);
            typeSheet(*window, kLevelTen);
            break;
        case 2: // pinned at level 20, the sheet at 10
            typeSheet(*window, {{"Level", "Edit30", "20"}});
            pin();
            typeSheet(*window, kLevelTen);
            break;
        case 3: // 2 in Power pinned, none on the sheet
            typeSheet(*window, {{"Level", "Edit30", "5"}, {"AllocPow", "Edit4", "2"}});
            pin();
            typeSheet(*window, {{"AllocPow", "Edit4", "0"}});
            typeSheet(*window, kLevelTen);
            break;
        case 4: // level 1 gives 2 points, 5 are placed
            typeSheet(*window, {{"AllocStr", "Edit1", "5"}});
            break;
        }
        ui::ProgressionPage* page = enterProgression(*window);
        page->routeBox()->click();
        retype(page->objectivesField(), objectives);
        QVERIFY(settled(page));
        QCOMPARE(page->routeMessage()->text(), message);
        QVERIFY(page->routeMessage()->isVisible());
        // A screen reader reads the message itself.
        QCOMPARE(QAccessible::queryAccessibleInterface(page->routeMessage())->text(QAccessible::Name),
                 message);
        QCOMPARE(page->stepsTable()->model()->rowCount(), 0);
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        QCOMPARE(plot->series(FieldId::HP)->count(), 0);
        // The export writes nothing and says so in the same place.
        QTemporaryDir dir;
        const QString path = dir.filePath("route.csv");
        bool asked = false;
        window->files().setFileChooser([&](QFileDialog&) {
            asked = true;
            return path;
        });
        page->routeMessage()->clear();
        QTest::mouseClick(control<QPushButton>(*window, "ExportCsv"), Qt::LeftButton);
        QVERIFY(!asked);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(page->routeMessage()->text(), message);
    }

    // A pin or a clear of the reference moves the route's start; a change of the sheet its end.
    void theRouteFollowsTheReference() {
        typeSheet(*window, kLevelFive);
        control<QAction>(*window, "Pin1")->trigger();
        typeSheet(*window, kLevelTen);
        ui::ProgressionPage* page = enterProgression(*window);
        page->routeBox()->click();
        retype(page->objectivesField(), "max AllocSpr");
        QVERIFY(settled(page));
        QCOMPARE(spokenRows(page->stepsTable()), (QStringList{"6-8: Spirit +12", "9-10: Strength +4"}));
        control<QAction>(*window, "ClearReference1")->trigger();
        QVERIFY(settled(page));
        QCOMPARE(spokenRows(page->stepsTable()), (QStringList{"2-7: Spirit +14", "8-10: Strength +6"}));
        // And the sheet: at level 9 (18 points) its 20 placed are too many; at 12, two more levels.
        retype(control<QLineEdit>(*window, "Edit30"), "9");
        QVERIFY(settled(page));
        QCOMPARE(page->routeMessage()->text(), QStringLiteral("More points are placed than the level gives"));
        QCOMPARE(page->stepsTable()->model()->rowCount(), 0);
        retype(control<QLineEdit>(*window, "Edit30"), "12");
        QVERIFY(settled(page));

        QVERIFY(!page->routeMessage()->isVisible());
        QCOMPARE(spokenRows(page->stepsTable()),
                 (QStringList{"2-7: Spirit +14", "8-10: Strength +6", "11-12: nothing placed"}));
    }

    // Export CSV writes byte for byte what vanthir-sheet --route prints for the same sheet and
    // reference.
    void exportWritesTheRoutesCsv_data() {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("objectives");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<QByteArray>("lastColumn");
        QTest::newRow("from nothing placed")
            << false << "max AllocSpr" << QByteArray("1,0,0,0,0,") << QByteArray("AllocSpr");
        QTest::newRow("from the reference, two objectives")
            << true << "max AllocStr then max HP" << QByteArray("5,2,2,0,0,") << QByteArray("AllocStr,HP");
    }

    void exportWritesTheRoutesCsv() {
        QFETCH(bool, pinned);
        QFETCH(QString, objectives);
        QFETCH(QByteArray, firstLine);
        QFETCH(QByteArray, lastColumn);
        if (QStringLiteral(VSC_SHEET_PROGRAM).isEmpty())
            QSKIP("vanthir-sheet is not built");
        MessageRecorder messages;
        QStringList actions;
        if (pinned) {
            typeSheet(*window, kLevelFive);
            control<QAction>(*window, "Pin1")->trigger();
            actions << typedActions(kLevelFive) << "--pin";
        }
        typeSheet(*window, kLevelTen);
        actions << typedActions(kLevelTen) << "--route" << objectives;

        QTemporaryDir dir;
        const QString path = dir.filePath("route.csv");
        window->files().setFileChooser([&](QFileDialog&) { return path; });
        ui::ProgressionPage* page = enterProgression(*window);
        page->routeBox()->click();
        retype(page->objectivesField(), objectives);
        QTest::mouseClick(control<QPushButton>(*window, "ExportCsv"), Qt::LeftButton);
        QVERIFY(messages.messages.empty());

        const QByteArray csv = readAll(path);
        const QList<QByteArray> lines = csv.split('\n');
        QVERIFY2(
            lines[0].startsWith("Level,AllocStr,AllocSpr,AllocDex,AllocPow,Ring1Stat,Ring2Stat,Ring3Stat,"
                                "BonusPointsLeft,"),
            lines[0].constData());
        QVERIFY2(lines[0].endsWith("," + lastColumn), lines[0].constData());
        QVERIFY2(lines[1].startsWith(firstLine), lines[1].constData());
        QVERIFY2(lines[lines.size() - 2].startsWith("10,6,14,0,0,"), lines[lines.size() - 2].constData());
        QCOMPARE(csv, sheetOutput(actions));
    }

    // Tab reaches the check box, the objectives and the steps; Space turns the route on.
    void theRouteIsReachedByTheKeyboard() {
        window = activeWindow();
        typeSheet(*window, kLevelTen);
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        auto* exportButton = control<QPushButton>(*window, "ExportCsv");
        exportButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->routeBox());
        QTest::keyClick(page->routeBox(), Qt::Key_Space);
        QVERIFY(page->routeBox()->isChecked());
        QTest::keyClick(page->routeBox(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->objectivesField());
        QTest::keyClick(page->objectivesField(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(page->objectivesField(), "max AllocStr");
        QVERIFY(settled(page));
        QTest::keyClick(page->objectivesField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page->stepsTable());
        QCOMPARE(spokenRows(page->stepsTable()), (QStringList{"2-3: Strength +6", "4-10: Spirit +14"}));
        // The arrows go from step to step; the focused cell is what a screen reader says.
        QTest::keyClick(page->stepsTable(), Qt::Key_Down);
        const QModelIndex at = page->stepsTable()->currentIndex();
        QCOMPARE(at.data().toString(), QStringLiteral("4-10"));
        QTest::keyClick(page->stepsTable(), Qt::Key_Right);
        QCOMPARE(page->stepsTable()->currentIndex().data().toString(), QStringLiteral("Spirit +14"));
        // Shift+Tab goes back to the objectives, and on to the check box: Space turns the route off.
        QTest::keyClick(page->stepsTable(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), page->objectivesField());
        QTest::keyClick(page->objectivesField(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(page->routeBox(), Qt::Key_Space);
        QVERIFY(!page->routeBox()->isChecked());
        QVERIFY(!page->stepsTable()->isVisible());
    }

    // Every new control has a name a screen reader says.
    void theRouteControlsAreNamed() {
        ui::ProgressionPage* page = enterProgression(*window);
        const std::pair<QWidget*, QString> named[] = {
            {page->routeBox(), "Route from the reference"},
            {page->objectivesField(), "Route objectives"},
            {page->stepsTable(), "Route steps"},
        };
        for (const auto& [widget, name] : named)
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    }

    // Through a zoom and back, the page with the route on show is drawn as before, pixel for pixel:
    // with its steps, and with a long message in their place.
    void theRouteComesBackFromAZoom_data() {
        QTest::addColumn<QString>("objectives");
        QTest::addColumn<bool>("highLevel");
        QTest::newRow("steps") << "max AllocSpr" << false;
        QTest::newRow("a message") << "max Fooo" << false;
        QTest::newRow("437 levels") << "max kills GW then max HP" << true;
    }

    void theRouteComesBackFromAZoom() {
        QFETCH(QString, objectives);
        QFETCH(bool, highLevel);
        if (highLevel)
            typeSheet(
                *window,
                {{"Level", "Edit30", "437"}, {"AllocSpr", "Edit2", "706"}, {"AllocPow", "Edit4", "78"}});
        else
            typeSheet(*window, kLevelTen);
        ui::ProgressionPage* page = enterProgression(*window);
        page->routeBox()->click();
        retype(page->objectivesField(), objectives);
        QVERIFY(settled(page));
        QTest::qWait(50); // the layouts and the plot take the sizes in
        const QImage before = page->grab().toImage();
        lookAt(QTest::currentDataTag(), 100);
        window->zoom().set(200);
        QVERIFY(settled(page));
        QTest::qWait(50);
        lookAt(QTest::currentDataTag(), 200);
        window->zoom().set(100);
        QVERIFY(settled(page));
        QTest::qWait(50);
        const QImage after = page->grab().toImage();
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before);
    }

private:
    // The page as the player sees it (the window may scroll it), written for a look when
    // VSC_SCREENSHOTS names a folder.
    void lookAt(const QString& name, int percent) {
        const QString folder = qEnvironmentVariable("VSC_SCREENSHOTS");
        if (!folder.isEmpty())
            window->findChild<ui::ProgressionPage*>()->grab().save(
                QStringLiteral("%1/route-%2-%3.png").arg(folder, name).arg(percent));
    }

    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(ProgressionRouteTest)
#include "progression_route_test.moc"
