// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/doll_clicks.h"
#include "rules/characters.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Counts passes by the BonusPointsLeft writes they make after a field is disturbed.
class PassCounter : public CoreObserver {
public:
    // Only PaperDoll notifications are counted; other kinds of change add nothing. Tests should
    // compare the count with zero or reset it first.
    void changed(Change c) override { passes += c == Change::PaperDoll ? 1 : 0; }
    int passes = 0;
};

TEST(DollClicks, EveryRectangleTogglesItsPositionAtItsCornersOnly) {
    for (const ClickRect& r : kClickRects) {
        // The weapon's rectangle steps through a cycle of types instead of toggling, and the
        // WeaponStep tests cover it.
        if (r.position == Worn::Weapon)
            continue;
        // Both ends of a rectangle belong to it, so all four corners must hit.
        const std::pair<int, int> inside[] = {
            {r.xFrom, r.yFrom}, {r.xTo, r.yFrom}, {r.xFrom, r.yTo}, {r.xTo, r.yTo}};
        for (auto [x, y] : inside) {
            auto calc = shownCalc();
            calc->Image1MouseUp(MouseButton::Left, x, y);
            EXPECT_FALSE(calc->worn(r.position)) << kWornNames[index(r.position)] << " " << x << "," << y;
            // The middle button toggles just as the left one does, so a second click at the same
            // point puts the item back on.
            calc->Image1MouseUp(MouseButton::Middle, x, y);
            EXPECT_TRUE(calc->worn(r.position));
        }
        // Each point goes one pixel past a single edge while the other coordinate stays inside, so
        // each of the four limits is tested by itself.
        const std::pair<int, int> outside[] = {
            {r.xFrom - 1, r.yFrom}, {r.xFrom, r.yFrom - 1}, {r.xTo + 1, r.yTo}, {r.xTo, r.yTo + 1}};
        for (auto [x, y] : outside) {
            auto calc = shownCalc();
            calc->Image1MouseUp(MouseButton::Left, x, y);
            EXPECT_TRUE(calc->worn(r.position)) << kWornNames[index(r.position)] << " " << x << "," << y;
        }
    }
}

TEST(DollClicks, TwoRectanglesAreNotSquare) {
    // Pairs of neighbouring points pin the inclusive limits: x 219 is the last column of Gloves,
    // and y 197 the last row of Weapon.
    EXPECT_EQ(positionAt(219, 167), Worn::Gloves);
    EXPECT_EQ(positionAt(220, 167), std::nullopt);
    EXPECT_EQ(positionAt(54, 197), Worn::Weapon);
    EXPECT_EQ(positionAt(54, 198), std::nullopt);
}

TEST(DollClicks, AMissStillRecalculatesButARightClickDoesNothing) {
    auto calc = shownCalc();
    PassCounter counter;
    calc->setObserver(&counter);
    // The point hits no rectangle, yet the calculator still reports a paper doll change.
    calc->Image1MouseUp(MouseButton::Left, 103, 11);
    EXPECT_GT(counter.passes, 0);
    // Reset so that the next check sees only what the right click causes.
    counter.passes = 0;
    calc->Image1MouseUp(MouseButton::Right, 120, 20);
    EXPECT_EQ(counter.passes, 0);
    EXPECT_TRUE(calc->worn(Worn::Helm));
    // counter is declared after calc and so destroyed before it; detaching first keeps calc from
    // holding a pointer to a dead observer.
    calc->setObserver(nullptr);
}

TEST(WeaponStep, EachCharacterWalksItsOwnCycle) {
    struct Case {
        const char* character;
        std::vector<int32_t> types; // after each click; -1 means the weapon is off
    };
    // Off is one step of the cycle, and the click after it puts the weapon on with the first type.
    // Kitara goes gun, wand, off, sword and then gun again; Jarexx has a single type, so his
    // clicks only switch between off and spear.
    const Case cases[] = {
        {"Kitara", {WeaponGun, WeaponWand, -1, WeaponSword, WeaponGun}},
        {"Destino", {WeaponBow, WeaponGun, -1, WeaponSword}},
        {"Jarexx", {-1, WeaponSpear, -1}},
        {"Canon", {WeaponLauncher, -1, WeaponGun}},
        {"Lavita", {WeaponWand, -1, WeaponBow}},
        {"Lunarena", {WeaponBow, -1, WeaponSword}},
        {"Sadad", {-1, WeaponSword, -1}},
    };
    for (const Case& c : cases) {
        auto calc = shownCalc();
        calc->writeText(FieldId::Character, c.character);
        for (size_t i = 0; i < c.types.size(); ++i) {
            calc->Image1MouseUp(MouseButton::Left, 54, 167);
            // The -1 is a marker of this table and not a weapon type, so only the worn flag is
            // checked in that case.
            if (c.types[i] < 0) {
                EXPECT_FALSE(calc->worn(Worn::Weapon)) << c.character << " click " << i + 1;
            } else {
                EXPECT_TRUE(calc->worn(Worn::Weapon)) << c.character << " click " << i + 1;
                EXPECT_EQ(calc->weaponType(), c.types[i]) << c.character << " click " << i + 1;
            }
        }
    }
}

TEST(WeaponStep, VuduzAndPhilarTakeNoClick) {
    for (const char* name : {"Vuduz", "Philar"}) {
        auto calc = shownCalc();
        calc->writeText(FieldId::Character, name);
        // The point lies in the weapon's rectangle, but with no cycle to walk the weapon stays
        // worn and its type stays WeaponNone.
        calc->Image1MouseUp(MouseButton::Left, 70, 180);
        EXPECT_TRUE(calc->worn(Worn::Weapon));
        EXPECT_EQ(calc->weaponType(), WeaponNone);
    }
}

TEST(WeaponStep, OffKeepsTheTypeAndATypeOutsideTheCycleTurnsItOff) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Jarexx");
    calc->Image1MouseUp(MouseButton::Left, 70, 180);
    EXPECT_FALSE(calc->worn(Worn::Weapon));
    EXPECT_EQ(calc->weaponType(), WeaponSpear);

    // Puts the weapon back on, so that the last click can show it being turned off.
    calc->Image1MouseUp(MouseButton::Left, 70, 180);
    setState(*calc, [&](SheetState& s) { s.weaponType = WeaponWand; }); // as a loaded file can bring
    // The wand is not in Jarexx's cycle, so there is no next type to step to: the weapon goes off
    // and the wand is kept as its type.
    calc->Image1MouseUp(MouseButton::Left, 70, 180);
    EXPECT_FALSE(calc->worn(Worn::Weapon));
    EXPECT_EQ(calc->weaponType(), WeaponWand);
}

TEST(WeaponStep, NoCharacterTurnsTheWeaponOnBareAndThenStays) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Nobody");
    calc->Image1MouseUp(MouseButton::Left, 70, 180); // on: nothing changes
    EXPECT_TRUE(calc->worn(Worn::Weapon));
    // With a type set, a further click could step it or take it off; for an unknown character it
    // does neither.
    setState(*calc, [&](SheetState& s) { s.weaponType = WeaponBow; });
    calc->Image1MouseUp(MouseButton::Left, 70, 180);
    EXPECT_TRUE(calc->worn(Worn::Weapon));
    EXPECT_EQ(calc->weaponType(), WeaponBow);
}

} // namespace
} // namespace vsc::test
