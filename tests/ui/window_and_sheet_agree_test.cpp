// SPDX-License-Identifier: GPL-3.0-or-later
// The window and vanthir-sheet are two views of one calculator: the same events, given once
// through the widgets and once on the command line, leave the same sheet behind.
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

#include "ui/paper_doll_view.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// One run of events told twice: inWindow sends them to the widgets, onCommandLine is the argument
// list handed to runSheet. Nothing derives one from the other, so a step added, removed or moved
// in one has to be changed by hand in the other. The name labels the test row.
struct Scenario {
    const char* name;
    std::function<void(TForm1&)> inWindow;
    QStringList onCommandLine;
};

} // namespace

class WindowAndSheetAgreeTest : public QObject {
    Q_OBJECT
private slots:
    // Each row carries only an index into scenarios(), so the test function looks the scenario up
    // again and no metatype is needed for a struct that holds a std::function.
    void theSameEventsLeaveTheSameSheet_data() {
        QTest::addColumn<int>("scenario");
        for (int i = 0; i < int(scenarios().size()); ++i)
            QTest::newRow(scenarios()[size_t(i)].name) << i;
    }

    // Plays the scenario in a fresh window, runs the command line once, then compares the window
    // with the JSON part by part: fields, rings, boosters, weapon, chart and number of messages.
    void theSameEventsLeaveTheSameSheet() {
        QFETCH(int, scenario);
        if (QStringLiteral(VSC_SHEET_PROGRAM).isEmpty())
            QSKIP("vanthir-sheet is not built");
        const Scenario& s = scenarios()[size_t(scenario)];
        // In place before the window exists, so that its count covers the whole scenario when it
        // is compared with the errors at the end.
        MessageRecorder messages;
        auto window = shownWindow();
        s.inWindow(*window);
        const QJsonObject sheet = runSheet(s.onCommandLine);
        // Stops here when there is no output; the lookups below would otherwise yield empty
        // strings and zeros, some of which could match by chance.
        QVERIFY(!sheet.isEmpty());

        const QJsonObject fields = sheet["fields"].toObject();
        for (const FieldInfo& f : fieldTable()) {
            const QString name = QString::fromLatin1(f.name.data(), qsizetype(f.name.size()));
            const QString control = QString::fromLatin1(f.control.data(), qsizetype(f.control.size()));
            // Character is read from a combo box. Any other field in the table must name a
            // QLineEdit, since the pointer is used without a check.
            const QString shownText = f.id == FieldId::Character
                                          ? window->findChild<QComboBox*>(control)->currentText()
                                          : window->findChild<QLineEdit*>(control)->text();
            QCOMPARE(shownText, fields[name].toString());
        }
        for (int n = 1; n <= 12; ++n) {
            const bool checked =
                window->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n))->isChecked();
            // Twelve buttons in three groups of four, against one number per ring counted from 1.
            // RadioButton7 gives index 6 / 4 = 1 and choice 6 % 4 + 1 = 3, so it must be checked
            // exactly when ringStats[1] is 3. A ring with 0 must have none of its four checked.
            QCOMPARE(checked, sheet["ringStats"].toArray()[(n - 1) / 4].toInt() == (n - 1) % 4 + 1);
        }
        for (int p = 1; p <= 3; ++p)
            QCOMPARE(control(*window, qPrintable(QStringLiteral("Panel%1").arg(p)))->isEnabled(),
                     sheet["ringPanelsEnabled"].toArray()[p - 1].toBool());
        for (int b = 1; b <= 4; ++b)
            QCOMPARE(
                control<QCheckBox>(*window, qPrintable(QStringLiteral("CheckBox%1").arg(b)))->isChecked(),
                sheet["boosters"].toArray()[b - 1].toBool());
        QCOMPARE(window->calc().weaponType(), sheet["weaponType"].toInt());
        QCOMPARE(window->calc().weaponOption(), sheet["weaponOption"].toInt());
        // The chart page shows the chart once it has been entered (and built).
        const QJsonArray bars = sheet["chart"].toObject()["bars"].toArray();
        // Without ProgressBar1 the loop ends before its first comparison, so a scenario that never
        // opens the chart page compares no bars. Once it exists, all fifty must.
        for (int n = 1; n <= 50 && window->findChild<QProgressBar*>("ProgressBar1"); ++n) {
            auto* bar = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar%1").arg(n));
            QCOMPARE(bar->value(), bars[n - 1].toObject()["position"].toInt());
            QCOMPARE(bar->toolTip(), bars[n - 1].toObject()["hint"].toString());
        }
        // Only the number of messages is compared, not their wording.
        QCOMPARE(int(messages.messages.size()), int(sheet["errors"].toArray().size()));
    }

private:
    // Built on the first call and kept for the whole run, so the rows and the test index the same
    // list and references into it stay valid.
    static const std::vector<Scenario>& scenarios() {
        static const std::vector<Scenario> all{
            {"Kitara at 620 with Sigrium helm and spirit",
             [](TForm1& w) {
                 typeInto(control<QLineEdit>(w, "Edit30"), "620");
                 control<QComboBox>(w, "ComboBox1")->setCurrentIndex(4);
                 auto* doll = control<ui::PaperDollView>(w, "Image1");
                 // The hover has to come first: it attaches the menu of the position under the
                 // pointer, which the next line reads. Entry 4, counted from 0, pairs with
                 // PopupHelm=4.
                 hover(doll, 120, 20);
                 doll->attachedMenu()->actions()[4]->trigger();
                 click(w, "Button3");
                 click(w, "Button3");
                 QTest::mouseClick(control<QRadioButton>(w, "RadioButton3"), Qt::LeftButton);
                 // Pairs with --chart, and brings the progress bars into the comparison.
                 control<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
             },
             typedSteps("Level", "620") + QStringList{"--type", "Character=Kitara", "--hover", "120,20",
                                                      "--menu", "PopupHelm=4", "--click", "Button3",
                                                      "--click", "Button3", "--click", "RadioButton3",
                                                      "--chart"}},
            {"Destino's weapons at 40 and a typed base",
             [](TForm1& w) {
                 control<QComboBox>(w, "ComboBox1")->setCurrentIndex(2);
                 typeInto(control<QLineEdit>(w, "Edit30"), "40");
                 auto* doll = control<ui::PaperDollView>(w, "Image1");
                 release(doll, 60, 170, Qt::LeftButton);
                 release(doll, 60, 170, Qt::LeftButton);
                 release(doll, 60, 170, Qt::LeftButton);
                 release(doll, 60, 170, Qt::LeftButton);
                 hover(doll, 60, 170);
                 doll->attachedMenu()->actions()[1]->trigger();
                 auto* base = control<QLineEdit>(w, "Edit5");
                 typeInto(base, "100");
                 // Return makes QLineEdit signal that editing is finished, which typing alone does
                 // not. The command line gives the base as one whole --type step.
                 QTest::keyClick(base, Qt::Key_Return);
             },
             QStringList{"--type", "Character=Destino"} + typedSteps("Level", "40") +
                 QStringList{"--doll", "60,170", "--doll", "60,170", "--doll", "60,170", "--doll", "60,170",
                             "--hover", "60,170", "--menu", "PopupWeapon=2", "--type", "BaseStr=100"}},
            {"Philar at 600 with boosters, positions off and a reset",
             [](TForm1& w) {
                 typeInto(control<QLineEdit>(w, "Edit30"), "600");
                 typeInto(control<QLineEdit>(w, "Edit17"), "5");
                 auto* doll = control<ui::PaperDollView>(w, "Image1");
                 release(doll, 104, 11, Qt::LeftButton);
                 release(doll, 120, 130, Qt::LeftButton);
                 release(doll, 120, 130, Qt::RightButton);
                 hover(doll, 40, 90);
                 doll->attachedMenu()->actions()[3]->trigger();
                 QTest::mouseClick(control<QCheckBox>(w, "CheckBox1"), Qt::LeftButton);
                 QTest::mouseClick(control<QCheckBox>(w, "CheckBox3"), Qt::LeftButton);
                 typeInto(control<QLineEdit>(w, "Edit1"), "50");
                 click(w, "Button8");
                 click(w, "Image2");
                 control<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
                 // Lies past the twelve ring buttons compared above, so its effect can show only
                 // in the other comparisons, such as the bars. It follows the page switch here
                 // just as it follows --chart below.
                 QTest::mouseClick(control<QRadioButton>(w, "RadioButton15"), Qt::LeftButton);
             },
             typedSteps("Level", "600") + typedSteps("PowerPellets", "5") +
                 QStringList{"--doll", "104,11", "--doll", "120,130", "--doll-right", "120,130", "--hover",
                             "40,90", "--menu", "PopupRing2=3", "--click", "CheckBox1", "--click",
                             "CheckBox3"} +
                 typedSteps("AllocStr", "50") +
                 QStringList{"--click", "Button8", "--click", "Image2", "--chart", "--click",
                             "RadioButton15"}},
        };
        return all;
    }
};

// Supplies main() with the application object that widgets need. The class is declared in this
// source file, so its moc output is included after it.
QTEST_MAIN(WindowAndSheetAgreeTest)
#include "window_and_sheet_agree_test.moc"
