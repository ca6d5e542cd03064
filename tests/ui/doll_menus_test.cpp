// SPDX-License-Identifier: GPL-3.0-or-later
// The paper doll's menus: wherever the doll is heard as having a menu, a right click, the Menu key
// and Shift+F10 open one, and nowhere else; a ring the character does not wear and a weapon
// with one variant are heard as having none. For every character, at the first and the last level.
#include <QContextMenuEvent>
#include <QMenu>
#include <iterator>

#include "engine/doll_clicks.h"
#include "rules/characters.h"
#include "ui/latin1.h"
#include "window_fixture.h"

using namespace vsc;
using namespace vsc::test;

namespace {

// What the doll says and does at one position.
struct AtPosition {
    bool announced = false; // the doll's accessible state has a popup
    bool byMenuKey = false;
    bool byShiftF10 = false;
    bool byRightClick = false;
};

// The pop-up menu open now, closed by Escape as a player closes it; false when none is open.
bool closedAMenu() {
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    QTest::keyClick(popup, Qt::Key_Escape);
    // A menu that would not close stays open and shows at the next position.
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000))
        qWarning("a menu did not close");
    return true;
}

class Doll {
public:
    explicit Doll(TForm1& window) : doll_(control<ui::PaperDollView>(window, "Image1")) {}

    // The keys from Home to each position, found with the arrows as a player finds them.
    std::array<std::vector<int>, kWornCount> routes() {
        std::array<std::vector<int>, kWornCount> found;
        std::array<bool, kWornCount> reached{};
        std::vector<std::vector<int>> queue{{}};
        for (size_t next = 0; next < queue.size(); ++next) {
            const std::vector<int> route = queue[next];
            const std::optional<Worn> at = go(route);
            if (!at || reached[index(*at)])
                continue;
            reached[index(*at)] = true;
            found[index(*at)] = route;
            for (int arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
                std::vector<int> further = route;
                further.push_back(arrow);
                queue.push_back(further);
            }
        }
        return found;
    }

    std::optional<Worn> go(const std::vector<int>& route) {
        doll_->setFocus(Qt::TabFocusReason);
        QTest::keyClick(doll_, Qt::Key_Home);
        for (int key : route)
            QTest::keyClick(doll_, Qt::Key(key));
        return doll_->keyboardPosition();
    }

    AtPosition at(Worn position, const std::vector<int>& route) {
        AtPosition seen;
        go(route);
        seen.announced = QAccessible::queryAccessibleInterface(doll_)->state().hasPopup;
        QTest::keyClick(doll_, Qt::Key_Menu);
        seen.byMenuKey = closedAMenu();
        go(route);
        QTest::keyClick(doll_, Qt::Key_F10, Qt::ShiftModifier);
        seen.byShiftF10 = closedAMenu();
        // The mouse over the position's middle, then its right button.
        const ClickRect& r = kClickRects[rectIndex(position)];
        const QPoint middle((r.xFrom + r.xTo) / 2, (r.yFrom + r.yTo) / 2);
        hover(doll_, middle.x(), middle.y());
        QContextMenuEvent menu(QContextMenuEvent::Mouse, middle, doll_->mapToGlobal(middle));
        QApplication::sendEvent(doll_, &menu);
        seen.byRightClick = closedAMenu();
        return seen;
    }

private:
    static size_t rectIndex(Worn position) {
        for (size_t i = 0; i < kClickRects.size(); ++i)
            if (kClickRects[i].position == position)
                return i;
        return 0;
    }

    ui::PaperDollView* doll_;
};

} // namespace

class DollMenusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void whereAMenuIsAnnouncedItOpens() {
        auto window = activeWindow();
        Doll doll(*window);
        const auto routes = doll.routes();
        for (size_t w = 0; w < kWornCount; ++w)
            QVERIFY2(w == index(Worn::Helm) || !routes[w].empty(), std::string(kWornNames[w]).c_str());
        // The rings each character wears, and whether the weapon has more than one variant at
        // level 600 (at level 1 no weapon has); Vuduz and Philar fight bare-handed.
        struct Character {
            const char* name;
            int rings;
            bool weaponMenuAt600;
        };
        const Character characters[] = {
            {"Vuduz", 3, false},   {"Canon", 0, true},   {"Destino", 0, true},
            {"Jarexx", 0, true},   {"Kitara", 1, true},  {"Lavita", 0, true},
            {"Lunarena", 0, true}, {"Philar", 3, false}, {"Sadad", 0, true},
        };
        QCOMPARE(std::size(characters), characterTable().size());
        for (const Character& character : characters)
            for (const char* level : {"1", "600"}) {
                retype(control<QComboBox>(*window, "ComboBox1")->lineEdit(),
                       QString::fromLatin1(character.name));
                retype(control<QLineEdit>(*window, "Edit30"), QString::fromLatin1(level));
                for (size_t w = 0; w < kWornCount; ++w) {
                    const Worn position = Worn(w);
                    bool expected = true;
                    if (position == Worn::Ring1 || position == Worn::Ring2 || position == Worn::Ring3)
                        expected = (position == Worn::Ring1   ? 1
                                    : position == Worn::Ring2 ? 2
                                                              : 3) <= character.rings;
                    else if (position == Worn::Weapon)
                        expected = character.weaponMenuAt600 && QByteArray(level) == "600";
                    const AtPosition seen = doll.at(position, routes[w]);
                    const QString where =
                        QStringLiteral("%1 %2, %3: announced %4, Menu key %5, Shift+F10 %6, right click %7")
                            .arg(QLatin1String(character.name), QLatin1String(level),
                                 ui::latin1(kWornNames[w]))
                            .arg(seen.announced)
                            .arg(seen.byMenuKey)
                            .arg(seen.byShiftF10)
                            .arg(seen.byRightClick);
                    QVERIFY2(seen.announced == expected && seen.byMenuKey == expected &&
                                 seen.byShiftF10 == expected && seen.byRightClick == expected,
                             qPrintable(where));
                }
            }
    }
};

QTEST_MAIN(DollMenusTest)
#include "doll_menus_test.moc"
