// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears, read from the accessibility tree on every page: each control that
// takes the focus or shows a value has a name, labels are linked to their fields, the reference's
// differences are said with their numbers, and the plot and the timeline are named and described.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>

#include "ui/progression_page.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

constexpr int kPatience = 60000; // ms: the progression on a loaded machine

QAccessibleInterface* spoken(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// Every widget of the page, visible, that takes the focus or shows a value, with what it is read
// as; those read as nothing are listed.
QStringList unnamedOn(QWidget* page) {
    QStringList unnamed;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || !w->isEnabled())
            continue;
        QAccessibleInterface* a = spoken(w);
        if (!a)
            continue;
        const bool takesFocus = (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr;
        const bool showsValue = a->valueInterface() != nullptr || qobject_cast<QLineEdit*>(w);
        if (!takesFocus && !showsValue)
            continue;
        if (a->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                  : w->objectName());
    }
    return unnamed;
}

QString labelledBy(QWidget* w) {
    QAccessibleInterface* a = spoken(w);
    for (const auto& [other, relation] : a->relations(QAccessible::Label | QAccessible::Labelled))
        if (other && other->object())
            if (auto* label = qobject_cast<QLabel*>(other->object()))
                return label->text();
    return {};
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { window = activeWindow(); }
    void cleanup() { window.reset(); }

    void everyControlOnEveryPageHasAName() {
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        for (int p = 0; p < pages->count(); ++p) {
            pages->setCurrentIndex(p);
            if (p == 2) {
                auto* page = window->findChild<ui::ProgressionPage*>();
                QVERIFY(QTest::qWaitFor([page] { return !page->busy(); }, kPatience));
            }
            const QStringList unnamed = unnamedOn(pages->widget(p));
            QVERIFY2(unnamed.isEmpty(),
                     qPrintable(pages->tabText(p) + QStringLiteral(": ") + unnamed.join(", ")));
        }
    }

    void labelsAreLinkedToTheirFields() {
        const char* pairs[][2] = {{"ComboBox1", "Character"},  {"Edit30", "LVL"},    {"Edit31", "BP"},
                                  {"Edit17", "Power Pellets"}, {"Edit15", "Weight"}, {"Edit32", "Attack"},
                                  {"Edit16", "Magic Attack"}};
        for (const auto& [name, label] : pairs)
            QVERIFY2(labelledBy(control(*window, name)) == QLatin1String(label), name);
    }

    // The Dex booster and the Dex column's heading are told apart.
    void theBoostersAreNotTheColumns() {
        QStringList names;
        for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"})
            names << spoken(control(*window, box))->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{"Mora booster", "Coura booster", "Dex booster", "Adren booster"}));
    }

    void theReferencesDifferencesAreSaidInWords() {
        control<QAction>(*window, "Pin1")->trigger();
        click(*window, "Button1"); // one point into Strength (8 for Philar): one bonus point fewer
        const auto said = [this](const char* field) {
            return spoken(
                       control(*window, qPrintable(QStringLiteral("Difference%1").arg(QLatin1String(field)))))
                ->text(QAccessible::Name);
        };
        QCOMPARE(said("BonusPointsLeft"), QStringLiteral("Bonus points left: minus 1 against the reference"));
        QCOMPARE(said("TotalStr"), QStringLiteral("Total Strength: plus 8 against the reference"));
        QCOMPARE(said("TotalSpr"), QStringLiteral("Total Spirit: the same as the reference"));
    }

    // The doll's description is its hint under the keyboard; the plot and the timeline say what
    // they show.
    void theDollThePlotAndTheTimelineAreDescribed() {
        QWidget* doll = control(*window, "Image1");
        doll->setFocus(Qt::TabFocusReason);
        const QString helm = spoken(doll)->text(QAccessible::Description);
        QVERIFY2(helm.startsWith(QStringLiteral("Sports Cap")) && helm.contains(QStringLiteral("Def = ")),
                 qPrintable(helm));

        control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(2);
        auto* page = window->findChild<ui::ProgressionPage*>();
        QVERIFY(QTest::qWaitFor([page] { return !page->busy(); }, kPatience));
        QWidget* plot = control(*window, "ProgressionPlot");
        QCOMPARE(spoken(plot)->text(QAccessible::Name), QStringLiteral("Progression plot"));
        const QString summary = spoken(plot)->text(QAccessible::Description);
        QVERIFY2(summary.startsWith(QStringLiteral("Levels 1 to 600. Attack from ")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("; Weight from ")), qPrintable(summary));
        plot->setFocus(Qt::TabFocusReason); // the keyboard's level: the sheet's, 1
        QVERIFY2(spoken(plot)->text(QAccessible::Description).contains(QStringLiteral("Level 1: Attack ")),
                 qPrintable(spoken(plot)->text(QAccessible::Description)));

        QWidget* timeline = control(*window, "GearTimeline");
        QCOMPARE(spoken(timeline)->text(QAccessible::Name), QStringLiteral("Gear timeline"));
        timeline->setFocus(Qt::TabFocusReason);
        QVERIFY2(spoken(timeline)->text(QAccessible::Description).startsWith(QStringLiteral("Armor: ")),
                 qPrintable(spoken(timeline)->text(QAccessible::Description)));
    }

    // A pop-up menu's items are read with their previews as their descriptions, as the tooltip
    // shows them; the item the keyboard highlights is the focused one. Philar at 600 wears a Sun
    // Cap (Defence 15000); a Sigrium Helmet ("Sigrium ") has Defence 22000, and both weigh 10.
    void aMenuItemsPreviewIsItsDescription() {
        retype(control<QLineEdit>(*window, "Edit30"), "600");
        QWidget* doll = control(*window, "Image1");
        doll->setFocus(Qt::TabFocusReason);
        QTest::keyClick(doll, Qt::Key_Menu);
        QMenu* helm = window->popupMenu("PopupHelm");
        QTRY_COMPARE(QApplication::activePopupWidget(), helm);
        QAccessibleInterface* menu = spoken(helm);
        QVERIFY(menu);
        QCOMPARE(menu->childCount(), 5);
        QStringList names;
        QStringList descriptions;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->parent()->object(), helm);
            names << item->text(QAccessible::Name);
            descriptions << item->text(QAccessible::Description);
        }
        QCOMPARE(names, (QStringList{"Normal", "A-Vend", "C-Vend", "E-Vend", "Sigrium "}));
        QCOMPARE(descriptions[0], QStringLiteral("Sun Cap"));
        QCOMPARE(descriptions[4], QStringLiteral("Sigrium Helmet: Defence +7000"));
        QTest::keyClick(helm, Qt::Key_Down);
        QTest::keyClick(helm, Qt::Key_Down);
        QVERIFY(menu->child(1)->state().focused);
        QVERIFY(!menu->child(0)->state().focused);
        QTest::keyClick(helm, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // The weapon menu, rebuilt as the weapon changes: Destino at 40 holds a Long Sword, and
        // the Silver Sword adds Defence 100.
        control<QComboBox>(*window, "ComboBox1")->setCurrentIndex(2);
        retype(control<QLineEdit>(*window, "Edit30"), "40");
        hover(doll, 60, 170);
        QMenu* weapons = window->popupMenu("PopupWeapon");
        weapons->popup(doll->mapToGlobal(QPoint(60, 170)));
        QTRY_COMPARE(QApplication::activePopupWidget(), weapons);
        QAccessibleInterface* weaponItems = spoken(weapons);
        QCOMPARE(weaponItems->childCount(), 2);
        QCOMPARE(weaponItems->child(1)->text(QAccessible::Name), QStringLiteral("Silver Sword"));
        QCOMPARE(weaponItems->child(1)->text(QAccessible::Description),
                 QStringLiteral("Silver Sword: Defence +100"));
        weapons->close();
    }

private:
    std::unique_ptr<TForm1> window;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
