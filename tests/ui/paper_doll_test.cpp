// SPDX-License-Identifier: GPL-3.0-or-later
// The paper doll: clicks on its rectangles, hints under the pointer (tooltip, cursor, the seven
// status panels), the menu a right click opens, and choices from the option and weapon menus.
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>

#include "ui/paper_doll_view.h"
#include "ui/status_panels.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

// Drives the doll in a shown window with synthetic releases, pointer moves and context-menu
// events, then compares the calculator's state with what the widgets display. A release on a
// position changes what is worn or steps the weapon; a move picks the item under the pointer and
// sets the tooltip, cursor, status panels and attached menu. The menu tests therefore hover first
// and only then use the menu. Qt Test runs init and cleanup around each test and each data row, so
// each begins with a window of its own.
class PaperDollTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window = shownWindow();
        doll = control<ui::PaperDollView>(*window, "Image1");
        status = control<ui::StatusPanels>(*window, "StatusBar1");
    }
    void cleanup() {
        // A failed QVERIFY or QCOMPARE returns from the test at once, so a menu may still be open
        // here; it is closed before the window goes.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        window.reset();
    }

    // A typed Edit31 shows whether a pass ran: every pass writes it again.
    void leftClicksToggleOnlyInsideTheRectangles_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("toggles");
        // The rectangle includes its edges: x from 104 to 136 and y from 11 to 43 are inside, so
        // 103, 10 and 44 each miss by one pixel.
        QTest::newRow("helm top-left corner") << QPoint(104, 11) << true;
        QTest::newRow("helm bottom-right corner") << QPoint(136, 43) << true;
        QTest::newRow("left of the helm") << QPoint(103, 11) << false;
        QTest::newRow("above the helm") << QPoint(104, 10) << false;
        QTest::newRow("below the helm") << QPoint(136, 44) << false;
    }

    void leftClicksToggleOnlyInsideTheRectangles() {
        QFETCH(QPoint, at);
        QFETCH(bool, toggles);
        retype(control<QLineEdit>(*window, "Edit31"), "junk");
        release(doll, at.x(), at.y(), Qt::LeftButton);
        // The helm starts out worn, so a hit takes it off (toggles true, worn false) and a miss
        // leaves it on.
        QCOMPARE(window->calc().worn(Worn::Helm), !toggles);
        // Holds for the misses too: a left release runs a pass even where it toggles nothing, and
        // the pass turns "junk" back into 2.
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("2"));
    }

    void aRightButtonReleaseRunsNoPass() {
        retype(control<QLineEdit>(*window, "Edit31"), "junk");
        release(doll, 120, 20, Qt::RightButton);
        QVERIFY(window->calc().worn(Worn::Helm));
        QCOMPARE(shown(*window, "Edit31"), QStringLiteral("junk"));
    }

    void clicksTakeAPositionOffAndOn() {
        const QImage dressed = doll->grab().toImage();
        release(doll, 120, 130, Qt::LeftButton); // armour off
        QVERIFY(!window->calc().worn(Worn::Armor));
        QVERIFY(doll->grab().toImage() != dressed); // the shirt is gone from the picture shown
        release(doll, 120, 130, Qt::MiddleButton);  // any button but the right one
        QVERIFY(window->calc().worn(Worn::Armor));
        QCOMPARE(doll->grab().toImage(), dressed);
        QVERIFY(widgetsShowCore(*window));
    }

    // Every move over a ring redraws it; the window keeps no list of those drawings.
    void hoveringARingKeepsNoDrawings() {
        retype(control<QLineEdit>(*window, "Edit30"), "100");
        // x alternates between 60 and 61, so successive moves land on different points of the
        // ring.
        for (int i = 0; i < 500; ++i)
            hover(doll, 60 + i % 2, 40);
        QVERIFY(window->calc().paperDoll().drawings().empty());
        // Shows that there was a ring to draw; without one, the empty list above would prove
        // nothing.
        QVERIFY(!window->calc().item(SlotId::Ring).Name.empty());
    }

    // The weapon menu is rebuilt when its items change, not on every move over the weapon.
    void theWeaponMenuKeepsItsItemsWhileTheyStayTheSame() {
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(2); // Destino, a sword
        retype(control<QLineEdit>(*window, "Edit30"), "40");
        hover(doll, 60, 170);
        QMenu* weapons = window->popupMenu("PopupWeapon");
        // Comparing these lists compares action pointers, so they are equal only while the menu
        // holds the very same objects; a rebuild with the same captions would fail.
        const QList<QAction*> first = weapons->actions();
        QCOMPARE(first.size(), 2);
        hover(doll, 61, 171);
        hover(doll, 60, 170);
        QCOMPARE(weapons->actions(), first);
        retype(control<QLineEdit>(*window, "Edit30"), "80"); // another band, other swords
        // The menu is refreshed by a move over the weapon, so the new level needs this hover
        // before the lists are compared.
        hover(doll, 60, 170);
        QVERIFY(weapons->actions() != first);
    }

    // Kitara goes through types 1, 3 and 5; the next click takes the weapon off, and one more puts
    // it back on at type 1.
    void weaponClicksStepThroughTheCharactersWeapons() {
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(4); // Kitara
        QCOMPARE(window->calc().weaponType(), 1);
        const int expected[] = {3, 5};
        for (int type : expected) {
            release(doll, 60, 170, Qt::LeftButton);
            QCOMPARE(window->calc().weaponType(), type);
        }
        release(doll, 60, 170, Qt::LeftButton);
        QVERIFY(!window->calc().worn(Worn::Weapon));
        release(doll, 60, 170, Qt::LeftButton);
        QVERIFY(window->calc().worn(Worn::Weapon));
        QCOMPARE(window->calc().weaponType(), 1);
    }

    void hoverShowsTheItemAndLeavingClearsIt() {
        hover(doll, 104, 11);
        const sItem& helm = window->calc().item(SlotId::Helm);
        // An empty name would equal a blank tooltip and a blank panel, and the checks below would
        // pass with nothing shown.
        QVERIFY(!helm.Name.empty());
        const QString name = QString::fromLatin1(helm.Name);
        QCOMPARE(doll->toolTip(), name);
        QCOMPARE(doll->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(doll->attachedMenu(), window->popupMenu("PopupHelm"));
        QCOMPARE(status->panelText(0), name);
        QCOMPARE(status->panelText(1), QStringLiteral("Str = %1").arg(helm.Str));
        QCOMPARE(status->panelText(2), QStringLiteral("Spr = %1").arg(helm.Spr));
        QCOMPARE(status->panelText(3), QStringLiteral("Dex = %1").arg(helm.Dex));
        QCOMPARE(status->panelText(4), QStringLiteral("Pow = %1").arg(helm.Pow));
        QCOMPARE(status->panelText(5), QStringLiteral("Att = %1").arg(helm.Attack));
        QCOMPARE(status->panelText(6), QStringLiteral("Def = %1").arg(helm.Defence));

        // One pixel left of the helm but still on the doll: leaving the rectangle is enough to
        // clear everything.
        hover(doll, 103, 11);
        QVERIFY(doll->toolTip().isEmpty());
        QCOMPARE(doll->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!doll->attachedMenu());
        for (int i = 0; i < 7; ++i)
            QVERIFY(status->panelText(i).isEmpty());
    }

    void aRingShowsItsChosenAttribute() {
        retype(control<QLineEdit>(*window, "Edit30"), "100");
        hover(doll, 60, 40); // ring 1, Strength chosen
        const QString name = QString::fromLatin1(window->calc().item(SlotId::Ring).Name);
        QVERIFY(!name.isEmpty());
        QCOMPARE(doll->toolTip(), name);
        QCOMPARE(doll->attachedMenu(), window->popupMenu("PopupRing1"));
        QVERIFY(status->panelText(1).startsWith(QStringLiteral("Str = ")));
        // A ring gives one attribute, so it fills only the name panel and the one after it; the
        // other five stay blank.
        for (int i = 2; i < 7; ++i)
            QVERIFY(status->panelText(i).isEmpty());
    }

    void rightClickOpensTheAttachedMenuOnly() {
        QContextMenuEvent nowhere(QContextMenuEvent::Mouse, QPoint(5, 5), doll->mapToGlobal(QPoint(5, 5)));
        // The context-menu event does not move the pointer, so the hover decides which menu, if
        // any, is attached when it arrives.
        hover(doll, 5, 5);
        QApplication::sendEvent(doll, &nowhere);
        QVERIFY(!QApplication::activePopupWidget());

        hover(doll, 120, 130);
        QContextMenuEvent onArmour(QContextMenuEvent::Mouse, QPoint(120, 130),
                                   doll->mapToGlobal(QPoint(120, 130)));
        QApplication::sendEvent(doll, &onArmour);
        QMenu* armour = window->popupMenu("PopupArmor");
        // sendEvent returns only once the event is handled, so a menu that blocked until closed
        // would never reach this check.
        QVERIFY(armour->isVisible());
        armour->close();
    }

    void aMenuChoiceStoresItsTag() {
        hover(doll, 120, 20);
        QMenu* menu = doll->attachedMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions()[4]->text(), QStringLiteral("Sigrium "));
        // Triggering the action makes the choice without opening the menu. In this menu the fifth
        // item's tag equals its index, 4.
        menu->actions()[4]->trigger();
        QCOMPARE(window->calc().option(OptionId::Helm), 4);
        hover(doll, 60, 40);
        doll->attachedMenu()->actions()[2]->trigger(); // "Eternity Ring"
        QCOMPARE(window->calc().option(OptionId::Ring1), 2);
        QVERIFY(widgetsShowCore(*window));
    }

    void theWeaponMenuIsRebuiltForTheWeaponAndLevel() {
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(2); // Destino, a sword
        retype(control<QLineEdit>(*window, "Edit30"), "40");
        hover(doll, 60, 170);
        QMenu* weapons = window->popupMenu("PopupWeapon");
        QCOMPARE(doll->attachedMenu(), weapons);
        QStringList captions;
        QList<int> tags;
        for (QAction* a : weapons->actions()) {
            captions << a->text();
            tags << a->data().toInt();
        }
        QCOMPARE(captions, (QStringList{"Long Sword", "Silver Sword"}));
        // These tags count from 1, so an item's tag is not its index: the second action, index 1,
        // stores option 2, Silver Sword.
        QCOMPARE(tags, (QList<int>{1, 2}));
        QCOMPARE(doll->toolTip(), QString::fromLatin1(window->calc().item(SlotId::Weapon).Name));
        weapons->actions()[1]->trigger();
        QCOMPARE(window->calc().weaponOption(), 2);
        QCOMPARE(window->calc().item(SlotId::Weapon).Name, std::string("Silver Sword"));
        QVERIFY(widgetsShowCore(*window));
    }

private:
    std::unique_ptr<TForm1> window;
    // Both pointers are looked up in the window by init and not owned here; they are valid only
    // until cleanup resets the window.
    ui::PaperDollView* doll = nullptr;
    ui::StatusPanels* status = nullptr;
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(PaperDollTest)
#include "paper_doll_test.moc"
