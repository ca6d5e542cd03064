// SPDX-License-Identifier: GPL-3.0-or-later
// The "Progression" page: built the first time it is entered; its plot's series, check boxes and
// value axis; a click on a level types it into the sheet; the shading and the marks; the gear
// timeline under the plot; "Export CSV..."; and the page following the sheet.
#include <QChartView>
#include <QCheckBox>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolTip>
#include <QValueAxis>

#include "engine/progression.h"
#include "storage/progression_csv.h"
#include "ui/document/file_commands.h"
#include "ui/gear_timeline.h"
#include "ui/paper_doll_view.h"
#include "ui/progression_page.h"
#include "ui/progression_plot.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// A recomputation in the test build (sanitizers, no optimisation) takes a good deal longer than
// in the program; this only bounds a wait that should never end on it.
constexpr int kPatience = 120000;

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ui::ProgressionPage* enterProgression(TForm1& window) {
    control<QTabWidget>(window, "PageControl1")->setCurrentIndex(2);
    return window.findChild<ui::ProgressionPage*>();
}

// The event loop runs until the page shows the progression of the sheet as it stands.
[[nodiscard]] bool settled(ui::ProgressionPage* page) {
    return QTest::qWaitFor([page] { return !page->busy(); }, kPatience);
}

// Where a level lies on the plot, in its viewport, halfway up the value axis.
QPoint pointOf(ui::ProgressionPlot* plot, double level) {
    QChart* chart = plot->chart();
    double middle = 1;
    if (auto* linear = qobject_cast<QValueAxis*>(plot->valueAxis()))
        middle = (linear->min() + linear->max()) / 2;
    else if (auto* log = qobject_cast<QLogValueAxis*>(plot->valueAxis()))
        middle = std::sqrt(log->min() * log->max());
    const QPointF inChart = chart->mapToPosition(QPointF(level, middle), plot->series(FieldId::Attack));
    return plot->mapFromScene(chart->mapToScene(inChart));
}

// A level with its figures in the order of kComparedFields.
LevelFigures levelWith(int32_t level, int32_t bonus, int32_t attack, bool settled = true) {
    LevelFigures l;
    l.level = level;
    l.figures = {bonus, 10, 10, 10, 10, attack, 20, 50, 50, 3, 100};
    l.settled = settled;
    return l;
}

bool reddish(QRgb pixel) { return qRed(pixel) > qGreen(pixel) + 15 && qRed(pixel) > qBlue(pixel) + 15; }

} // namespace

class ProgressionPageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = shownWindow(); }
    void cleanup() { window.reset(); }

    void thePageFollowsTheChartAndIsBuiltOnFirstEntry() {
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        QCOMPARE(pages->count(), 4);
        QCOMPARE(pages->tabText(2), QStringLiteral("Progression"));
        QCOMPARE(pages->widget(2)->objectName(), QStringLiteral("TabSheet3"));
        // Start-up, typing and the chart page build none of it.
        retype(control<QLineEdit>(*window, "Edit30"), "20");
        pages->setCurrentIndex(1);
        QVERIFY(pages->widget(2)->children().isEmpty());
        QVERIFY(!window->findChild<ui::ProgressionPage*>());
        QVERIFY(!window->findChild<QChartView*>());

        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->parentWidget(), pages->widget(2));
        QVERIFY(settled(page));
        QCOMPARE(page->levels().size(), size_t(600));
        QCOMPARE(page->levels().front().level, 1);
        QCOMPARE(page->levels().back().level, 600);

        pages->setCurrentIndex(0);
        pages->setCurrentIndex(2);
        QCOMPARE(window->findChildren<ui::ProgressionPage*>().size(), 1);
        QCOMPARE(window->findChildren<QChartView*>().size(), 1);
        QCOMPARE(window->findChild<ui::ProgressionPage*>(), page);
    }

    void theSeriesHoldTheFiguresOfEveryLevel() {
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        // The start-up sheet at level 1: Attack 100, Defence 115, HP 50, MP 50, Magic Attack 100,
        // Weight 3.
        const std::pair<FieldId, double> first[] = {{FieldId::Attack, 100},      {FieldId::Defence, 115},
                                                    {FieldId::HP, 50},           {FieldId::MP, 50},
                                                    {FieldId::MagicAttack, 100}, {FieldId::Weight, 3}};
        for (const auto& [field, value] : first) {
            QLineSeries* series = plot->series(field);
            QVERIFY(series);
            QCOMPARE(series->count(), 600);
            QCOMPARE(series->at(0), QPointF(1, value));
            QCOMPARE(series->at(599).x(), 600.0);
            QVERIFY(series->isVisible());
        }
        QCOMPARE(plot->series(FieldId::Attack)->name(), QStringLiteral("Attack"));
        QCOMPARE(plot->series(FieldId::MagicAttack)->name(), QStringLiteral("Magic Attack"));
        // Attack grows with the level: the last point is far above the first.
        QVERIFY(plot->series(FieldId::Attack)->at(599).y() > 1000);
    }

    void eachCheckBoxShowsAndHidesItsSeries() {
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        const FieldId fields[] = {FieldId::Attack, FieldId::Defence,     FieldId::HP,
                                  FieldId::MP,     FieldId::MagicAttack, FieldId::Weight};
        const char* boxes[] = {"ShowAttack", "ShowDefence",     "ShowHP",
                               "ShowMP",     "ShowMagicAttack", "ShowWeight"};
        const char* captions[] = {"Attack", "Defence", "HP", "MP", "Magic Attack", "Weight"};
        for (size_t i = 0; i < std::size(fields); ++i) {
            auto* box = control<QCheckBox>(*window, boxes[i]);
            QCOMPARE(box->text(), QString::fromLatin1(captions[i]));
            QVERIFY(box->isChecked());
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(!box->isChecked());
            for (size_t j = 0; j < std::size(fields); ++j)
                QCOMPARE(plot->series(fields[j])->isVisible(), j != i);
            QTest::mouseClick(box, Qt::LeftButton);
            QVERIFY(plot->series(fields[i])->isVisible());
        }

        // The value axis fits what is shown: with Weight alone it ends far below the Attack of
        // level 600, and takes it in again once Attack is back.
        const double attack600 = plot->series(FieldId::Attack)->at(599).y();
        auto* axis = qobject_cast<QValueAxis*>(plot->valueAxis());
        QVERIFY(axis);
        QVERIFY(axis->max() >= attack600);
        for (const char* box : {"ShowAttack", "ShowDefence", "ShowHP", "ShowMP", "ShowMagicAttack"})
            QTest::mouseClick(control<QCheckBox>(*window, box), Qt::LeftButton);
        QVERIFY(axis->max() < attack600);
        QVERIFY(axis->max() >= plot->series(FieldId::Weight)->at(599).y());
        QTest::mouseClick(control<QCheckBox>(*window, "ShowAttack"), Qt::LeftButton);
        QVERIFY(axis->max() >= attack600);
    }

    void theLogarithmicAxisLeavesOutFiguresOfZeroOrLess() {
        // 5000 points in Strength the character cannot afford: Attack goes far below 0 at the
        // first levels.
        retype(control<QLineEdit>(*window, "Edit1"), "-5000");
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        QLineSeries* attack = plot->series(FieldId::Attack);
        QCOMPARE(attack->count(), 600);
        QVERIFY(attack->at(0).y() < 0);
        int positive = 0;
        for (const LevelFigures& l : page->levels())
            positive += l.figures[ui::figureIndex(FieldId::Attack)] > 0;

        auto* logBox = control<QCheckBox>(*window, "LogarithmicScale");
        QCOMPARE(logBox->text(), QStringLiteral("Logarithmic scale"));
        QTest::mouseClick(logBox, Qt::LeftButton);
        QVERIFY(plot->logarithmic());
        auto* log = qobject_cast<QLogValueAxis*>(plot->valueAxis());
        QVERIFY(log);
        QVERIFY(attack->attachedAxes().contains(log));
        QCOMPARE(attack->count(), positive);
        for (const QPointF& p : attack->points())
            QVERIFY(p.y() > 0);
        QVERIFY(log->min() > 0);
        QCOMPARE(plot->series(FieldId::Weight)->count(), 600); // Weight stays above 0 throughout
        // The label under the plot still gives the figure as it is.
        QVERIFY(page->levelText(1).contains(QStringLiteral("Attack -")));

        QTest::mouseClick(logBox, Qt::LeftButton);
        QVERIFY(qobject_cast<QValueAxis*>(plot->valueAxis()));
        QCOMPARE(attack->count(), 600);
        QVERIFY(qobject_cast<QValueAxis*>(plot->valueAxis())->min() <= attack->at(0).y());
    }

    void aClickOnTheValueOfALevelTypesItIntoTheSheet() {
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        const int before = window->changesSent();
        const QPoint at250 = pointOf(plot, 250);
        QCOMPARE(plot->levelAt(at250), 250);
        QTest::mouseClick(plot->viewport(), Qt::LeftButton, Qt::NoModifier, at250);
        QCOMPARE(window->calc().text(FieldId::Level), std::string("250"));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("250"));
        QCOMPARE(window->changesSent(), before + 1);
        QVERIFY(widgetsShowCore(*window));
        // The sheet moved on to level 250: its bonus points are those of level 250 (2 a level
        // and 1 a hundred levels: 502).
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("502"));

        // With Attack hidden and on the logarithmic axis the plot still reads its levels.
        QTest::mouseClick(control<QCheckBox>(*window, "ShowAttack"), Qt::LeftButton);
        QTest::mouseClick(control<QCheckBox>(*window, "LogarithmicScale"), Qt::LeftButton);
        QTest::mouseClick(plot->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(plot, 42));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("42"));
        QCOMPARE(window->changesSent(), before + 2);

        // Outside the plot area (on the level axis's labels) and with the right button, nothing.
        const QPoint below = pointOf(plot, 100) + QPoint(0, plot->viewport()->height());
        QTest::mouseClick(plot->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(pointOf(plot, 100).x(), plot->viewport()->height() - 2));
        QTest::mouseClick(plot->viewport(), Qt::RightButton, Qt::NoModifier, pointOf(plot, 300));
        QCOMPARE(plot->levelAt(below), 0);
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("42"));
        QCOMPARE(window->changesSent(), before + 2);

        // The page's own entry point, as a click sends it.
        emit page->levelChosen(7);
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("7"));
        QCOMPARE(window->changesSent(), before + 3);
    }

    void thePointerOverALevelShowsItsFiguresAndItems() {
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        QVERIFY(page->figuresLabel()->text().startsWith(QStringLiteral("Shaded:")));
        hover(plot->viewport(), pointOf(plot, 1).x(), pointOf(plot, 1).y());
        QCOMPARE(
            page->figuresLabel()->text(),
            QStringLiteral("Level 1:  Attack 100, Defence 115, HP 50, MP 50, Magic Attack 100, Weight 3, "
                           "Bonus points left 2"));
        QHelpEvent help(QEvent::ToolTip, pointOf(plot, 1), plot->viewport()->mapToGlobal(pointOf(plot, 1)));
        QApplication::sendEvent(plot->viewport(), &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("Level 1\nArmor: TShirt\nPants: Leather Pants\nBoots: -\n"
                                                  "Helm: Sports Cap\nNecklace: -\nBelt: -\nGloves: -\n"
                                                  "Ring1: -\nRing2: -\nRing3: -\nShield: -\nWeapon: -"));
        QToolTip::hideText();
        // Leaving the plot area shows how to read the plot again.
        hover(plot->viewport(), 1, 1);
        QVERIFY(page->figuresLabel()->text().startsWith(QStringLiteral("Shaded:")));
    }

    // The value axis's labels as drawn, bottom to top: round steps with thousands grouped, for
    // the figures of a high level and for the whole 32-bit range.
    void theValueAxisStepsAreRoundFigures() {
        struct Case {
            int32_t low, high; // Attack at the first and the last level
            QStringList labels;
        };
        const Case cases[] = {
            {100, 115'145, {"0", "20,000", "40,000", "60,000", "80,000", "100,000", "120,000"}},
            {100, 3'838'440, {"0", "1,000,000", "2,000,000", "3,000,000", "4,000,000"}},
            {-2'147'483'647 - 1,
             2'147'483'647,
             {"-3,000,000,000", "-2,000,000,000", "-1,000,000,000", "0", "1,000,000,000", "2,000,000,000",
              "3,000,000,000"}},
        };
        for (const Case& c : cases) {
            ui::ProgressionPlot plot;
            plot.resize(500, 360);
            plot.show();
            QVERIFY(QTest::qWaitForWindowExposed(&plot));
            plot.setLevels({levelWith(1, 0, c.low), levelWith(2, 0, c.high)});
            QApplication::processEvents();
            plot.viewport()->grab();
            const QRectF area = plot.chart()->mapRectToScene(plot.chart()->plotArea());
            std::vector<std::pair<double, QString>> drawn; // left of the plot area: the value axis
            for (QGraphicsItem* item : plot.scene()->items())
                if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                    text && text->isVisible() && !text->toPlainText().isEmpty() &&
                    text->sceneBoundingRect().right() <= area.left() + 1)
                    drawn.emplace_back(-text->sceneBoundingRect().center().y(), text->toPlainText());
            std::sort(drawn.begin(), drawn.end());
            QStringList labels;
            for (const auto& [y, label] : drawn)
                labels << label;
            QCOMPARE(labels, c.labels);
        }
    }

    void shortBonusPointsAreShadedAndUnsettledLevelsMarked() {
        ui::ProgressionPlot plot;
        plot.resize(400, 300);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        // Ten levels: 3 and 4 short of bonus points, 7 not settled.
        std::vector<LevelFigures> levels;
        for (int32_t level = 1; level <= 10; ++level)
            levels.push_back(levelWith(level, level == 3 || level == 4 ? -2 : 5, 100 * level, level != 7));
        plot.setLevels(levels);
        for (FieldId field : ui::kPlottedFields)
            plot.setSeriesShown(field, false); // nothing over the background
        plot.setSheetLevel(9);
        QApplication::processEvents();
        const QImage image = plot.viewport()->grab().toImage();
        const QRectF area = plot.chart()->mapRectToScene(plot.chart()->plotArea());
        const int middle = plot.mapFromScene(area.center()).y();
        const int top = plot.mapFromScene(area.topLeft()).y();
        const auto x = [&](double level) { return pointOf(&plot, level).x(); };
        QVERIFY(reddish(image.pixel(x(3), middle)));
        QVERIFY(reddish(image.pixel(x(4), middle)));
        QVERIFY(!reddish(image.pixel(x(2), middle)));
        QVERIFY(!reddish(image.pixel(x(6), middle)));
        // A tick along the top at level 7 only.
        QVERIFY(reddish(image.pixel(x(7), top + 2)));
        QVERIFY(!reddish(image.pixel(x(6), top + 2)));
        QVERIFY(!reddish(image.pixel(x(7), middle)));
        // The sheet's level: a dark blue dashed line, within a pixel of the level's place.
        const auto blueIn = [&](int column) {
            int blue = 0;
            for (int y = top; y < top + 40; ++y)
                for (int dx = -1; dx <= 1; ++dx)
                    blue += qBlue(image.pixel(column + dx, y)) > qRed(image.pixel(column + dx, y)) + 50;
            return blue;
        };
        QVERIFY(blueIn(x(9)) > 10);
        QCOMPARE(blueIn(x(8)), 0);
    }

    void theGearTimelineShowsEachPositionsRuns() {
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        ui::GearTimeline* timeline = page->timeline();
        const auto& runs = timeline->runs();
        QCOMPARE(runs.size(), size_t(12));
        // Philar's body armour: a TShirt below level 10, then a Tank Top below 20.
        QCOMPARE(runs[0][0], (GearRun{1, 9, "TShirt"}));
        QCOMPARE(runs[0][1], (GearRun{10, 19, "Tank Top"}));
        QCOMPARE(runs[1][0].item, std::string("Leather Pants"));
        QCOMPARE(runs[2][0].item, std::string()); // no boots at level 1
        for (const auto& position : runs) {
            QCOMPARE(position.front().from, 1);
            QCOMPARE(position.back().to, 600);
        }

        const QRect tshirt = timeline->barRect(0, runs[0][0]);
        QCOMPARE(timeline->hintAt(tshirt.center()),
                 QStringLiteral("Armor: TShirt\nLevels 1-9\nWeight 1, Defence 5"));
        QCOMPARE(timeline->hintAt(timeline->barRect(2, runs[2][0]).center()),
                 QStringLiteral("Boots: nothing\nLevels %1-%2").arg(runs[2][0].from).arg(runs[2][0].to));
        QHelpEvent help(QEvent::ToolTip, tshirt.center(), timeline->mapToGlobal(tshirt.center()));
        QApplication::sendEvent(timeline, &help);
        QCOMPARE(QToolTip::text(), timeline->hintAt(tshirt.center()));
        QToolTip::hideText();
        QVERIFY(timeline->hintAt(QPoint(tshirt.center().x(), timeline->height() + 5)).isEmpty());

        // The bars stand under the plot's levels: the TShirt's bar ends where level 9.5 lies on the
        // plot, and the Tank Top's begins there.
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        const int plotX = plot->viewport()->mapTo(page, QPoint(pointOf(plot, 9.5).x(), 0)).x();
        const int barEnd = timeline->mapTo(page, QPoint(tshirt.right() + 1, 0)).x();
        QVERIFY2(std::abs(plotX - barEnd) <= 1, qPrintable(QStringLiteral("%1 %2").arg(plotX).arg(barEnd)));
        const int tankTop = timeline->mapTo(page, timeline->barRect(0, runs[0][1]).topLeft()).x();
        QVERIFY(std::abs(plotX - tankTop) <= 1);
    }

    void eachRunCoversTheStepsOfItsLevels() {
        ui::GearTimeline timeline(*figuresOnly());
        timeline.resize(300, 12 * 14);
        // Levels 1 to 10 over x 100 to 200: ten pixels a level, level 1 from 100 to 110.
        std::array<std::vector<GearRun>, 12> runs;
        runs[0] = {{1, 2, "Cap"}, {3, 4, "Hat"}, {5, 10, ""}};
        runs[11] = {{1, 10, "Stick"}};
        timeline.setRuns(runs, 1, 10, SheetState());
        timeline.setSpan(100, 200);
        QCOMPARE(timeline.barRect(0, runs[0][1]).left(), 120);
        QCOMPARE(timeline.barRect(0, runs[0][1]).right(), 139); // up to 140, not included
        QCOMPARE(timeline.barRect(11, runs[11][0]).left(), 100);
        QCOMPARE(timeline.barRect(11, runs[11][0]).right(), 199);
        const int row0 = 7;
        const int row11 = 11 * 14 + 7;
        QCOMPARE(timeline.runAt(QPoint(125, row0))->second, runs[0][1]);
        QCOMPARE(timeline.runAt(QPoint(119, row0))->second, runs[0][0]);
        QCOMPARE(timeline.runAt(QPoint(100, row11))->second, runs[11][0]);
        QCOMPARE(timeline.runAt(QPoint(199, row11))->second, runs[11][0]);
        QVERIFY(!timeline.runAt(QPoint(99, row11)));
        QVERIFY(!timeline.runAt(QPoint(200, row11)));
        QVERIFY(!timeline.runAt(QPoint(150, 12 * 14 + 1))); // below the last row
        QCOMPARE(timeline.hintAt(QPoint(125, row0)), QStringLiteral("Armor: Hat\nLevels 3-4"));
        QCOMPARE(timeline.hintAt(QPoint(150, row0)), QStringLiteral("Armor: nothing\nLevels 5-10"));
        QCOMPARE(timeline.hintAt(QPoint(150, row11)), QStringLiteral("Weapon: Stick\nLevels 1-10"));
    }

    // A formula item follows the sheet one pass late: its bar's tooltip gives the figures of the
    // settled level, those the progression's line for that level holds.
    void aFormulaItemShowsTheFiguresOfTheSettledLevel() {
        // Kitara at level 600 with the Chrysaor, chosen in the weapon's pop-up menu (the pointer
        // over the weapon on the paper doll brings it).
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(4); // Kitara
        retype(control<QLineEdit>(*window, "Edit30"), QStringLiteral("600"));
        hover(control<ui::PaperDollView>(*window, "Image1"), 60, 170);
        QAction* chrysaor = nullptr;
        for (QAction* a : window->popupMenu("PopupWeapon")->actions())
            if (a->text() == QLatin1String("Chrysaor"))
                chrysaor = a;
        QVERIFY(chrysaor);
        chrysaor->trigger();

        ui::GearTimeline timeline(*figuresOnly());
        timeline.resize(300, 12 * 14);
        timeline.setRuns(gearRuns(progression(window->calc(), 599, 600)), 599, 600,
                         window->calc().snapshot());
        timeline.setSpan(100, 200); // level 600 from x 150 to 200
        timeline.show();
        QVERIFY(QTest::qWaitForWindowExposed(&timeline));
        const QPoint sword(175, 11 * 14 + 7);
        // The sheet's Defence holds at 102643: 82115 from all else and a fifth of itself, 20528,
        // from the sword. The sword's Attack is 600 x Total Strength 910 / 50.
        const QString expected = QStringLiteral("Weapon: Chrysaor\nLevel 600\nDefence 20528, Attack 10920");
        QCOMPARE(timeline.hintAt(sword), expected);
        QHelpEvent help(QEvent::ToolTip, sword, timeline.mapToGlobal(sword));
        QApplication::sendEvent(&timeline, &help);
        QCOMPARE(toolTipShown(), expected);
        QToolTip::hideText();
        const LevelFigures level600 = progression(window->calc(), 600, 600).front();
        QVERIFY(level600.settled);
        QCOMPARE(level600.figures[ui::figureIndex(FieldId::Defence)], 102643);
    }

    void exportWritesTheCsvOfTheSheet() {
        MessageRecorder messages;
        QTemporaryDir dir;
        const QString path = dir.filePath("levels.csv");
        QString dialogName;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        window->files().setFileChooser([&](QFileDialog& d) {
            dialogName = d.objectName();
            mode = d.acceptMode();
            return path;
        });
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(!page->findChild<QFileDialog*>()); // the dialog is built when first wanted
        auto* button = control<QPushButton>(*window, "ExportCsv");
        QCOMPARE(button->text(), QStringLiteral("Export CSV..."));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(dialogName, QStringLiteral("ExportDialog"));
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QVERIFY(messages.messages.empty());

        const QByteArray csv = readAll(path);
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines.size(), 602); // the header, 600 levels, and nothing after the last line feed
        QCOMPARE(lines[0],
                 QByteArray("Level,BonusPointsLeft,TotalStr,TotalSpr,TotalDex,TotalPow,Attack,Defence,HP,"
                            "MP,Weight,MagicAttack,Settled,Armor,Pants,Boots,Helm,Necklace,Belt,Gloves,"
                            "Ring1,Ring2,Ring3,Shield,Weapon"));
        QCOMPARE(
            lines[1],
            QByteArray("1,2,10,10,10,10,100,115,50,50,3,100,true,TShirt,Leather Pants,,Sports Cap,,,,,,,,"));
        QVERIFY(lines[600].startsWith("600,"));
        QVERIFY(lines[601].isEmpty());
        // Byte for byte what vanthir-sheet --progression prints.
        QCOMPARE(csv, QByteArray::fromStdString(progressionCsv(progression(window->calc(), 1, 600))));

        // A cancelled dialog writes nothing.
        QFile::remove(path);
        window->files().setFileChooser([](QFileDialog&) { return QString(); });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!QFile::exists(path));
        QVERIFY(messages.messages.empty());
    }

    void theExportIsOfTheSheetAsItStands() {
        QTemporaryDir dir;
        const QString path = dir.filePath("levels.csv");
        window->files().setFileChooser([&](QFileDialog&) { return path; });
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        // Changed but not yet recomputed: the export still follows the sheet.
        retype(control<QLineEdit>(*window, "Edit1"), "100");
        page->exportCsv();
        const QList<QByteArray> lines = readAll(path).split('\n');
        QVERIFY(lines.size() > 50);
        // 100 points in Strength at level 1: 2 - 100 bonus points left.
        QVERIFY2(lines[1].startsWith("1,-98,"), lines[1].constData());
    }

    void anExportThatCannotBeWrittenShowsAnError() {
        MessageRecorder messages;
        QTemporaryDir dir;
        const QString path = dir.filePath("no/such/folder/levels.csv");
        window->files().setFileChooser([&](QFileDialog&) { return path; });
        enterProgression(*window);
        QTest::mouseClick(control<QPushButton>(*window, "ExportCsv"), Qt::LeftButton);
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].caption, QStringLiteral("File Error"));
        QCOMPARE(messages.messages[0].text, QStringLiteral("Error writing to file"));
        QVERIFY(!QFile::exists(path));
    }

    void itemNamesAreQuotedOnlyWhenTheyMustBe() {
        std::vector<LevelFigures> levels{levelWith(5, -1, 200, false)};
        levels[0].items[0] = "Coat, long";
        levels[0].items[1] = "The \"Best\" Pants";
        levels[0].items[11] = "Plain Sword";
        const std::string csv = progressionCsv(levels);
        const std::string second = csv.substr(csv.find('\n') + 1);
        QCOMPARE(second, std::string("5,-1,10,10,10,10,200,20,50,50,3,100,false,\"Coat, long\","
                                     "\"The \"\"Best\"\" Pants\",,,,,,,,,,Plain Sword\n"));
    }

    void thePageFollowsTheSheetOnceAnEvent() {
        ui::ProgressionPage* page = enterProgression(*window);
        QVERIFY(settled(page));
        QCOMPARE(page->levels()[0].figures[ui::figureIndex(FieldId::BonusPointsLeft)], 2);
        const uint64_t started = page->recomputationsStarted();
        QSignalSpy shown(page, &ui::ProgressionPage::progressionShown);

        // One keystroke: the allocation, the bonus points, the totals and the pools change, and
        // the page recomputes once. 100 points in Strength are affordable from level 50 on
        // (2 a level): levels 1 to 49 fall short.
        retype(control<QLineEdit>(*window, "Edit1"), "100");
        QVERIFY(settled(page));
        QCOMPARE(page->recomputationsStarted(), started + 1);
        QCOMPARE(shown.size(), 1);
        const size_t bonus = ui::figureIndex(FieldId::BonusPointsLeft);
        QCOMPARE(page->levels()[0].figures[bonus], -98);
        QCOMPARE(page->levels()[48].figures[bonus], -2);
        QCOMPARE(page->levels()[49].figures[bonus], 0);
        QVERIFY(page->levelText(49).contains(QStringLiteral("Bonus points left -2")));

        // Hidden, the page waits; entered again, it catches up once.
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(0);
        retype(control<QLineEdit>(*window, "Edit1"), "0");
        QApplication::processEvents();
        QCOMPARE(page->recomputationsStarted(), started + 1);
        QCOMPARE(page->levels()[0].figures[bonus], -98);
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(2);
        QVERIFY(settled(page));
        QCOMPARE(page->recomputationsStarted(), started + 2);
        QCOMPARE(page->levels()[0].figures[bonus], 2);

        // Changes one after another: the newest sheet is the one shown.
        for (const char* points : {"10", "20", "30", "40"})
            retype(control<QLineEdit>(*window, "Edit1"), points);
        QVERIFY(settled(page));
        QCOMPARE(page->levels()[0].figures[bonus], 2 - 40);
    }

    void theShadingFollowsTheSheetOnThePage() {
        ui::ProgressionPage* page = enterProgression(*window);
        retype(control<QLineEdit>(*window, "Edit1"), "100");
        QVERIFY(settled(page));
        auto* plot = dynamic_cast<ui::ProgressionPlot*>(page->plot());
        QVERIFY(plot);
        for (const char* box :
             {"ShowAttack", "ShowDefence", "ShowHP", "ShowMP", "ShowMagicAttack", "ShowWeight"})
            QTest::mouseClick(control<QCheckBox>(*window, box), Qt::LeftButton);
        QApplication::processEvents();
        const QImage image = plot->viewport()->grab().toImage();
        const int middle =
            plot->mapFromScene(plot->chart()->mapRectToScene(plot->chart()->plotArea()).center()).y();
        QVERIFY(reddish(image.pixel(pointOf(plot, 25).x(), middle)));
        QVERIFY(!reddish(image.pixel(pointOf(plot, 150).x(), middle)));
    }

private:
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(ProgressionPageTest)
#include "progression_page_test.moc"
