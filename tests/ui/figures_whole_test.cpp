// SPDX-License-Identifier: GPL-3.0-or-later
// Every figure box on the character page shows its figure whole, at 100% and at 300%: the
// longest 32-bit figures, typed and computed, are measured in the font each box draws with
// against the room inside its frame.
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "ui/zoom/window_zoom.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// The figure boxes: every edit field placed on the character page.
std::vector<QLineEdit*> figureBoxes(const TForm1& window) {
    QWidget* page = control(window, "TabSheet1");
    const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return {edits.begin(), edits.end()};
}

QLineEdit* box(const TForm1& window, FieldId field) {
    return control<QLineEdit>(window, std::string(fieldInfo(field).control).c_str());
}

// The boxes whose text is wider than the room inside their frame (a line edit keeps two pixels
// either side of its text and one for the cursor), each with its text and both widths.
QStringList cutBoxes(const TForm1& window) {
    QStringList cut;
    for (QLineEdit* edit : figureBoxes(window)) {
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        const int room = edit->contentsRect().width() - 2 * frame - 2 * 2 - 1;
        const int text = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
        if (text > room)
            cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                       .arg(edit->objectName(), edit->text())
                       .arg(text)
                       .arg(room);
    }
    return cut;
}

const QString kLowest = QStringLiteral("-2147483648");

} // namespace

class FiguresWholeTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = activeWindow(); }
    void cleanup() { window.reset(); }

    void theLongestFiguresFitTheirBoxes_data() {
        QTest::addColumn<int>("percent");
        QTest::newRow("100%") << 100;
        QTest::newRow("300%") << 300;
    }
    void theLongestFiguresFitTheirBoxes() {
        QFETCH(int, percent);
        window->zoom().set(percent);
        QVERIFY(cutBoxes(*window).isEmpty());

        // The lowest figure typed into each box that takes typing, Base too (its figure stays
        // as typed until the focus leaves it).
        for (FieldId field : {FieldId::Level, FieldId::PowerPellets, FieldId::AllocStr, FieldId::AllocSpr,
                              FieldId::AllocDex, FieldId::AllocPow, FieldId::BaseStr}) {
            QLineEdit* edit = box(*window, field);
            edit->setFocus();
            retype(edit, kLowest);
            QCOMPARE(edit->text(), kLowest);
            const QStringList cut = cutBoxes(*window);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        }

        // Figures the sheet computes: allocations that wrap the bases, totals, Attack, Defence,
        // HP, MP and Magic Attack round to ten-figure negatives (as vanthir-sheet shows them).
        struct Sheet {
            QString allocated;
            std::vector<std::pair<FieldId, QString>> shown;
        };
        const Sheet sheets[] = {
            {QStringLiteral("300000000"),
             {{FieldId::BaseStr, "-1894967286"},
              {FieldId::TotalSpr, "1705033714"},
              {FieldId::Attack, "-1769793926"},
              {FieldId::Defence, "-64666957"},
              {FieldId::HP, "-94110381"},
              {FieldId::MagicAttack, "-129532044"},
              {FieldId::BonusPointsLeft, "-599998794"}}},
            {QStringLiteral("1073741824"),
             {{FieldId::BaseDex, "-2147483638"},
              {FieldId::TotalDex, "-2147482638"},
              {FieldId::HP, "-143074013"},
              {FieldId::BonusPointsLeft, "-2147482442"}}},
        };
        for (const Sheet& sheet : sheets) {
            window = activeWindow(); // each from the start-up sheet
            window->zoom().set(percent);
            retype(box(*window, FieldId::Level), QStringLiteral("600"));
            retype(box(*window, FieldId::PowerPellets), sheet.allocated);
            for (FieldId field : {FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex, FieldId::AllocPow})
                retype(box(*window, field), sheet.allocated);
            box(*window, FieldId::Level)->setFocus(); // the last one left as typed
            for (const auto& [field, text] : sheet.shown)
                QCOMPARE(box(*window, field)->text(), text);
            // Zoomed to the other end with the figures shown, and back.
            for (int zoom : {percent == 100 ? 300 : 100, percent}) {
                window->zoom().set(zoom);
                const QStringList cut = cutBoxes(*window);
                QVERIFY2(cut.isEmpty(),
                         qPrintable(QStringLiteral("at %1%: ").arg(zoom) + cut.join(QStringLiteral("; "))));
            }
        }

        // A short figure again gets the page's own size back.
        retype(box(*window, FieldId::Level), QStringLiteral("1"));
        QCOMPARE(box(*window, FieldId::Level)->font().pixelSize(),
                 control(*window, "TabSheet1")->font().pixelSize());
    }

    // The reference panel's differences: the start-up sheet pinned, then figures as far from it
    // as 32 bits go.
    void theLongestDifferencesFitThePanel_data() { theLongestFiguresFitTheirBoxes_data(); }
    void theLongestDifferencesFitThePanel() {
        QFETCH(int, percent);
        window->zoom().set(percent);
        control<QAction>(*window, "Pin1")->trigger();
        retype(box(*window, FieldId::Level), QStringLiteral("600"));
        for (FieldId field : {FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex, FieldId::AllocPow})
            retype(box(*window, field), QStringLiteral("300000000"));
        box(*window, FieldId::Level)->setFocus();
        // Attack -1769793926 against the start-up sheet's 100.
        QCOMPARE(control<QLabel>(*window, "DifferenceAttack")->text(), QStringLiteral("-1769794026"));
        QStringList cut;
        for (QLabel* label : control(*window, "ReferencePanel")->findChildren<QLabel*>()) {
            const int text = QFontMetrics(label->font()).horizontalAdvance(label->text());
            if (label->isVisible() && text > label->contentsRect().width())
                cut << QStringLiteral("%1 \"%2\": %3 px in %4")
                           .arg(label->objectName(), label->text())
                           .arg(text)
                           .arg(label->contentsRect().width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

private:
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(FiguresWholeTest)
#include "figures_whole_test.moc"
