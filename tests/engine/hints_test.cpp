// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/weapon_menu.h"
#include "rules/characters.h"
#include "rules/field_text.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Counts what the core reports while the mouse moves.
class Recorder : public CoreObserver {
public:
    // Reports are kept in order of arrival and never cleared, so a count covers the time since the
    // recorder was attached.
    void changed(Change c) override { changes.push_back(c); }
    int count(Change c) const { return int(std::count(changes.begin(), changes.end(), c)); }
    std::vector<Change> changes;
};

// Builds the seven panel texts expected for a body position or weapon. The name comes first, which
// puts Str, Spr, Dex and Pow at indexes 1 to 4, and a zero figure is still written out, as "Str =
// 0". Rings use a different layout, worked out in their own test.
std::array<std::string, 7> figuresOf(const sItem& item) {
    return {item.Name,
            "Str = " + formatNumber(item.Str),
            "Spr = " + formatNumber(item.Spr),
            "Dex = " + formatNumber(item.Dex),
            "Pow = " + formatNumber(item.Pow),
            "Att = " + formatNumber(item.Attack),
            "Def = " + formatNumber(item.Defence)};
}

void chooseCharacter(StatCalc& calc, const char* name) { calc.typeText(FieldId::Character, name); }

// The nine body positions' corners, with the record and menu they show.
struct BodyCase {
    int x, y;
    SlotId record;
    const char* menu;
};
// A position has two rows, its top left and bottom right corner, and both pixels count as inside.
// The helm, for example, covers x 104 to 136 and y 11 to 43.
constexpr BodyCase kBodyCorners[] = {
    {104, 11, SlotId::Helm, "PopupHelm"},      {136, 43, SlotId::Helm, "PopupHelm"},
    {104, 65, SlotId::Necklace, "PopupNecks"}, {136, 97, SlotId::Necklace, "PopupNecks"},
    {104, 114, SlotId::Armor, "PopupArmor"},   {136, 146, SlotId::Armor, "PopupArmor"},
    {104, 178, SlotId::Pants, "PopupPants"},   {136, 210, SlotId::Pants, "PopupPants"},
    {104, 262, SlotId::Boots, "PopupBoots"},   {136, 294, SlotId::Boots, "PopupBoots"},
    {14, 165, SlotId::Belt, "PopupBelt"},      {46, 197, SlotId::Belt, "PopupBelt"},
    {189, 167, SlotId::Gloves, "PopupGloves"}, {219, 199, SlotId::Gloves, "PopupGloves"},
    {149, 169, SlotId::Shield, "PopupShield"}, {181, 201, SlotId::Shield, "PopupShield"},
};

TEST(Hints, BodyPositionsShowTheirRecordAndAttachTheirMenu) {
    for (const char* who : {"Philar", "Sadad"}) {
        auto calc = shownCalc();
        chooseCharacter(*calc, who);
        calc->typeText(FieldId::Level, "600");
        for (const BodyCase& c : kBodyCorners) {
            SCOPED_TRACE(std::string(who) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
            calc->Image1MouseMove(c.x, c.y);
            const HintState& h = calc->hint();
            EXPECT_TRUE(h.showHint);
            EXPECT_TRUE(h.handCursor);
            EXPECT_EQ(h.menu, c.menu);
            // The name is expected twice, as the hint text and again as the first panel.
            EXPECT_EQ(h.text, calc->item(c.record).Name);
            EXPECT_EQ(h.panels, figuresOf(calc->item(c.record)));
        }
    }
}

TEST(Hints, OffThePositionsEverythingIsCleared) {
    auto calc = shownCalc();
    calc->Image1MouseMove(120, 20);
    ASSERT_EQ(calc->hint().menu, "PopupHelm");
    // The first four points lie one pixel outside the helm's corners, on one axis at a time: 103
    // and 10 before the top left, 137 and 44 past the bottom right. 230 is the last column of the
    // 231 pixel wide background.
    for (auto [x, y] : {std::pair{103, 11}, {104, 10}, {137, 43}, {136, 44}, {0, 0}, {230, 314}}) {
        // Going back to the helm before each point gives the next move something to clear. Without
        // it, the rounds after the first would pass on a hint that was already empty.
        calc->Image1MouseMove(120, 20);
        calc->Image1MouseMove(x, y);
        const HintState& h = calc->hint();
        EXPECT_FALSE(h.showHint) << x << "," << y;
        EXPECT_EQ(h.text, "");
        EXPECT_FALSE(h.handCursor);
        EXPECT_EQ(h.menu, "");
        for (const std::string& p : h.panels)
            EXPECT_EQ(p, "");
    }
}

TEST(Hints, ABodyPositionTakenOffShowsAnEmptyNameAndZeroFigures) {
    auto calc = shownCalc();
    calc->Image1MouseUp(MouseButton::Left, 120, 130); // armour off
    calc->Image1MouseMove(120, 130);
    const HintState& h = calc->hint();
    EXPECT_EQ(h.text, "");
    // An empty record still prints its labels with zeros, unlike empty space, where the panels are
    // blank. The position stays live too: the hand cursor and menu remain, so an item can be
    // chosen for it again.
    EXPECT_EQ(h.panels, (std::array<std::string, 7>{"", "Str = 0", "Spr = 0", "Dex = 0", "Pow = 0", "Att = 0",
                                                    "Def = 0"}));
    EXPECT_TRUE(h.handCursor);
    EXPECT_EQ(h.menu, "PopupArmor");
}

// A ring the character does not wear keeps the previous hint, cursor and panels but no menu.
TEST(Hints, RingsOfCharactersWhoWearNoneKeepThePreviousHint) {
    struct Case {
        const char* who;
        int x, y; // a point over the ring
    };
    // The points are corners of the ring positions: ring 1 runs from 56,36 to 88,68, ring 2 from
    // 34,76 to 66,108 and ring 3 from 14,116 to 46,148. "Nobody" stands for a name that matches no
    // character.
    const Case cases[] = {{"Canon", 56, 36},   {"Canon", 66, 108}, {"Kitara", 34, 76},
                          {"Kitara", 46, 148}, {"Nobody", 88, 68}, {"Sadad", 14, 116}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        auto calc = shownCalc();
        chooseCharacter(*calc, c.who);
        // The armour supplies a filled hint, so that keeping it can be told apart from clearing
        // it.
        calc->Image1MouseMove(120, 130);
        // This must be a copy: hint() is read again after the next move, and a reference would
        // follow the change.
        HintState expected = calc->hint();
        calc->Image1MouseMove(c.x, c.y);
        expected.menu.clear();
        EXPECT_EQ(calc->hint().text, expected.text);
        EXPECT_EQ(calc->hint().panels, expected.panels);
        EXPECT_EQ(calc->hint().handCursor, expected.handCursor);
        EXPECT_EQ(calc->hint().menu, "");
        // Coming from empty space the hint is turned back on, with nothing in it.
        calc->Image1MouseMove(0, 0);
        calc->Image1MouseMove(c.x, c.y);
        EXPECT_TRUE(calc->hint().showHint);
        EXPECT_FALSE(calc->hint().handCursor);
        EXPECT_EQ(calc->hint().text, "");
    }
}

// What the ring routine leaves in the Ring record for one ring, on a twin calculator.
sItem ringRecord(const char* who, const char* level, int ring, int32_t option, int stat) {
    // A separate calculator is used because filling a ring overwrites the single Ring record,
    // which on the sheet under test is the very thing being checked.
    auto twin = shownCalc();
    chooseCharacter(*twin, who);
    twin->typeText(FieldId::Level, level);
    // The option and the stat choice are set directly in the state. Rings are numbered from 1,
    // hence the - 1 for the array, while the stat keeps its own numbering of 1 to 4.
    setState(*twin, [&](SheetState& s) {
        s.options[index(ringOption(ring))] = option;
        s.ringStats[static_cast<size_t>(ring - 1)] = stat;
    });
    return twin->ringItem(ring);
}

TEST(Hints, ARingIsRefilledAndShownByItsOption) {
    struct Case {
        const char* who;
        const char* level;
        int ring;
        int32_t option;
        int stat;
    };
    // The options cover three panel layouts: 0 shows just the ring's chosen stat, 1, 2 and -1 show
    // four stats, and 3 and above show one attack figure. Stat choices 1 to 4 all occur under
    // option 0.
    const Case cases[] = {
        {"Philar", "600", 1, 0, 1},  {"Philar", "600", 2, 0, 2}, {"Vuduz", "600", 3, 0, 3},
        {"Kitara", "300", 1, 0, 4},  {"Philar", "600", 1, 1, 1}, {"Vuduz", "600", 2, 2, 3},
        {"Philar", "600", 3, -1, 4}, {"Philar", "500", 2, 3, 4}, {"Philar", "600", 1, 4, 1},
        {"Philar", "600", 3, 7, 2},
    };
    const int corners[3][2] = {{56, 36}, {34, 76}, {14, 116}};
    const char* menus[3] = {"PopupRing1", "PopupRing2", "PopupRing3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " ring " + std::to_string(c.ring) + " option " +
                     std::to_string(c.option));
        auto calc = shownCalc();
        chooseCharacter(*calc, c.who);
        calc->typeText(FieldId::Level, c.level);
        // Only the ring under test gets the option; the other two are put on 0, so a hint built
        // from the wrong ring's option does not match where the options differ.
        calc->Ring1Click(c.ring == 1 ? c.option : 0);
        calc->Ring2Click(c.ring == 2 ? c.option : 0);
        calc->Ring3Click(c.ring == 3 ? c.option : 0);
        setState(*calc, [&](SheetState& s) { s.ringStats[static_cast<size_t>(c.ring - 1)] = c.stat; });
        // Leave another ring in the shared record, then hover this one.
        const int other = c.ring == 1 ? 2 : 1;
        calc->Image1MouseMove(corners[other - 1][0], corners[other - 1][1]);
        calc->Image1MouseMove(corners[c.ring - 1][0], corners[c.ring - 1][1]);

        const sItem expected = ringRecord(c.who, c.level, c.ring, c.option, c.stat);
        // The hover before this one filled the record with the other ring, so a match with the
        // twin shows that the record is refilled on the move and not left over from an earlier
        // pass.
        EXPECT_EQ(calc->item(SlotId::Ring), expected);
        const HintState& h = calc->hint();
        EXPECT_EQ(h.menu, menus[c.ring - 1]);
        EXPECT_EQ(h.text, expected.Name);
        EXPECT_TRUE(h.handCursor);
        // The six panels not named here start as empty strings, and the branches below fill only
        // those the option shows. The comparison therefore also checks that the rest are blank.
        std::array<std::string, 7> panels{expected.Name};
        if (c.option == 0) {
            const int32_t values[4] = {expected.Str, expected.Spr, expected.Dex, expected.Pow};
            const char* labels[4] = {"Str = ", "Spr = ", "Dex = ", "Pow = "};
            // The stat number doubles as the panel index because panel 0 holds the name, while the
            // two local arrays start at 0. For stat 2, panel 2 gets "Spr = " and values[1].
            panels[size_t(c.stat)] = labels[c.stat - 1] + formatNumber(values[c.stat - 1]);
        } else if (c.option < 3) {
            panels[1] = "Str = " + formatNumber(expected.Str);
            panels[2] = "Spr = " + formatNumber(expected.Spr);
            panels[3] = "Dex = " + formatNumber(expected.Dex);
            panels[4] = "Pow = " + formatNumber(expected.Pow);
        } else {
            // The figure comes from MagicAttack, not Attack, and takes panel 1, where the other
            // layouts put Str.
            panels[1] = "Att = " + formatNumber(expected.MagicAttack);
        }
        EXPECT_EQ(h.panels, panels);
    }
}

// Rings differ from armour here: taking the armour off empties its record, while hovering a ring
// fills the record again whether or not the ring is worn. The expected record uses option 0 and
// stat 1, the starting choice of ring 1.
TEST(Hints, ARingTakenOffStillShowsThatRing) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Level, "600");
    calc->Image1MouseUp(MouseButton::Left, 56, 36); // ring 1 off
    ASSERT_FALSE(calc->worn(Worn::Ring1));
    calc->Image1MouseMove(88, 68);
    EXPECT_EQ(calc->hint().menu, "PopupRing1");
    EXPECT_EQ(calc->item(SlotId::Ring), ringRecord("Philar", "600", 1, 0, 1));
    EXPECT_EQ(calc->hint().text, calc->item(SlotId::Ring).Name);
}

TEST(Hints, BareHandedCharactersShowNoWeaponDetails) {
    for (const char* who : {"Philar", "Vuduz"}) {
        auto calc = shownCalc();
        chooseCharacter(*calc, who);
        // The helm leaves a known hint, which the weapon position must then keep apart from the
        // menu name.
        calc->Image1MouseMove(120, 20);
        const HintState before = calc->hint();
        calc->Image1MouseMove(54, 167);
        EXPECT_EQ(calc->hint().text, before.text) << who;
        EXPECT_EQ(calc->hint().panels, before.panels);
        EXPECT_EQ(calc->hint().menu, "") << "no variants, so no weapon menu";
        // The list still holds its starting entry, since nothing has rebuilt it on this sheet.
        EXPECT_EQ(calc->hint().weaponMenu, (std::vector<MenuItem>{{1, "Normal"}}));
    }
}

TEST(Hints, AWeaponWithOneVariantShowsItsRecordAndLeavesTheMenuAlone) {
    for (const char* who : {"Canon", "Destino", "Jarexx", "Kitara", "Lavita", "Lunarena", "Sadad"}) {
        SCOPED_TRACE(who);
        auto calc = shownCalc();
        chooseCharacter(*calc, who);
        calc->typeText(FieldId::Level, "10");
        ASSERT_EQ(calc->weaponVariantCount(), 1);
        // These are the first and last pixels of the weapon position, both inside.
        for (auto [x, y] : {std::pair{54, 167}, {86, 197}}) {
            calc->Image1MouseMove(x, y);
            EXPECT_EQ(calc->hint().menu, "");
            EXPECT_TRUE(calc->hint().handCursor);
            EXPECT_EQ(calc->hint().panels, figuresOf(calc->item(SlotId::Weapon)));
            EXPECT_EQ(calc->hint().weaponMenu, (std::vector<MenuItem>{{1, "Normal"}}));
        }
    }
}

// Over a weapon with variants the menu is rebuilt from the weapon type and level on every move.
TEST(Hints, AWeaponWithVariantsRebuildsAndAttachesTheWeaponMenu) {
    struct Case {
        const char* who;
        int clicks; // weapon steps from the character's first type
        const char* level;
    };
    const Case cases[] = {{"Destino", 0, "40"},  {"Destino", 0, "600"}, {"Kitara", 2, "600"},
                          {"Destino", 1, "450"}, {"Canon", 0, "500"},   {"Jarexx", 0, "650"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " at " + c.level);
        auto calc = shownCalc();
        chooseCharacter(*calc, c.who);
        // A left click on the weapon moves to the character's next weapon type. Kitara's two
        // clicks therefore test her third type.
        for (int i = 0; i < c.clicks; ++i)
            calc->Image1MouseUp(MouseButton::Left, 60, 170);
        calc->typeText(FieldId::Level, c.level);
        ASSERT_GT(calc->weaponVariantCount(), 1);
        // Attached only after the setup, so the counts below cover the single hover and not the
        // reports made while the sheet was prepared.
        Recorder seen;
        calc->setObserver(&seen);
        calc->Image1MouseMove(70, 180);
        // The expected list is worked out from the weapon type and level alone, the same two
        // values the menu depends on. That it is not empty is checked first, as two empty lists
        // would compare equal.
        const std::vector<MenuItem> expected = weaponMenuItems(calc->weaponType(), std::atoi(c.level));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(calc->hint().weaponMenu, expected);
        EXPECT_EQ(calc->hint().menu, "PopupWeapon");
        EXPECT_EQ(calc->hint().panels, figuresOf(calc->item(SlotId::Weapon)));
        EXPECT_EQ(seen.count(Change::WeaponMenu), 1);
    }
}

TEST(Hints, TheSwordMenuAtLevelFortyAndTheWandMenuAtSixHundred) {
    auto calc = shownCalc();
    chooseCharacter(*calc, "Sadad");
    calc->typeText(FieldId::Level, "40");
    calc->Image1MouseMove(54, 167);
    EXPECT_EQ(calc->hint().weaponMenu, (std::vector<MenuItem>{{1, "Long Sword"}, {2, "Silver Sword"}}));

    chooseCharacter(*calc, "Lavita");
    calc->Image1MouseUp(MouseButton::Left, 60, 170); // bow to wand
    calc->typeText(FieldId::Level, "600");
    ASSERT_EQ(calc->weaponType(), WeaponWand);
    calc->Image1MouseMove(54, 167);
    // Tags are not positions in the list: the wands at this level carry 1 to 4 and then 10 and 11,
    // so the sixth entry has tag 11.
    EXPECT_EQ(calc->hint().weaponMenu.size(), 6u);
    EXPECT_EQ(calc->hint().weaponMenu.back(), (MenuItem{11, "Randiour"}));
}

// A launcher has one variant: the menu keeps the last rebuild's items and is not attached.
TEST(Hints, ALauncherLeavesTheLastWeaponMenu) {
    auto calc = shownCalc();
    chooseCharacter(*calc, "Canon");
    calc->typeText(FieldId::Level, "600");
    calc->Image1MouseMove(54, 167);
    // Copied before the weapon changes, since the comparison below needs the list as the gun left
    // it.
    const std::vector<MenuItem> guns = calc->hint().weaponMenu;
    ASSERT_EQ(guns.size(), 4u);
    calc->Image1MouseUp(MouseButton::Left, 60, 170); // gun to launcher
    ASSERT_EQ(calc->weaponType(), WeaponLauncher);
    ASSERT_EQ(calc->weaponVariantCount(), 1);
    calc->Image1MouseMove(54, 167);
    EXPECT_EQ(calc->hint().weaponMenu, guns);
    EXPECT_EQ(calc->hint().menu, "");
    // Only the menu is left alone; the text does move on to the launcher's own record.
    EXPECT_EQ(calc->hint().text, calc->item(SlotId::Weapon).Name);
}

// Philar fights bare-handed, but a loaded file can still hand him a sword: the menu follows it.
TEST(Hints, ABareHandedCharacterWithALoadedWeaponStillGetsTheMenu) {
    auto calc = shownCalc();
    calc->Image1MouseMove(120, 20);
    const HintState helm = calc->hint();
    // The weapon type is put straight into the state, as a loaded file would do. The level is
    // typed afterwards, and the variant count of 2 is checked before the hover relies on it.
    setState(*calc, [&](SheetState& s) { s.weaponType = WeaponSword; });
    calc->typeText(FieldId::Level, "40");
    ASSERT_EQ(calc->weaponVariantCount(), 2);
    calc->Image1MouseMove(54, 167);
    EXPECT_EQ(calc->hint().menu, "PopupWeapon");
    EXPECT_EQ(calc->hint().weaponMenu.size(), 2u);
    // Two separate decisions are at work: the variants bring up the menu, while the character
    // being bare-handed keeps the details from showing. So the helm's text and panels stay beside
    // a sword menu.
    EXPECT_EQ(calc->hint().panels, helm.panels);
    EXPECT_EQ(calc->hint().text, helm.text);
}

TEST(Hints, TheWeaponRectangleEndsOneRowShortOfItsCell) {
    auto calc = shownCalc();
    chooseCharacter(*calc, "Sadad");
    // The last pixel inside is 86,197, so this point is one row too low and the next one column
    // too far right.
    calc->Image1MouseMove(54, 198);
    EXPECT_FALSE(calc->hint().showHint);
    calc->Image1MouseMove(87, 197);
    EXPECT_FALSE(calc->hint().showHint);
}

TEST(Hints, TheCoreReportsAChangedHintOnlyWhenItChanged) {
    auto calc = shownCalc();
    Recorder seen;
    calc->setObserver(&seen);
    // The first move is reported because a sheet that has just been shown does not yet hold the
    // cleared hint. The move to 1,1 gives the same cleared hint again and stays silent, as does
    // the second point on the armour.
    calc->Image1MouseMove(0, 0);
    EXPECT_EQ(seen.count(Change::Hint), 1);
    calc->Image1MouseMove(1, 1);
    EXPECT_EQ(seen.count(Change::Hint), 1);
    calc->Image1MouseMove(120, 130);
    EXPECT_EQ(seen.count(Change::Hint), 2);
    calc->Image1MouseMove(121, 131);
    EXPECT_EQ(seen.count(Change::Hint), 2);
    EXPECT_EQ(seen.count(Change::WeaponMenu), 0);
    // Hovering must not redraw the figure; a PaperDoll report here would mean a pass had run.
    EXPECT_EQ(std::count(seen.changes.begin(), seen.changes.end(), Change::PaperDoll), 0);
}

TEST(Hints, APictureFailureOnARingPropagatesAndLeavesTheMenuAttached) {
    PictureCopy pictures;
    auto calc = shownCalc(pictures.path());
    calc->typeText(FieldId::Level, "600");
    calc->Image1MouseMove(120, 20);
    const HintState before = calc->hint();
    // The pictures go only after the sheet has been shown and the level set, because both need
    // them. The hover over the ring is then the first step to miss one.
    ASSERT_GT(std::filesystem::remove_all(pictures.file("images")), 0u);
    Recorder seen;
    calc->setObserver(&seen);
    // Without a ring name there may be no icon to load, and the hover would have no reason to
    // throw.
    if (calc->item(SlotId::Ring).Name.empty())
        GTEST_SKIP() << "the ring table has no row at this level";
    EXPECT_THROW(calc->Image1MouseMove(56, 36), PictureError);
    // This fixes the order of the steps: the menu is attached first, then the icon fails to load,
    // and the text is not reached. The changed hint is reported once even though the exception
    // leaves the handler.
    EXPECT_EQ(calc->hint().menu, "PopupRing1");
    EXPECT_EQ(calc->hint().text, before.text);
    EXPECT_EQ(seen.count(Change::Hint), 1);
}

// The menu's own table, independent of the weapon tables.
TEST(WeaponMenu, EachBandHoldsItsCaptionsInOrder) {
    using Items = std::vector<MenuItem>;
    struct Case {
        int32_t type;
        int32_t level;
        Items items;
    };
    const Items swords600{{1, "Half Moon Blade"},
                          {2, "Full Moon Blade"},
                          {3, "New Moon Blade"},
                          {10, "Chrysaor"},
                          {11, "Spadona"}};
    const Items wands600{{1, "Sun Wand"},  {2, "Wand of Betelgeuse"}, {3, "Wand of Sirius"},
                         {4, "Nova Wand"}, {10, "Wand of Sacrifice"}, {11, "Randiour"}};
    // Levels are picked at the edges of the bands. Swords at 40 and 49 share a list while 39 and
    // 50 have none, so both ends count as inside and there are gaps between bands. The highest
    // 32-bit level still finds the last sword band. Types without a menu, including 7 and -1, give
    // an empty list.
    const Case cases[] = {
        {WeaponSword, 39, {}},
        {WeaponSword, 40, {{1, "Long Sword"}, {2, "Silver Sword"}}},
        {WeaponSword, 49, {{1, "Long Sword"}, {2, "Silver Sword"}}},
        {WeaponSword, 50, {}},
        {WeaponSword, 90, {{1, "Adamantium Broad Sword"}, {2, "Sabre"}}},
        {WeaponSword, 600, swords600},
        {WeaponSword, 649, swords600},
        {WeaponSword,
         2147483647,
         {{1, "Eclipse Blade"}, {2, "Sun Blade"}, {3, "Nova Blade"}, {10, "Chrysaor"}, {11, "Spadona"}}},
        {WeaponBow, 399, {}},
        {WeaponBow, 450, {{1, "Kevlar Bow"}, {2, "Ionic Bow"}}},
        {WeaponGun, 500, {{1, "Atomic Gun"}, {2, "Atmoic Ray"}}},
        {WeaponGun, 600, {{1, "Plasma Gun"}, {2, "Plasma beam"}, {10, "Azoth"}, {11, "Calabolg"}}},
        {WeaponSpear, 499, {{1, "Crystal Spear"}, {2, "Hyperion"}, {3, "Langrisse Spear"}}},
        {WeaponWand, 509, {}},
        {WeaponWand, 569, {{1, "Mercury Wand"}, {2, "Venus Wand"}, {3, "Jupiter Wand"}, {4, "Saturn Wand"}}},
        {WeaponWand, 600, wands600},
        {WeaponLauncher, 600, {}},
        {WeaponNone, 600, {}},
        {7, 600, {}},
        {-1, 600, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weaponMenuItems(c.type, c.level), c.items) << "type " << c.type << " level " << c.level;
}

TEST(WeaponMenu, HoldsSeventyOneCaptions) {
    // A set, because a caption can appear in more than one band: Chrysaor and Spadona are listed
    // at 600 and again in the band above, yet count once.
    std::set<std::string> captions;
    // Walking the types with ++ relies on the weapon constants from WeaponSword to WeaponLauncher
    // being consecutive. A level that falls in a gap for some type adds nothing.
    for (int32_t type = WeaponSword; type <= WeaponLauncher; ++type)
        for (int32_t level : {40, 80, 90, 400, 450, 500, 510, 540, 550, 570, 600, 650})
            for (const MenuItem& item : weaponMenuItems(type, level))
                captions.insert(item.caption);
    EXPECT_EQ(captions.size(), 71u);
    // The lookup is exact, so this rules out only the spelling with the trailing space.
    EXPECT_TRUE(captions.count("Sigrium ") == 0);
}

} // namespace
} // namespace vsc::test
