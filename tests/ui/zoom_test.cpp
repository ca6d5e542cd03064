// SPDX-License-Identifier: GPL-3.0-or-later
// View > Zoom: every control, font and picture of both pages scales with the window; at every
// step nothing overlaps that did not at 100%, every text fits its control, and the paper doll still
// answers in its own pixels.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QValueAxis>

#include "ui/gear_timeline.h"
#include "ui/paper_doll_view.h"
#include "ui/plot_interface.h"
#include "ui/progression_page.h"
#include "ui/progression_plot.h"
#include "ui/zoom/window_zoom.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

constexpr int kPatience = 60000; // ms: the progression on a loaded machine

// A text as shown: a mnemonic's "&" is not drawn, "&&" is one "&".
QString withoutMnemonic(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1);
    return text;
}

QString textOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->buddy() ? withoutMnemonic(label->text()) : label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return withoutMnemonic(button->text());
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    return {};
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const ui::PaperDollView*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const ui::GearTimeline*>(w);
}

// The controls a page shows, each with its place on the page. A control inside another (the
// combo box's own line edit, a list's scroll bar) is the other's part.
QList<QPair<QString, QRect>> controlsOf(QWidget* page) {
    QList<QPair<QString, QRect>> out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || !isControl(w))
            continue;
        bool part = false;
        for (QWidget* up = w->parentWidget(); up && up != page; up = up->parentWidget())
            part = part || isControl(up);
        if (part)
            continue;
        const QString name =
            w->objectName().isEmpty() ? QStringLiteral("'%1'").arg(textOf(w)) : w->objectName();
        out.append({name, QRect(w->mapTo(page, QPoint(0, 0)), w->size())});
    }
    return out;
}

QSet<QString> overlaps(QWidget* page) {
    const auto controls = controlsOf(page);
    QSet<QString> out;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i].second.intersects(controls[j].second))
                out.insert(controls[i].first + QLatin1String(" / ") + controls[j].first);
    return out;
}

// The texts wider (or, wrapped, taller) than the room their control gives them, and the timeline's
// row names and bars too small for their font.
QStringList cutTexts(QWidget* page) {
    QStringList out;
    const auto cut = [&out](const QWidget* w, const QString& text, int need, int room) {
        if (need > room)
            out << QStringLiteral("%1 '%2' needs %3, has %4").arg(w->objectName(), text).arg(need).arg(room);
    };
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page))
            continue;
        if (auto* timeline = qobject_cast<ui::GearTimeline*>(w)) {
            const QFontMetrics metrics(timeline->font());
            for (size_t row = 0; row < kProgressionPositionNames.size(); ++row) {
                const QString name = QString::fromLatin1(kProgressionPositionNames[row]);
                const QRect room = timeline->nameRect(row);
                cut(w, name, metrics.horizontalAdvance(name), room.width());
                cut(w, name + QStringLiteral(" (height)"), metrics.height(), room.height());
                for (const GearRun& run : timeline->runs()[row])
                    if (!run.item.empty()) // nothing worn: no bar
                        cut(w, QString::fromLatin1(run.item) + QStringLiteral(" (bar height)"),
                            metrics.height(), timeline->barRect(row, run).height());
            }
            continue;
        }
        const QString text = textOf(w);
        if (text.isEmpty() || (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())))
            continue;
        const int advance = w->fontMetrics().horizontalAdvance(text);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap())
                cut(w, text, label->heightForWidth(label->width()), label->height());
            else
                cut(w, text, advance, label->contentsRect().width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.currentText = text;
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            cut(w, text, advance, field.width());
        } else if (qobject_cast<QPushButton*>(w)) {
            cut(w, text, advance + 4, w->width()); // a little frame either side
        } else {
            cut(w, text, w->sizeHint().width(), w->width()); // a check box or radio button: box and text
        }
    }
    return out;
}

// Where the timeline's levels do not stand under the plot's: the first level's left edge and the
// last's right edge, on the page, a pixel apart at most.
QString timelineOffThePlot(QWidget* page) {
    auto* progression = page->findChild<ui::ProgressionPage*>();
    if (!progression || progression->levels().empty())
        return {};
    ui::PlotInterface* plot = progression->plot();
    ui::GearTimeline* timeline = progression->timeline();
    const auto [left, right] = plot->plotSpan();
    const int plotLeft = plot->area()->mapTo(page, QPoint(0, 0)).x() + qRound(left);
    const int plotRight = plot->area()->mapTo(page, QPoint(0, 0)).x() + qRound(right);
    const GearRun all{1, 600, ""};
    const QRect bar = timeline->barRect(0, all);
    const int barLeft = timeline->mapTo(page, bar.topLeft()).x();
    const int barRight = timeline->mapTo(page, bar.topLeft()).x() + bar.width();
    if (std::abs(barLeft - plotLeft) > 1 || std::abs(barRight - plotRight) > 1)
        return QStringLiteral("the timeline runs from %1 to %2, the plot from %3 to %4")
            .arg(barLeft)
            .arg(barRight)
            .arg(plotLeft)
            .arg(plotRight);
    return {};
}

QString joined(const QSet<QString>& set) {
    return QStringList(set.begin(), set.end()).join(QLatin1String("; "));
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
public:
    // Before the application starts: the offscreen platform is given the two screens.
    static void initMain() {
        if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VSC_TEST_SCREENS);
    }

private slots:
    void init() {
        window = activeWindow();
        pages = control<QTabWidget>(*window, "PageControl1");
    }
    void cleanup() { window.reset(); }

    void theViewMenuStandsBetweenEditAndHelp() {
        QStringList titles;
        for (QAction* a : window->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
        QStringList items;
        for (QAction* a : control<QMenu>(*window, "View1")->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Zoom &In", "Zoom &Out", "&Actual Size"}));
    }

    void theKeysStepThroughOneHundredToThreeHundredPercent() {
        QWidget* field = control<QLineEdit>(*window, "Edit30");
        field->setFocus();
        QCOMPARE(window->zoom().percent(), 100);
        QVERIFY(!control<QAction>(*window, "ZoomOut1")->isEnabled());
        QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window->zoom().percent(), 100);
        const QList<int> expected{125, 150, 175, 200, 250, 300, 300};
        for (int percent : expected) {
            QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(window->zoom().percent(), percent);
        }
        QVERIFY(!control<QAction>(*window, "ZoomIn1")->isEnabled());
        QCOMPARE(window->size(), QSize(2208, 1482)); // 736 x 494, three times
        QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window->zoom().percent(), 250);
        QTest::keyClick(field, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window->zoom().percent(), 100);
        QCOMPARE(window->size(), QSize(736, 494));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1")); // the keys typed nothing
    }

    // Every page, from 100% through every step to 300% and back by Actual Size: at each step
    // nothing overlaps that did not at 100%, every text fits, and Actual Size gives back the
    // window of 100% whatever the page.
    void everyPageAtEveryStep_data() {
        QTest::addColumn<QString>("page");
        for (const char* name : {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"})
            QTest::addRow("%s", name) << QString::fromLatin1(name);
    }
    void everyPageAtEveryStep() {
        QFETCH(QString, page);
        auto* sheet = control<QWidget>(*window, page.toLatin1().constData());
        pages->setCurrentWidget(sheet);
        settle();
        const QSize actual = window->size();
        QCOMPARE(actual, QSize(736, 494));
        const QSet<QString> designed = overlaps(sheet); // "+" and "-" touch by a pixel, as drawn
        QVERIFY2(cutTexts(sheet).isEmpty(), qPrintable(cutTexts(sheet).join(QLatin1String("; "))));
        QVERIFY2(wholePageShown(sheet), "at 100%");
        QVERIFY2(timelineOffThePlot(sheet).isEmpty(), qPrintable(timelineOffThePlot(sheet)));
        lookAt(page, 100);

        for (int percent : {125, 150, 175, 200, 250, 300}) {
            window->zoom().zoomIn();
            QCOMPARE(window->zoom().percent(), percent);
            settle();
            const QString at = QStringLiteral("at %1%").arg(percent);
            QCOMPARE(window->size(), QSize(qRound(736 * percent / 100.0), qRound(494 * percent / 100.0)));
            const QSet<QString> added = overlaps(sheet) - designed;
            QVERIFY2(added.isEmpty(), qPrintable(at + QLatin1String(": ") + joined(added)));
            QVERIFY2(cutTexts(sheet).isEmpty(),
                     qPrintable(at + QLatin1String(": ") + cutTexts(sheet).join(QLatin1String("; "))));
            QVERIFY2(wholePageShown(sheet), qPrintable(at));
            QVERIFY2(timelineOffThePlot(sheet).isEmpty(),
                     qPrintable(at + QLatin1String(": ") + timelineOffThePlot(sheet)));
            lookAt(page, percent);
        }
        window->zoom().set(100);
        settle();
        QCOMPARE(window->size(), actual);
        QVERIFY2(overlaps(sheet) == designed, qPrintable(joined(overlaps(sheet) - designed)));
        QVERIFY2(wholePageShown(sheet), "back at 100%");
    }

    // The doll and the progression's plot labels, swatches and check marks grow by the zoom.
    void thePicturesAndMarksGrow() {
        pages->setCurrentWidget(control<QWidget>(*window, "TabSheet3"));
        settle();
        auto* progression = window->findChild<ui::ProgressionPage*>();
        QVERIFY(progression);
        QCheckBox* attack = progression->seriesBox(FieldId::Attack);
        const auto* plot = dynamic_cast<ui::ProgressionPlot*>(progression->plot());
        QVERIFY(plot);
        struct Step {
            int percent;
            int axisPixels;
            int swatch;
        };
        for (const Step& s : {Step{100, 10, 10}, Step{150, 15, 15}, Step{200, 20, 20}, Step{300, 30, 30}}) {
            window->zoom().set(s.percent);
            settle();
            QCOMPARE(plot->valueAxis()->labelsFont().pixelSize(), s.axisPixels);
            QCOMPARE(static_cast<QValueAxis*>(plot->chart()->axes(Qt::Horizontal).front())
                         ->labelsFont()
                         .pixelSize(),
                     s.axisPixels);
            QCOMPARE(attack->icon().actualSize(attack->iconSize()), QSize(s.swatch, s.swatch));
            const QRect doll = control<QWidget>(*window, "Image1")->geometry();
            QCOMPARE(doll.size(), QSize(qRound(231 * s.percent / 100.0), qRound(315 * s.percent / 100.0)));
        }
    }

    // At 200% the doll's pixel (60, 170) lies at (120, 340) to (121, 341): the hint is the same.
    void theDollAnswersInItsOwnPixels() {
        auto* doll = control<ui::PaperDollView>(*window, "Image1");
        hover(doll, 5, 5);
        const HintState away = window->calc().hint();
        hover(doll, 60, 170);
        const HintState atDesign = window->calc().hint();
        QVERIFY(!(atDesign == away));
        hover(doll, 5, 5);
        window->zoom().set(200);
        hover(doll, 121, 341);
        QVERIFY(window->calc().hint() == atDesign);
        release(doll, 241, 561, Qt::LeftButton); // the boots at (120, 280)
        QVERIFY(!window->calc().worn(Worn::Boots));
    }

    void theZoomIsRemembered() {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        window->zoom().set(175);
        window.reset();
        window = shownWindow();
        QCOMPARE(window->zoom().percent(), 100);
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(window->zoom().percent(), 175);
        QCOMPARE(window->size(), QSize(1288, 865));
    }

    // Actual Size after the Progression page at 300% is the 100% window, and that is what the next
    // start puts back.
    void actualSizeIsWhatTheNextStartPutsBack() {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        pages->setCurrentWidget(control<QWidget>(*window, "TabSheet3"));
        settle();
        window->zoom().set(300);
        settle();
        window->zoom().set(100);
        settle();
        QCOMPARE(window->size(), QSize(736, 494));
        window.reset();
        window = shownWindow();
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(window->zoom().percent(), 100);
        QCOMPARE(window->size(), QSize(736, 494));
    }

    // The window cannot be made smaller than its pages: at 560 x 380 the status bar would cover
    // the totals.
    void theWindowIsNoSmallerThanItsPages() {
        for (int percent : {100, 200}) {
            window->zoom().set(percent);
            const QSize full = window->size();
            QHash<QString, QSet<QString>> designed;
            for (const char* name : {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"}) {
                auto* page = control<QWidget>(*window, name);
                pages->setCurrentWidget(page);
                settle();
                designed[page->objectName()] = overlaps(page);
            }
            window->resize(560, 380);
            settle();
            QCOMPARE(window->size(), full);
            for (const char* name : {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"}) {
                auto* page = control<QWidget>(*window, name);
                pages->setCurrentWidget(page);
                settle();
                const QSet<QString> added = overlaps(page) - designed[page->objectName()];
                QVERIFY2(added.isEmpty(), qPrintable(joined(added)));
                QVERIFY2(wholePageShown(page), name);
            }
            pages->setCurrentIndex(0);
        }
    }

    // On a screen too small for the zoom (1920 x 1080 at a scale of 2) the window stays within the
    // screen and the page scrolls: nothing is cut or overlaps, and every control the keyboard
    // reaches is scrolled into view. Actual Size gives back the 100% window.
    void aZoomLargerThanTheScreenScrolls() {
        QScreen* small = screenNamed("Small");
        window->move(small->geometry().topLeft() + QPoint(20, 20));
        QTRY_COMPARE(window->screen(), small);
        auto* page = control<QWidget>(*window, "TabSheet1");
        const QSet<QString> designed = overlaps(page);
        for (int percent : {125, 150, 175, 200, 250, 300}) {
            window->zoom().set(percent);
            settle();
            const QString at = QStringLiteral("at %1%").arg(percent);
            QVERIFY2(small->availableGeometry().contains(window->frameGeometry()), qPrintable(at));
            QVERIFY2((overlaps(page) - designed).isEmpty(),
                     qPrintable(at + joined(overlaps(page) - designed)));
            QVERIFY2(cutTexts(page).isEmpty(), qPrintable(at + cutTexts(page).join(QLatin1String("; "))));
        }
        lookAt(QStringLiteral("SmallScreen"), 300);
        // The page at its full size, more than the window shows.
        QVERIFY(page->width() > window->width() && page->height() > window->height());
        auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
        QVERIFY(scroller && scroller->isAncestorOf(page));
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        control<QWidget>(*window, "ComboBox1")->setFocus(Qt::TabFocusReason);
        QSet<QString> reached;
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (!page->isAncestorOf(focus) || !focus->isVisible())
                continue;
            reached.insert(focus->objectName());
            // As much of it as the view holds.
            const QRect inView(focus->mapTo(scroller->viewport(), QPoint(0, 0)), focus->size());
            const QRect view = scroller->viewport()->rect();
            const QRect seen = inView & view;
            QVERIFY2(seen.width() == std::min(inView.width(), view.width()) &&
                         seen.height() == std::min(inView.height(), view.height()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, the view %6x%7")
                                    .arg(focus->objectName())
                                    .arg(inView.x())
                                    .arg(inView.y())
                                    .arg(inView.width())
                                    .arg(inView.height())
                                    .arg(view.width())
                                    .arg(view.height())));
        }
        QVERIFY(reached.contains(QStringLiteral("Image1"))); // far right and low at 300%
        window->zoom().set(100);
        settle();
        QCOMPARE(window->size(), QSize(736, 494));
        QVERIFY(small->availableGeometry().contains(window->frameGeometry()));
        QVERIFY(wholePageShown(page));
    }

    // A window placed where it does not fit its screen (the program's usual place on a screen at
    // a scale of 2) starts within it.
    void theWindowStartsWithinItsScreen() {
        window.reset();
        QScreen* small = screenNamed("Small");
        window = std::make_unique<TForm1>(
            std::make_shared<DiskPictures>(std::vector<std::string>{generatedPictures()}));
        window->move(window->pos() + small->geometry().topLeft());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->screen(), small);
        QVERIFY2(small->availableGeometry().contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
        QCOMPARE(window->size(), QSize(736, 494));
    }

    // A place remembered where no screen now holds the window (a screen since unplugged, or a
    // window larger than any) is not put back: the window keeps its own place on a screen.
    void aRememberedPlaceThatFitsNoScreenIsNotPutBack_data() {
        QTest::addColumn<QRect>("place");
        QTest::addRow("beyond every screen") << QRect(5000, 3000, 736, 494);
        QTest::addRow("half off the small screen") << QRect(3500, 300, 736, 494);
        QTest::addRow("larger than the screen") << QRect(10, 10, 3400, 2300);
    }
    void aRememberedPlaceThatFitsNoScreenIsNotPutBack() {
        QFETCH(QRect, place);
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        {
            QSettings settings(file, QSettings::IniFormat);
            window->setGeometry(place); // as a desktop that since changed left it
            settings.setValue("geometry", window->saveGeometry());
        }
        window.reset();
        window = shownWindow();
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        settle();
        QCOMPARE(window->size(), QSize(736, 494));
        bool fits = false;
        for (QScreen* screen : QGuiApplication::screens())
            fits = fits || screen->availableGeometry().contains(window->frameGeometry());
        QVERIFY2(fits, qPrintable(QStringLiteral("%1,%2").arg(window->x()).arg(window->y())));
    }

    // A place that fits is put back as it was.
    void aRememberedPlaceThatFitsIsPutBack() {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        window->move(3100, 30); // on the small screen
        window.reset();
        window = shownWindow();
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(window->pos(), QPoint(3100, 30));
        QCOMPARE(window->size(), QSize(736, 494));
    }

private:
    // The zoom's layouts done, and the progression shown when its page is.
    void settle() {
        QApplication::processEvents();
        if (auto* progression = window->findChild<ui::ProgressionPage*>();
            progression && progression->isVisible())
            QVERIFY(QTest::qWaitFor([progression] { return !progression->busy(); }, kPatience));
        QApplication::processEvents();
    }
    // The window as the player sees it, written for a look when VSC_SCREENSHOTS names a folder.
    void lookAt(const QString& page, int percent) {
        const QString folder = qEnvironmentVariable("VSC_SCREENSHOTS");
        if (!folder.isEmpty())
            window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, page).arg(percent));
    }
    // The page lies whole in the window, nothing of it scrolled away or cut off.
    bool wholePageShown(QWidget* page) {
        const QRect inWindow(page->mapTo(window.get(), QPoint(0, 0)), page->size());
        const QRect shown = window->rect();
        if (!shown.contains(inWindow)) {
            qWarning("the page %s lies at %d,%d %dx%d, the window is %dx%d", qPrintable(page->objectName()),
                     inWindow.x(), inWindow.y(), inWindow.width(), inWindow.height(), shown.width(),
                     shown.height());
            return false;
        }
        if (const QRect seen = page->visibleRegion().boundingRect(); seen != page->rect()) {
            qWarning("of the page %s, %d,%d %dx%d is seen", qPrintable(page->objectName()), seen.x(),
                     seen.y(), seen.width(), seen.height());
            return false;
        }
        return true;
    }

    static QScreen* screenNamed(const char* name) {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String(name))
                return screen;
        qFatal("no screen %s", name);
    }

    std::unique_ptr<TForm1> window;
    QTabWidget* pages = nullptr;
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
