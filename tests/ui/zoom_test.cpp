// SPDX-License-Identifier: GPL-3.0-or-later
// View > Zoom: every control, font and picture of both pages scales with the window; at every
// step nothing overlaps that did not at 100%, every text fits its control, and the paper doll still
// answers in its own pixels.
#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTabWidget>

#include "ui/paper_doll_view.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

QString textOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const ui::PaperDollView*>(w);
}

// The controls a page shows, each with its place on the page. A control inside another (the
// combo box's own line edit) is the other's part.
QList<QPair<QString, QRect>> controlsOf(QWidget* page) {
    QList<QPair<QString, QRect>> out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || !isControl(w) || isControl(w->parentWidget()))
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

// The texts wider than the room their control gives them.
QStringList cutTexts(QWidget* page) {
    QStringList out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString text = textOf(w);
        if (!w->isVisibleTo(page) || text.isEmpty())
            continue;
        const int advance = w->fontMetrics().horizontalAdvance(text);
        int need = w->sizeHint().width(); // a check box or radio button: its box and its text
        int room = w->width();
        if (qobject_cast<QLabel*>(w)) {
            need = advance;
            room = w->contentsRect().width();
        } else if (qobject_cast<QPushButton*>(w)) {
            need = advance + 4; // a little frame either side
        }
        if (need > room)
            out << QStringLiteral("%1 '%2' needs %3, has %4").arg(w->objectName(), text).arg(need).arg(room);
    }
    return out;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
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
        QCOMPARE(window->zoom(), 100);
        QVERIFY(!control<QAction>(*window, "ZoomOut1")->isEnabled());
        QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window->zoom(), 100);
        const QList<int> expected{125, 150, 175, 200, 250, 300, 300};
        for (int percent : expected) {
            QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(window->zoom(), percent);
        }
        QVERIFY(!control<QAction>(*window, "ZoomIn1")->isEnabled());
        QCOMPARE(window->size(), QSize(2208, 1482)); // 736 x 494, three times
        QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(window->zoom(), 250);
        QTest::keyClick(field, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window->zoom(), 100);
        QCOMPARE(window->size(), QSize(736, 494));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("1")); // the keys typed nothing
    }

    void nothingOverlapsAndEveryTextFits_data() {
        QTest::addColumn<int>("percent");
        for (int percent : {125, 150, 175, 200, 250, 300})
            QTest::addRow("%d%%", percent) << percent;
    }
    void nothingOverlapsAndEveryTextFits() {
        QFETCH(int, percent);
        for (const char* name : {"TabSheet1", "TabSheet2"}) {
            auto* page = control<QWidget>(*window, name);
            window->setZoom(100);
            pages->setCurrentWidget(page);
            QApplication::processEvents();
            const QSet<QString> designed = overlaps(page); // "+" and "-" touch by a pixel, as drawn
            QVERIFY2(cutTexts(page).isEmpty(), qPrintable(cutTexts(page).join(QLatin1String("; "))));

            window->setZoom(percent);
            QApplication::processEvents();
            const QSet<QString> added = overlaps(page) - designed;
            QVERIFY2(added.isEmpty(),
                     qPrintable(QStringList(added.begin(), added.end()).join(QLatin1String("; "))));
            QVERIFY2(cutTexts(page).isEmpty(), qPrintable(cutTexts(page).join(QLatin1String("; "))));
        }
        // Every control keeps its place relative to the window.
        const QRect doll = control<QWidget>(*window, "Image1")->geometry();
        QCOMPARE(doll.size(), QSize(qRound(231 * percent / 100.0), qRound(315 * percent / 100.0)));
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
        window->setZoom(200);
        hover(doll, 121, 341);
        QVERIFY(window->calc().hint() == atDesign);
        release(doll, 241, 561, Qt::LeftButton); // the boots at (120, 280)
        QVERIFY(!window->calc().worn(Worn::Boots));
    }

    void theZoomIsRemembered() {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings.ini");
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        window->setZoom(175);
        window.reset();
        window = shownWindow();
        QCOMPARE(window->zoom(), 100);
        window->useSettings(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(window->zoom(), 175);
        QCOMPARE(window->size(), QSize(1288, 865));
    }

private:
    std::unique_ptr<TForm1> window;
    QTabWidget* pages = nullptr;
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
