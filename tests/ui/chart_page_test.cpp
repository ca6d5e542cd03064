// SPDX-License-Identifier: GPL-3.0-or-later
// The chart page: entering it relabels the skills and fills the bars; a skill click fills them
// again; the pointer over a bar shows its hint in StatusBar2.
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>

#include "ui/status_panels.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

// Each test drives a window of its own through controls found by object name, then compares what
// the bars and buttons show with the result in calc().chart(). The bars are filled on entering
// page 1 of PageControl1 or on a skill click, so a test sets the level, character or Attack first
// and changes the page afterwards.
class ChartPageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = shownWindow(); }
    // Destroys the window before init() builds the next. Assignment in init() alone would build
    // the new window while the old one still existed.
    void cleanup() { window.reset(); }

    void enteringThePageRelabelsAndFillsTheBars() {
        retype(control<QLineEdit>(*window, "Edit30"), "300");
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
        QCOMPARE(control<QRadioButton>(*window, "RadioButton13")->text(), QStringLiteral("SS"));
        QCOMPARE(control<QRadioButton>(*window, "RadioButton15")->text(), QStringLiteral("Wraith"));
        auto* fourth = control<QRadioButton>(*window, "RadioButton16");
        QCOMPARE(fourth->text(), QStringLiteral("NULL"));
        // isHidden() tells whether the button itself was hidden, whatever the state of the page
        // around it.
        QVERIFY(fourth->isHidden());
        QVERIFY(!control(*window, "RadioButton13")->isHidden());
        // With a damage of zero every bar could stand at 0 and the loop below would pass without
        // one being filled.
        const int32_t damage = window->calc().chart().damage;
        QVERIFY(damage > 0);
        for (int n = 1; n <= 50; ++n) {
            auto* bar = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar%1").arg(n));
            // A bar stops at its maximum and its hint carries the stopped value: a damage of 900
            // reads "800/800" on a bar of 800 and "900/1000" on a bar of 1000.
            const int expected = std::min(damage, bar->maximum());
            QCOMPARE(bar->value(), expected);
            QCOMPARE(bar->toolTip(), QStringLiteral("%1/%2").arg(expected).arg(bar->maximum()));
        }
    }

    void aSkillClickFillsTheBarsForThatSkill() {
        retype(control<QLineEdit>(*window, "Edit30"), "300");
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
        // Copied before the click, because the click puts the new skill's result in the same
        // chart.
        const int32_t ss = window->calc().chart().damage;
        auto* pp = control<QRadioButton>(*window, "RadioButton14");
        QTest::mouseClick(pp, Qt::LeftButton);
        QVERIFY(pp->isChecked());
        // The chart names the chosen skill by the number in its button's name.
        QCOMPARE(window->calc().chart().checked, 14);
        QVERIFY(window->calc().chart().damage != ss);
        // Compared without std::min, so this holds only while the damage fits within
        // ProgressBar50's maximum.
        QCOMPARE(control<QProgressBar>(*window, "ProgressBar50")->value(), window->calc().chart().damage);
    }

    void charactersWithoutSkillsHideEveryButton() {
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(1); // Canon
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
        for (int n = 13; n <= 16; ++n) {
            auto* radio = window->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n));
            QCOMPARE(radio->text(), QStringLiteral("NULL"));
            QVERIFY(radio->isHidden());
        }
        QVERIFY(control<QRadioButton>(*window, "RadioButton13")->isChecked()); // the check stays
        // Without a skill the damage is half the Attack, in whole numbers: 301 gives 150. An
        // Attack of 1700 gives 850, which ProgressBar1 shows as 800.
        const int half = shown(*window, "Edit32").toInt() / 2;
        QCOMPARE(control<QProgressBar>(*window, "ProgressBar1")->value(), std::min(half, 800));
    }

    void aNegativeDamageShowsAnEmptyBar() {
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(1); // Canon: half the Attack
        // The chart reads the Attack field as it stands; a typed negative Attack stays until a pass.
        retype(control<QLineEdit>(*window, "Edit32"), "-500");
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
        // The chart keeps the negative result, -500 / 2 = -250; it is the bar and its hint that
        // stop at 0.
        QCOMPARE(window->calc().chart().damage, -250);
        auto* first = control<QProgressBar>(*window, "ProgressBar1");
        QCOMPARE(first->value(), 0);
        QCOMPARE(first->toolTip(), QStringLiteral("0/800"));
    }

    void theBarUnderThePointerShowsItsHint() {
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
        auto* status = control<ui::StatusPanels>(*window, "StatusBar2");
        // Empty beforehand, so the text read below can only have come from the pointer's move.
        QVERIFY(status->panelText(0).isEmpty());
        auto* bar = control<QProgressBar>(*window, "ProgressBar2");
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 5), bar->mapToGlobal(QPointF(10, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent() delivers the move before it returns, so the panel can be read at once, and
        // the real pointer plays no part.
        QApplication::sendEvent(bar, &move);
        QCOMPARE(status->panelText(0), bar->toolTip());
        // Two empty strings would also be equal; the ending shows that a hint was really written,
        // and that it is this bar's.
        QVERIFY(status->panelText(0).endsWith(QStringLiteral("/1000")));
    }

    // A bar with the keyboard's focus is framed in the text's colour all round, over its filled
    // part and its empty part; the other bars are not, and the frame goes with the focus.
    void theFocusedBarIsFramed() {
        // At this level ProgressBar10 is partly filled, so the left-hand samples below lie over
        // the filled part and the right-hand ones over the empty part.
        retype(control<QLineEdit>(*window, "Edit30"), "300");
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
        auto* bar = control<QProgressBar>(*window, "ProgressBar10");
        auto* next = control<QProgressBar>(*window, "ProgressBar11");
        QVERIFY(bar->value() > 0 && bar->value() < bar->maximum()); // filled part way
        const QColor text = bar->palette().color(QPalette::WindowText);
        // Draws the bar into an image and samples six points one pixel in from its edges: the
        // middle of both sides, and the top and bottom near each corner. For a 200 by 20 picture
        // these are (1,10), (198,10), (2,1), (197,1), (2,18) and (197,18). One pixel of another
        // colour is enough to answer false.
        const auto framed = [&text](QProgressBar* b) {
            const QImage picture = b->grab().toImage();
            const int w = picture.width(), h = picture.height();
            for (const QPoint at : {QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(2, 1), QPoint(w - 3, 1),
                                    QPoint(2, h - 2), QPoint(w - 3, h - 2)})
                if (picture.pixelColor(at) != text)
                    return false;
            return true;
        };
        // A widget has the keyboard's focus only while its window is active, so the window is
        // activated and waited for before setFocus().
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Shows that the bar's ordinary border does not already pass for the frame.
        QVERIFY(!framed(bar));
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY(framed(bar));
        QVERIFY(!framed(next));
        // With VSC_SCREENSHOTS set to a folder, a picture is kept there while ProgressBar10 still
        // has the frame. The test's outcome does not depend on it.
        if (const QString folder = qEnvironmentVariable("VSC_SCREENSHOTS"); !folder.isEmpty())
            window->grab().save(folder + QStringLiteral("/chart-focused-bar.png"));
        // Down hands the focus to the next bar, so the frame must appear on one and leave the
        // other.
        QTest::keyClick(bar, Qt::Key_Down);
        QVERIFY(next->hasFocus());
        QVERIFY(framed(next));
        QVERIFY(!framed(bar));
    }

    // A level typed on another page leaves the bars as they were; only coming back to the chart
    // fills them anew.
    void theChartWaitsForThePageToBeEnteredAgain() {
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
        const int before = control<QProgressBar>(*window, "ProgressBar50")->value();
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(0);
        retype(control<QLineEdit>(*window, "Edit30"), "500");
        QCOMPARE(control<QProgressBar>(*window, "ProgressBar50")->value(), before);
        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
        // The strict comparison needs ProgressBar50 to have been short of its maximum at first; a
        // full bar could not rise.
        QVERIFY(control<QProgressBar>(*window, "ProgressBar50")->value() > before);
    }

private:
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(ChartPageTest)
#include "chart_page_test.moc"
