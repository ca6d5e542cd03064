// SPDX-License-Identifier: GPL-3.0-or-later
// Previews: what "+" or "-" would change, in its tooltip and the first status panel while the
// pointer is over it, and what each item of a pop-up menu would give, in its tooltip; with a
// reference, how the result would stand against it. The sheet itself never changes.
#include <QAction>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>

#include "ui/paper_doll_view.h"
#include "ui/status_panels.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

using Fields = std::array<std::string, kFieldCount>;

void trigger(const TForm1& window, const char* item) {
    auto* action = window.findChild<QAction*>(QString::fromLatin1(item));
    if (!action)
        qFatal("no menu item %s", item);
    action->trigger();
}

void enter(QWidget* w) {
    QEnterEvent event(QPointF(5, 5), w->mapTo(w->window(), QPointF(5, 5)), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &event);
}

void leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

void askForTooltip(QWidget* w) {
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &event);
}

// Opens a menu the way the paper doll does, so that it computes its previews, and closes it.
QStringList tooltipsOf(QMenu* menu) {
    menu->popup(QPoint(10, 10));
    QStringList tips;
    for (QAction* a : menu->actions())
        tips << a->toolTip();
    menu->close();
    return tips;
}

const QString kPlusStrength = QStringLiteral("Attack +80, Total Strength +8, Bonus points left -1");

} // namespace

class PreviewsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window = shownWindow();
        status = control<ui::StatusPanels>(*window, "StatusBar1");
    }
    void cleanup() { window.reset(); }

    void nothingIsWorkedOutBeforeThePointerComes() {
        for (const char* name : {"Button1", "Button2", "Button7", "Button8"})
            QVERIFY(control(*window, name)->toolTip().isEmpty());
    }

    // Philar at the start: a point in Strength gives 8 Strength and 80 Attack; there is no point
    // to take away, so "-" changes nothing and says nothing.
    void hoveringAPointButtonSaysWhatItWouldChange_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("+ under Strength") << "Button1" << kPlusStrength;
        QTest::newRow("- under Strength") << "Button2"
                                          << "";
        QTest::newRow("- under Power") << "Button8"
                                       << "";
    }

    void hoveringAPointButtonSaysWhatItWouldChange() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        auto* b = control(*window, qPrintable(button));
        const Fields before = window->calc().state().fields;
        enter(b);
        QCOMPARE(b->toolTip(), text);
        QCOMPARE(status->panelText(0), text);
        QCOMPARE(window->calc().state().fields, before);
        QVERIFY(widgetsShowCore(*window));
    }

    // The sheet or the reference changing while the pointer stays over "+" (a new character, a
    // pinned reference): once the event is through, the panel says what hovering afresh says.
    void thePreviewFollowsChangesWhileThePointerStays() {
        auto* plus = control<QPushButton>(*window, "Button1");
        enter(plus);
        QCOMPARE(status->panelText(0), kPlusStrength);
        const auto afresh = [&] {
            leave(plus);
            enter(plus);
            return status->panelText(0);
        };
        const QString before = status->panelText(0);
        typeInto(control<QComboBox>(*window, "ComboBox1")->lineEdit(), QStringLiteral("Kitara"));
        QCoreApplication::processEvents();
        const QString kitara = status->panelText(0);
        QCOMPARE(kitara, afresh());
        QVERIFY(kitara != before);
        trigger(*window, "Pin1");
        QCoreApplication::processEvents();
        const QString pinned = status->panelText(0);
        QCOMPARE(pinned, afresh());
        QVERIFY(pinned != kitara);
        QVERIFY(widgetsShowCore(*window));
    }

    // With a reference, the preview also says where the result would stand against it; a click
    // while the pointer stays says it again for the next click.
    void withAReferenceThePreviewComparesTheResult() {
        trigger(*window, "Pin1");
        auto* plus = control<QPushButton>(*window, "Button1");
        enter(plus);
        QCOMPARE(status->panelText(0),
                 kPlusStrength + QStringLiteral("; against the reference: ") + kPlusStrength);
        QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(shown(*window, "Edit1"), QStringLiteral("1"));
        const QString next =
            kPlusStrength + QStringLiteral("; against the reference: Attack +160, Total Strength +16, "
                                           "Bonus points left -2");
        QCOMPARE(status->panelText(0), next);
        QCOMPARE(plus->toolTip(), next);
        // "-" would bring the sheet back to the reference.
        enter(control(*window, "Button2"));
        QCOMPARE(
            status->panelText(0),
            QStringLiteral("Attack -80, Total Strength -8, Bonus points left +1; the same as the reference"));
    }

    // The tooltip is worked out again when it is asked for: typing changed the sheet meanwhile.
    void theTooltipFollowsTheSheet() {
        trigger(*window, "Pin1");
        auto* plus = control(*window, "Button1");
        enter(plus);
        retype(control<QLineEdit>(*window, "Edit1"), "1");
        askForTooltip(plus);
        QCOMPARE(plus->toolTip(),
                 kPlusStrength + QStringLiteral("; against the reference: Attack +160, Total "
                                                "Strength +16, Bonus points left -2"));
    }

    // Leaving the button gives the panel back to the paper doll's hint.
    void leavingAButtonGivesThePanelBack() {
        hover(control<ui::PaperDollView>(*window, "Image1"), 120, 20);
        QCOMPARE(status->panelText(0), QStringLiteral("Sports Cap"));
        auto* plus = control(*window, "Button1");
        enter(plus);
        QCOMPARE(status->panelText(0), kPlusStrength);
        leave(plus);
        QCOMPARE(status->panelText(0), QStringLiteral("Sports Cap"));
        QCOMPARE(status->panelText(1), QStringLiteral("Str = 0")); // the other panels were never touched
    }

    // Philar at 600 wears a Sun Cap (Defence 15000); a Sigrium Helmet has Defence 22000, and both
    // weigh 10.
    void aMenusItemsSayWhatTheyWouldGive() {
        retype(control<QLineEdit>(*window, "Edit30"), "600");
        QMenu* helm = window->popupMenu("PopupHelm");
        QVERIFY(helm->toolTipsVisible());
        const Fields before = window->calc().state().fields;
        const QStringList tips = tooltipsOf(helm);
        QCOMPARE(tips.size(), 5);
        QCOMPARE(tips[0], QStringLiteral("Sun Cap"));
        QVERIFY2(tips[4].startsWith(QStringLiteral("Sigrium Helmet: ")), qPrintable(tips[4]));
        QVERIFY2(tips[4].contains(QStringLiteral("Defence +")), qPrintable(tips[4]));
        QCOMPARE(tips[4], QStringLiteral("Sigrium Helmet: Defence +7000"));
        QCOMPARE(window->calc().state().fields, before);
        QCOMPARE(window->calc().option(OptionId::Helm), 0);
    }

    // A ring's menu names that ring's item: ring 2 would become an Eternity Ring, ring 1 stays.
    void aRingMenuNamesItsOwnRing() {
        retype(control<QLineEdit>(*window, "Edit30"), "600");
        const QStringList tips = tooltipsOf(window->popupMenu("PopupRing2"));
        QVERIFY2(tips[2].startsWith(QStringLiteral("Eternity Ring: ")), qPrintable(tips[2]));
        QCOMPARE(tips[0], QStringLiteral("Venus Ring"));
        QCOMPARE(window->calc().option(OptionId::Ring2), 0);
    }

    // Destino at 40 holds a Long Sword (Attack 700); the Silver Sword adds Defence 100.
    void theWeaponMenuSaysWhatEachWeaponWouldGive() {
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(2); // Destino
        retype(control<QLineEdit>(*window, "Edit30"), "40");
        hover(control<ui::PaperDollView>(*window, "Image1"), 60, 170);
        QMenu* weapons = window->popupMenu("PopupWeapon");
        QVERIFY(weapons->toolTipsVisible());
        QCOMPARE(tooltipsOf(weapons), (QStringList{"Long Sword", "Silver Sword: Defence +100"}));
        QCOMPARE(window->calc().weaponOption(), 1);
    }

    // With a reference pinned on this very sheet, an item that changes nothing is the same as it.
    void aMenuItemComparesWithTheReference() {
        retype(control<QLineEdit>(*window, "Edit30"), "600");
        trigger(*window, "Pin1");
        const QStringList tips = tooltipsOf(window->popupMenu("PopupHelm"));
        QCOMPARE(tips[0], QStringLiteral("Sun Cap; the same as the reference"));
        QCOMPARE(tips[4],
                 QStringLiteral("Sigrium Helmet: Defence +7000; against the reference: Defence +7000"));
    }

private:
    std::unique_ptr<TForm1> window;
    ui::StatusPanels* status = nullptr;
};

QTEST_MAIN(PreviewsTest)
#include "previews_test.moc"
