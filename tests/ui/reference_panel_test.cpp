// SPDX-License-Identifier: GPL-3.0-or-later
// The reference beside the paper doll: hidden without a reference; with one, whose sheet it is
// and how far each compared figure stands from it, in green above and red below, following every
// change of the sheet; and the paper doll's tooltip naming the reference's item where it differs.
#include <QClipboard>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QPalette>
#include <QToolTip>

#include "ui/document/file_commands.h"
#include "ui/paper_doll_view.h"
#include "ui/status_panels.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

// The eleven compared figures, top to bottom, by their fields' sheet names and labels.
const char* const kRows[][2] = {
    {"BonusPointsLeft", "Bonus points left"},
    {"TotalStr", "Total Strength"},
    {"TotalSpr", "Total Spirit"},
    {"TotalDex", "Total Dex"},
    {"TotalPow", "Total Power"},
    {"Attack", "Attack"},
    {"Defence", "Defence"},
    {"HP", "HP"},
    {"MP", "MP"},
    {"Weight", "Weight"},
    {"MagicAttack", "Magic Attack"},
};

void trigger(const TForm1& window, const char* item) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
    if (!action)
        qFatal("no menu item %s", item);
    action->trigger();
}

QLabel* difference(const TForm1& window, const char* field) {
    return control<QLabel>(window, qPrintable(QStringLiteral("Difference%1").arg(QLatin1String(field))));
}

// Every difference shown, by field, "" where the panel is blank.
QMap<QString, QString> differencesShown(const TForm1& window) {
    QMap<QString, QString> shownTexts;
    for (const auto& row : kRows)
        shownTexts[QLatin1String(row[0])] = difference(window, row[0])->text();
    return shownTexts;
}

QMap<QString, QString> blankBut(std::initializer_list<std::pair<const char*, const char*>> changed) {
    QMap<QString, QString> all;
    for (const auto& row : kRows)
        all[QLatin1String(row[0])] = QString();
    for (const auto& [field, text] : changed)
        all[QLatin1String(field)] = QLatin1String(text);
    return all;
}

} // namespace

class ReferencePanelTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window = shownWindow();
        doll = control<ui::PaperDollView>(*window, "Image1");
    }
    void cleanup() { window.reset(); }

    // Philar at the start, one point into Strength: 8 more Strength, 80 more Attack, one bonus
    // point fewer.
    void onePlusAfterPinningShowsItsDifferencesInColour() {
        QVERIFY(!panel()); // none until there is a reference
        trigger(*window, "Pin1");
        QVERIFY(panel()->isVisible());
        QCOMPARE(control<QLabel>(*window, "ReferenceCharacter")->text(), QStringLiteral("Philar, level 1"));
        QCOMPARE(differencesShown(*window), blankBut({}));

        click(*window, "Button1");
        QCOMPARE(differencesShown(*window),
                 blankBut({{"TotalStr", "+8"}, {"Attack", "+80"}, {"BonusPointsLeft", "-1"}}));
        QCOMPARE(difference(*window, "TotalStr")->palette().color(QPalette::WindowText), kGreen);
        QCOMPARE(difference(*window, "Attack")->palette().color(QPalette::WindowText), kGreen);
        QCOMPARE(difference(*window, "BonusPointsLeft")->palette().color(QPalette::WindowText), kRed);

        // Back where it was: blank again, and no colour left behind.
        click(*window, "Button2");
        QCOMPARE(differencesShown(*window), blankBut({}));
        const QColor normal = QApplication::palette(panel()).color(QPalette::WindowText);
        for (const auto& row : kRows)
            QCOMPARE(difference(*window, row[0])->palette().color(QPalette::WindowText), normal);
    }

    void eachRowIsLabelledWithItsFigure() {
        trigger(*window, "Pin1");
        for (const auto& row : kRows) {
            QLabel* value = difference(*window, row[0]);
            QLabel* caption = nullptr;
            for (QLabel* l : panel()->findChildren<QLabel*>())
                if (l->buddy() == value)
                    caption = l;
            QVERIFY2(caption, row[0]);
            QCOMPARE(caption->text(), QString::fromLatin1(row[1]));
            QCOMPARE(caption->y(), value->y()); // on one line
            QVERIFY(caption->x() < value->x());
        }
        // Top to bottom in the order above.
        for (size_t i = 1; i < std::size(kRows); ++i)
            QVERIFY(difference(*window, kRows[i - 1][0])->y() < difference(*window, kRows[i][0])->y());
    }

    // The panel keeps to the room right of the paper doll, inside the page, over no other control.
    void thePanelStandsRightOfThePaperDoll() {
        trigger(*window, "Pin1");
        // A difference of ten digits: 2 010 000 000 bonus points at level 1 000 000 000.
        retype(control<QLineEdit>(*window, "Edit30"), "1000000000");
        QCOMPARE(difference(*window, "BonusPointsLeft")->text(), QStringLiteral("+2009999998"));
        QWidget* page = panel()->parentWidget();
        QCOMPARE(page->objectName(), QStringLiteral("TabSheet1"));
        QVERIFY(panel()->x() >= doll->geometry().right() + 1);
        QVERIFY(page->rect().contains(panel()->geometry()));
        QCOMPARE(panel()->y(), doll->y());
        QVERIFY(panel()->geometry().bottom() <= doll->geometry().bottom());
        for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != panel() && other->isVisible())
                QVERIFY2(!other->geometry().intersects(panel()->geometry()), qPrintable(other->objectName()));
        // Every row fits: no label is cut at the bottom or the right.
        for (QLabel* l : panel()->findChildren<QLabel*>())
            if (l->objectName() != QStringLiteral("ReferenceCharacter"))
                QVERIFY2(panel()->contentsRect().contains(l->geometry()) &&
                             l->width() >= l->sizeHint().width(),
                         qPrintable(l->text()));
    }

    void clearingTheReferenceHidesThePanel() {
        trigger(*window, "Pin1");
        QVERIFY(panel()->isVisible());
        trigger(*window, "ClearReference1");
        QVERIFY(!panel()->isVisible());
        click(*window, "Button1"); // changes without a reference do not bring it back
        QVERIFY(!panel()->isVisible());
        trigger(*window, "Pin1");
        QVERIFY(panel()->isVisible());
        QCOMPARE(differencesShown(*window), blankBut({})); // against the new reference
    }

    // Typing, the reset picture and pasting a code all reach the panel; so does a new reference.
    void thePanelFollowsEveryChangeOfTheSheet() {
        trigger(*window, "Pin1");
        retype(control<QLineEdit>(*window, "Edit30"), "10"); // 20 bonus points at level 10
        QCOMPARE(difference(*window, "BonusPointsLeft")->text(), QStringLiteral("+18"));
        retype(control<QLineEdit>(*window, "Edit2"), "3");
        QCOMPARE(difference(*window, "BonusPointsLeft")->text(), QStringLiteral("+15"));
        click(*window, "Image2");
        QCOMPARE(difference(*window, "BonusPointsLeft")->text(), QStringLiteral("+18"));
        QCOMPARE(difference(*window, "TotalSpr")->text(), QString());

        trigger(*window, "CopyCode1"); // level 10
        retype(control<QLineEdit>(*window, "Edit30"), "1");
        QCOMPARE(differencesShown(*window), blankBut({}));
        trigger(*window, "PasteCode1");
        QCOMPARE(difference(*window, "BonusPointsLeft")->text(), QStringLiteral("+18"));

        trigger(*window, "CompareCode1"); // the reference is now the sheet at level 10
        QCOMPARE(control<QLabel>(*window, "ReferenceCharacter")->text(), QStringLiteral("Philar, level 10"));
        QCOMPARE(differencesShown(*window), blankBut({}));
    }

    void aFilesReferenceNamesItsCharacterAndLevel() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kitara.vth");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Kitara\n300\n0\n0\n0\n0\n0\n") + QByteArray("\x01\x04\x04\x01", 4) +
                QByteArray(11, '\0'));
        f.close();
        window->files().setFileChooser([&](QFileDialog&) { return path; });
        trigger(*window, "CompareFile1");
        QVERIFY(panel()->isVisible());
        QCOMPARE(control<QLabel>(*window, "ReferenceCharacter")->text(), QStringLiteral("Kitara, level 300"));
        // 603 bonus points at level 300 (two a level and one a hundred levels); 2 at level 1.
        QCOMPARE(difference(*window, "BonusPointsLeft")->text(), QStringLiteral("-601"));
        QCOMPARE(difference(*window, "BonusPointsLeft")->palette().color(QPalette::WindowText), kRed);
    }

    // Pinned at the start (a Sports Cap on the head, a TShirt on the body), then hovering. The
    // status bar names the sheet's own item only.
    void hoveringNamesTheReferencesItemWhereItDiffers_data() {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("takeOff");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("status");
        const QPoint helm(120, 20);
        QTest::newRow("the same cap at 5") << true << "5" << helm << false << "Sports Cap"
                                           << "Sports Cap";
        QTest::newRow("another cap at 40")
            << true << "40" << helm << false << "Bronze Cap\nReference: Sports Cap"
            << "Bronze Cap";
        QTest::newRow("another shirt at 40")
            << true << "40" << QPoint(120, 130) << false << "Silk Vest\nReference: TShirt"
            << "Silk Vest";
        QTest::newRow("no reference") << false << "40" << helm << false << "Bronze Cap"
                                      << "Bronze Cap";
        QTest::newRow("the cap taken off") << true << "1" << helm << true << "Reference: Sports Cap"
                                           << "";
        QTest::newRow("beside the cells") << true << "40" << QPoint(5, 5) << false << ""
                                          << "";
    }

    void hoveringNamesTheReferencesItemWhereItDiffers() {
        QFETCH(bool, pinned);
        QFETCH(QString, level);
        QFETCH(QPoint, at);
        QFETCH(bool, takeOff);
        QFETCH(QString, tip);
        QFETCH(QString, status);
        if (pinned)
            trigger(*window, "Pin1");
        retype(control<QLineEdit>(*window, "Edit30"), level);
        if (takeOff)
            release(doll, at.x(), at.y(), Qt::LeftButton);
        hover(doll, at.x(), at.y());
        QCOMPARE(doll->toolTip(), tip);
        QCOMPARE(control<ui::StatusPanels>(*window, "StatusBar1")->panelText(0), status);
    }

    // The tooltip follows the reference without the pointer moving.
    void theTooltipFollowsTheReference() {
        trigger(*window, "Pin1");
        retype(control<QLineEdit>(*window, "Edit30"), "40");
        hover(doll, 120, 20);
        QCOMPARE(doll->toolTip(), QStringLiteral("Bronze Cap\nReference: Sports Cap"));
        trigger(*window, "ClearReference1");
        QCOMPARE(doll->toolTip(), QStringLiteral("Bronze Cap"));
        trigger(*window, "Pin1");
        QCOMPARE(doll->toolTip(), QStringLiteral("Bronze Cap"));
    }

    // The reference's name is someone else's text (their file's, their code's): the panel and the
    // name's tooltip show it character for character, though Qt would render a tooltip that looks
    // like markup (bold, a table, a picture read from any path).
    void aNameThatLooksLikeMarkupShowsAsItIs_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("name");
        const char* const names[][2] = {
            {"bold and a picture", "<b>X</b><img src=\"/etc/x\">"},
            {"a table", "<table><tr><td>Philar</td><td>Kitara</td></tr></table>"},
            {"markup with two blanks", "<i>Two  blanks</i>"},
            {"an ordinary name", "Philar"},
        };
        for (const char* from : {"code", "file"})
            for (const auto& [what, name] : names)
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(from), QLatin1String(what))))
                    << QString::fromLatin1(from) << QString::fromLatin1(name);
    }
    void aNameThatLooksLikeMarkupShowsAsItIs() {
        QFETCH(QString, from);
        QFETCH(QString, name);
        QTemporaryDir dir;
        if (from == QLatin1String("code")) {
            // Someone types the name and copies the code; it comes back through the clipboard.
            retype(control<QComboBox>(*window, "ComboBox1")->lineEdit(), name);
            trigger(*window, "CopyCode1");
            retype(control<QComboBox>(*window, "ComboBox1")->lineEdit(), QStringLiteral("Philar"));
            trigger(*window, "CompareCode1");
        } else {
            // A character file with that name on its first line, at level 1.
            const QString path = dir.filePath("theirs.vth");
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name.toLatin1() + QByteArray("\n1\n0\n0\n0\n0\n0\n") + QByteArray("\x01\x04\x04", 3) +
                    QByteArray(12, '\0'));
            f.close();
            window->files().setFileChooser([&](QFileDialog&) { return path; });
            trigger(*window, "CompareFile1");
        }
        QVERIFY(panel()->isVisible());
        const QString expected = name + QStringLiteral(", level 1");
        auto* label = control<QLabel>(*window, "ReferenceCharacter");
        QCOMPARE(label->text(), expected);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), expected);

        const QPoint inside(2, label->height() / 2);
        QHelpEvent help(QEvent::ToolTip, inside, label->mapToGlobal(inside));
        QApplication::sendEvent(label, &help);
        QCOMPARE(toolTipShown(), expected);
        QToolTip::hideText();
    }

private:
    std::unique_ptr<TForm1> window;
    // Built the first time a reference is pinned.
    QWidget* panel() const { return window->findChild<QWidget*>("ReferencePanel"); }
    ui::PaperDollView* doll = nullptr;
};

QTEST_MAIN(ReferencePanelTest)
#include "reference_panel_test.moc"
