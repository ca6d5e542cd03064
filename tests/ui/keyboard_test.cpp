// SPDX-License-Identifier: GPL-3.0-or-later
// The window without a mouse: every feature reached with key presses alone, each sent where the
// keyboard's focus is (or to the pop-up menu that is open), as a person's keys would go.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QToolTip>
#include <deque>
#include <set>

#include "engine/doll_clicks.h"
#include "ui/about_window.h"
#include "ui/document/file_commands.h"
#include "ui/gear_timeline.h"
#include "ui/planner_page.h"
#include "ui/plot_interface.h"
#include "ui/progression_page.h"
#include "ui/zoom/window_zoom.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

constexpr int kPatience = 60000; // ms: the progression on a loaded machine

// Where a person's key goes: the open pop-up menu, else the widget with the focus, else the
// active window.
QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    // The offscreen platform can leave a closed menu the active window; a desktop gives the
    // activation back to the window under it, as here.
    if (QWidget* active = QApplication::activeWindow(); active && !active->isVisible())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm1*>(w) && w->isVisible()) {
                QApplication::setActiveWindow(w);
                if (!QTest::qWaitForWindowActive(w))
                    qFatal("the window did not become active again");
            }
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(), k, modifiers);
}

void typeText(const QString& text) { QTest::keyClicks(keyTarget(), text); }

QString focusName() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Tab until the named control has the focus; false when a whole round of Tab never reaches it.
[[nodiscard]] bool tabTo(const char* name) {
    for (int i = 0; i < 150; ++i) {
        if (focusName() == QLatin1String(name))
            return true;
        key(Qt::Key_Tab);
    }
    return focusName() == QLatin1String(name);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        window = activeWindow();
        folder = std::make_unique<QTemporaryDir>();
        window->files().setFileChooser([this](QFileDialog& d) {
            dialogs << d.objectName();
            return folder->filePath("walk.vth");
        });
        QGuiApplication::clipboard()->setText(QString());
    }
    void cleanup() {
        window.reset();
        folder.reset();
        dialogs.clear();
    }

    // The menus' mnemonics: Alt and the letter opens each menu; a letter in it chooses its item.
    void theMenusOpenByTheirLetters() {
        struct Case {
            Qt::Key menuKey;
            const char* menu;
        };
        for (const Case& c : {Case{Qt::Key_F, "File1"}, Case{Qt::Key_E, "EditMenu1"},
                              Case{Qt::Key_V, "View1"}, Case{Qt::Key_H, "Help1"}}) {
            key(c.menuKey, Qt::AltModifier);
            QTRY_VERIFY2(QApplication::activePopupWidget() == control<QMenu>(*window, c.menu), c.menu);
            key(Qt::Key_Escape);
            key(Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        // Every item of every menu has a letter of its own within its menu.
        for (QAction* m : window->menuBar()->actions()) {
            QVERIFY2(m->text().contains(QLatin1Char('&')), qPrintable(m->text()));
            QSet<QChar> letters;
            for (QAction* a : m->menu()->actions()) {
                if (a->isSeparator())
                    continue;
                const qsizetype at = a->text().indexOf(QLatin1Char('&'));
                QVERIFY2(at >= 0, qPrintable(a->text()));
                const QChar letter = a->text().at(at + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
                letters.insert(letter);
            }
        }
    }

    // On every page, each letter underlined is underlined once, the menu bar's included: Alt and
    // the letter does what the letter shows. On the Planner page Alt+F opens File, and Find takes
    // Alt+I.
    void eachUnderlinedLetterIsUnderlinedOnce() {
        const auto letterOf = [](const QString& text) {
            for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                if (text[i] != QLatin1Char('&'))
                    continue;
                if (text[i + 1] != QLatin1Char('&'))
                    return text[i + 1].toLower();
                ++i; // "&&" is a plain "&"
            }
            return QChar();
        };
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            QMap<QChar, QString> owners;
            QStringList clashes;
            const auto take = [&](const QString& text) {
                const QChar letter = letterOf(text);
                if (letter.isNull())
                    return;
                if (owners.contains(letter))
                    clashes << owners[letter] + QStringLiteral(" / ") + text;
                owners[letter] = text;
            };
            for (QAction* m : window->menuBar()->actions())
                take(m->text());
            for (QWidget* w : pages->widget(page)->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(pages->widget(page)))
                    continue;
                if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
                    take(label->text());
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    take(button->text());
            }
            QVERIFY2(clashes.isEmpty(), qPrintable(pages->tabText(page) + QStringLiteral(": ") +
                                                   clashes.join(QStringLiteral("; "))));
        }

        pages->setCurrentIndex(3);
        auto* planner = window->findChild<ui::PlannerPage*>();
        QVERIFY(planner);
        control<QWidget>(*planner, "PlannerGoal")->setFocus();
        key(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() == control<QMenu>(*window, "File1"));
        key(Qt::Key_Escape);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(planner->statusText().isEmpty());
        // A button's letter presses it, as a click that shows itself for a moment.
        key(Qt::Key_I, Qt::AltModifier);
        QVERIFY(QTest::qWaitFor([planner] { return !planner->statusText().isEmpty() && !planner->busy(); },
                                kPatience));
        QVERIFY2(planner->statusText().startsWith(QStringLiteral("Best for max BonusPointsLeft, keep:")),
                 qPrintable(planner->statusText()));
    }

    // The standard keys, each pressed and what it does seen.
    void theStandardKeysWork() {
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(folder->filePath("walk.vth")));
        key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs, (QStringList{"SaveDialog1", "OpenDialog1"}));
        key(Qt::Key_F1);
        QVERIFY(window->aboutWindow()->isVisible());
        QApplication::setActiveWindow(window->aboutWindow());
        QVERIFY(QTest::qWaitForWindowActive(window->aboutWindow()));
        key(Qt::Key_Escape);
        QVERIFY(!window->aboutWindow()->isVisible());
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        key(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window->isVisible());
    }

    // Every position of the paper doll is reached from the helm by the arrow keys alone.
    void theArrowsReachEveryDollPosition() {
        QVERIFY(tabTo("Image1"));
        auto* doll = control<ui::PaperDollView>(*window, "Image1");
        QCOMPARE(doll->keyboardPosition(), std::optional(Worn::Helm));
        // A walk over the arrows: each position the arrows lead to is walked from in turn.
        std::deque<std::vector<Qt::Key>> paths{{}};
        std::set<int> seen;
        while (!paths.empty()) {
            const std::vector<Qt::Key> path = paths.front();
            paths.pop_front();
            key(Qt::Key_Home);
            for (Qt::Key k : path)
                key(k);
            const int at = static_cast<int>(*doll->keyboardPosition());
            if (!seen.insert(at).second)
                continue;
            for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
                std::vector<Qt::Key> longer = path;
                longer.push_back(k);
                paths.push_back(longer);
            }
        }
        QCOMPARE(seen.size(), kClickRects.size());
        // Up from the necklace is the helm, down from the armour the trousers: the picture's own
        // order, top to bottom.
        key(Qt::Key_Home);
        key(Qt::Key_Down);
        QCOMPARE(doll->keyboardPosition(), std::optional(Worn::Necklace));
        key(Qt::Key_Down);
        QCOMPARE(doll->keyboardPosition(), std::optional(Worn::Armor));
        key(Qt::Key_Down);
        QCOMPARE(doll->keyboardPosition(), std::optional(Worn::Pants));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(doll->keyboardPosition(), std::optional(Worn::Necklace));
    }

    // The walk: character, level, allocations, rings, boosters, the doll and its menus, the codes,
    // the reference, Undo and Redo, zoom, the chart's skills and bars, the plot and the timeline, and
    // the Planner: a goal pasted and typed, Find, Apply, Undo, and back to the first page.
    void aWalkWithTheKeyboardAlone() {
        QVERIFY(tabTo("ComboBox1"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("Canon"));
        QCOMPARE(window->calc().text(FieldId::Character), std::string("Canon"));

        QVERIFY(tabTo("Edit30"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("40"));
        QCOMPARE(window->calc().text(FieldId::Level), std::string("40"));

        QVERIFY(tabTo("Button1"));
        // The "+" under the keyboard says what it would do, in the first status panel.
        const QString preview = control<ui::StatusPanels>(*window, "StatusBar1")->panelText(0);
        QVERIFY2(preview.contains(QStringLiteral("Strength")), qPrintable(preview));
        key(Qt::Key_Space);
        QCOMPARE(window->calc().text(FieldId::AllocStr), std::string("1"));
        QVERIFY(tabTo("Button2"));
        key(Qt::Key_Space);
        QCOMPARE(window->calc().text(FieldId::AllocStr), std::string("0"));

        // Canon wears no rings, so the ring panels are off: a ring character for the rings.
        QVERIFY(tabTo("ComboBox1"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("Philar"));
        QVERIFY(tabTo("RadioButton1"));
        key(Qt::Key_Right); // ring 1 on Spirit
        QCOMPARE(window->calc().ringStat(1), 2);

        QVERIFY(tabTo("CheckBox3"));
        key(Qt::Key_Space);
        QVERIFY(window->calc().booster(3));

        // The doll: Space takes the helm off, the Menu key opens its menu, Down and Return choose.
        QVERIFY(tabTo("Image1"));
        key(Qt::Key_Home);
        const QString helm = control<ui::StatusPanels>(*window, "StatusBar1")->panelText(0);
        QVERIFY2(!helm.isEmpty(), "the status bar follows the keyboard");
        key(Qt::Key_Space);
        QVERIFY(!window->calc().worn(Worn::Helm));
        key(Qt::Key_Space);
        QVERIFY(window->calc().worn(Worn::Helm));
        key(Qt::Key_Menu);
        QTRY_COMPARE(QApplication::activePopupWidget(), window->popupMenu("PopupHelm"));
        // The first Down highlights "Normal", the second "A-Vend" (Tag 1).
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(window->calc().option(OptionId::Helm), 1);
        // Shift+F10 as well, on the necklace.
        key(Qt::Key_Down);
        key(Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), window->popupMenu("PopupNecks"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());

        // Copy the code, change the sheet, paste it back; Undo and Redo by their keys.
        key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY(code.startsWith(QStringLiteral("VTH1:")));
        key(Qt::Key_Space); // the necklace off
        QVERIFY(!window->calc().worn(Worn::Necklace));
        key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(window->calc().worn(Worn::Necklace));
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window->calc().worn(Worn::Necklace));
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(window->calc().worn(Worn::Necklace));

        // Pin as Reference by the Edit menu's letters, then Clear Reference.
        key(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        key(Qt::Key_I);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(window->comparison().reference().has_value());
        key(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        key(Qt::Key_L);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!window->comparison().reference().has_value());

        // Zoom in and back.
        key(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window->zoom().percent(), 125);
        key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window->zoom().percent(), 100);

        // The chart page: the skills by the arrows, each bar read as the keyboard reaches it.
        auto* pages = control<QTabWidget>(*window, "PageControl1");
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(tabTo("RadioButton13"));
        key(Qt::Key_Right);
        QVERIFY(control<QRadioButton>(*window, "RadioButton14")->isChecked());
        QVERIFY(tabTo("ProgressBar1"));
        auto* chartStatus = control<ui::StatusPanels>(*window, "StatusBar2");
        const QString first = chartStatus->panelText(0);
        QVERIFY2(!first.isEmpty(), "the first bar's hint");
        key(Qt::Key_Down);
        QCOMPARE(focusName(), QStringLiteral("ProgressBar2"));
        QVERIFY(chartStatus->panelText(0) != first);
        QCOMPARE(chartStatus->panelText(0), control<QWidget>(*window, "ProgressBar2")->toolTip());

        // The Progression page: the plot's level by the arrows, typed into the sheet by Return.
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 2);
        auto* page = window->findChild<ui::ProgressionPage*>();
        QVERIFY(page);
        QVERIFY(QTest::qWaitFor([page] { return !page->busy(); }, kPatience));
        QVERIFY(tabTo("ProgressionPlot"));
        // From the first level: one right, ten up, one left.
        key(Qt::Key_Home);
        key(Qt::Key_Right);
        key(Qt::Key_PageUp);
        key(Qt::Key_Left);
        QCOMPARE(page->figuresLabel()->text(), page->levelText(11));
        QVERIFY(page->figuresLabel()->text() != page->levelText(12));
        key(Qt::Key_Return);
        QCOMPARE(window->calc().text(FieldId::Level), std::string("11"));
        key(Qt::Key_End);
        key(Qt::Key_Return);
        QCOMPARE(window->calc().text(FieldId::Level), std::string("600"));
        key(Qt::Key_Home);
        key(Qt::Key_Return);
        QCOMPARE(window->calc().text(FieldId::Level), std::string("1"));
        QVERIFY(QTest::qWaitFor([page] { return !page->busy(); }, kPatience));

        // The timeline: the runs read one by one.
        QVERIFY(tabTo("GearTimeline"));
        auto* timeline = control<ui::GearTimeline>(*window, "GearTimeline");
        const QString helmRun = timeline->accessibleDescription();
        QVERIFY2(helmRun.startsWith(QStringLiteral("Armor: ")), qPrintable(helmRun));
        key(Qt::Key_Right);
        QVERIFY(timeline->accessibleDescription() != helmRun);
        QVERIFY2(timeline->accessibleDescription().startsWith(QStringLiteral("Armor: ")),
                 qPrintable(timeline->accessibleDescription()));
        key(Qt::Key_Down);
        QVERIFY2(timeline->accessibleDescription().startsWith(QStringLiteral("Pants: ")),
                 qPrintable(timeline->accessibleDescription()));

        // Level 600 from the plot, for points to plan with.
        QVERIFY(tabTo("ProgressionPlot"));
        key(Qt::Key_End);
        key(Qt::Key_Return);
        QCOMPARE(window->calc().text(FieldId::Level), std::string("600"));

        // The Planner page: a goal pasted and typed on, Find by Return, Apply by Space, and Undo.
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 3);
        auto* planner = window->findChild<ui::PlannerPage*>();
        QVERIFY(planner);
        QVERIFY(tabTo("PlannerGoal"));
        QGuiApplication::clipboard()->setText(QStringLiteral("max MP"));
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_V, Qt::ControlModifier);
        key(Qt::Key_End);
        typeText(QStringLiteral(", HP>=1"));
        QCOMPARE(planner->goalText(), QStringLiteral("max MP, HP>=1"));
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([planner] { return !planner->busy(); }, kPatience));
        // "Str 0, Spr 31, Dex 0, Pow 0": the allocation the answer gives.
        const QRegularExpression allocation(QStringLiteral("Str (\\d+), Spr (\\d+), Dex (\\d+), Pow (\\d+)"));
        const QRegularExpressionMatch answer = allocation.match(planner->statusText());
        QVERIFY2(answer.hasMatch(), qPrintable(planner->statusText()));
        QVERIFY2(answer.captured(2).toInt() > 0, qPrintable(planner->statusText())); // MP is in Spirit
        QVERIFY(tabTo("PlannerApply"));
        key(Qt::Key_Space);
        const FieldId allocations[] = {FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex,
                                       FieldId::AllocPow};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QString::fromStdString(window->calc().text(allocations[i])), answer.captured(i + 1));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->calc().text(FieldId::AllocSpr), std::string("0"));

        // And back to the first page, where the keys go on.
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(tabTo("Edit30"));
        QCOMPARE(shown(*window, "Edit30"), QStringLiteral("600"));
    }

private:
    std::unique_ptr<TForm1> window;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList dialogs;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
