// SPDX-License-Identifier: GPL-3.0-or-later
// Each action of the command line stands for one event of the window; these replay scenarios of
// the window and read the sheet back from the JSON document.
#include <functional>
#include <ostream>

#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// A name missing from the document gives an empty string rather than an error, because Qt turns an
// undefined JSON value into one. A misspelt name therefore shows up only where the expected text
// is not empty.
QString field(const QJsonObject& j, const char* name) { return j["fields"][name].toString(); }
// Text that is not a whole number, the empty text included, counts as 0.
int number(const QJsonObject& j, const char* name) { return field(j, name).toInt(); }

// One row of the tables below. The arguments are given in the order the events are to happen, and
// check sees only the sheet after the last of them, so an intermediate state needs a row of its
// own.
struct Scenario {
    const char* what;
    QStringList arguments;
    std::function<void(const QJsonObject&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Scenario. Without it a failing row would be printed as raw bytes instead of its description.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.what; }

class Actions : public ::testing::TestWithParam<Scenario> {};

// Runs once for each row of each table instantiated below. Every run makes its own SheetFolder,
// passes the row's arguments through it and hands the resulting JSON document to the row's check.
TEST_P(Actions, LeaveTheSheetAsTheWindowWould) {
    SheetFolder folder;
    const QJsonObject j = folder.json(GetParam().arguments);
    GetParam().check(j);
}

// Fields can be named by their own name or by their control, such as Edit5 for BaseStr. Most point
// counts here follow from two points a unit: Edit30=99 with Edit17=3 gives 2 x 99 + 2 x 3 = 204.
const Scenario kEditing[] = {
    {"typing a level",
     {"--type", "Level=100"},
     [](const QJsonObject& j) {
         // One more than 2 x 100, whereas the lower levels in this table give exactly two points
         // each.
         EXPECT_EQ(field(j, "BonusPointsLeft"), "201");
         EXPECT_EQ(field(j, "Level"), "100");
     }},
    {"typing into the control",
     {"--type", "Edit30=99", "--type", "Edit17=3"},
     [](const QJsonObject& j) { EXPECT_EQ(field(j, "BonusPointsLeft"), "204"); }},
    {"typed text is kept as typed",
     {"--type", "Level= 12abc"},
     [](const QJsonObject& j) {
         EXPECT_EQ(field(j, "Level"), " 12abc");
         // The number is read past the leading blank and up to the first letter: 12, so 2 x 12 =
         // 24 points. The text itself is not tidied.
         EXPECT_EQ(field(j, "BonusPointsLeft"), "24");
     }},
    {"an empty level",
     {"--type", "Level="},
     [](const QJsonObject& j) {
         EXPECT_EQ(field(j, "Level"), "");
         // An empty level counts as 0 and not as the starting level 1, which would give 2 points.
         EXPECT_EQ(field(j, "BonusPointsLeft"), "0");
     }},
    {"texts travel as Latin-1 and come back whole",
     {"--type", QString::fromUtf8("Level=7 \xc3\xa9t\xc3\xa9 \"q\" \\ \t."), "--type",
      QString::fromUtf8("PowerPellets=\xe6\x97\xa5")},
     [](const QJsonObject& j) {
         EXPECT_EQ(field(j, "Level"), QString::fromUtf8("7 \xc3\xa9t\xc3\xa9 \"q\" \\ \t."));
         EXPECT_EQ(field(j, "PowerPellets"), "?") << "no Latin-1 character for it, as in the window";
         // Level is read as 7, giving 14 points, and the question mark in PowerPellets adds
         // nothing.
         EXPECT_EQ(field(j, "BonusPointsLeft"), "14");
     }},
    {"plus with points left",
     {"--click", "Button1", "--click", "Button7"},
     [](const QJsonObject& j) {
         EXPECT_EQ(field(j, "AllocStr"), "1");
         EXPECT_EQ(field(j, "AllocPow"), "1");
         // The starting sheet has 2 points and each plus takes one.
         EXPECT_EQ(field(j, "BonusPointsLeft"), "0");
         EXPECT_EQ(j["allocatedTotal"], 2);
     }},
    {"plus with none left",
     {"--click", "Button3", "--click", "Button3", "--click", "Button3"},
     [](const QJsonObject& j) {
         // The third click finds no point left and changes nothing.
         EXPECT_EQ(field(j, "AllocSpr"), "2");
         EXPECT_EQ(field(j, "BonusPointsLeft"), "0");
     }},
    {"plus on a negative count",
     {"--type", "AllocDex=3", "--click", "Button5"},
     [](const QJsonObject& j) {
         // Typing 3 overspends the 2 points and leaves -1, yet plus still works and brings the
         // count to -2. Only a count of exactly zero stops it, so a test for "greater than zero"
         // would break this row.
         EXPECT_EQ(field(j, "AllocDex"), "4");
         EXPECT_EQ(field(j, "BonusPointsLeft"), "-2");
         EXPECT_EQ(j["bonusPointsRed"], true);
     }},
    {"minus stops at zero",
     {"--click", "Button2", "--click", "Button1", "--click", "Button2", "--click", "Button2"},
     [](const QJsonObject& j) { EXPECT_EQ(field(j, "AllocStr"), "0"); }},
    {"leaving a base field",
     {"--type", "BaseStr=100"},
     [](const QJsonObject& j) {
         // The allocation is raised until the base reaches what was typed, and the base is then
         // rewritten to what those points give. The figures fit 8 a point from the starting 10: 11
         // points give 98, too few for 100, and 12 give 106. The 2 free points do not cap it.
         EXPECT_EQ(field(j, "AllocStr"), "12");
         EXPECT_EQ(field(j, "BaseStr"), "106");
     }},
    {"a base the allocation already reaches stays as typed",
     {"--type", "Edit5=100", "--type", "Edit5=105"},
     [](const QJsonObject& j) {
         EXPECT_EQ(field(j, "AllocStr"), "12");
         // 105 still needs 12 points, so the allocation does not change and the text is not
         // rewritten to 106 this time.
         EXPECT_EQ(field(j, "BaseStr"), "105");
     }},
    {"Sadad's power",
     {"--type", "Character=Sadad", "--type", "BasePow=40"},
     [](const QJsonObject& j) {
         // The gain per point differs here: the figures fit 13 a point from 10, so 2 points give
         // 36, short of 40, and 3 give 49.
         EXPECT_EQ(field(j, "AllocPow"), "3");
         EXPECT_EQ(field(j, "BasePow"), "49");
     }},
    {"reset",
     {"--type", "AllocStr=3", "--type", "AllocDex=5", "--click", "Image2"},
     [](const QJsonObject& j) {
         for (const char* f : {"AllocStr", "AllocSpr", "AllocDex", "AllocPow"})
             EXPECT_EQ(field(j, f), "0");
         // 3 + 5 had overspent the 2 points, so reset has to bring back the full number and not
         // just clear the fields.
         EXPECT_EQ(field(j, "BonusPointsLeft"), "2");
     }},
    {"the necklace fields take no typing",
     {"--type", "NecklaceStr=55", "--type", "Edit12=7"},
     [](const QJsonObject& j) {
         EXPECT_EQ(field(j, "NecklaceStr"), "0");
         EXPECT_EQ(field(j, "NecklacePow"), "0");
     }},
    {"an output field takes typing until the next pass",
     {"--type", "Attack=abc"},
     [](const QJsonObject& j) { EXPECT_EQ(field(j, "Attack"), "abc"); }},
    {"an output field is rewritten by the next pass",
     {"--type", "Attack=abc", "--recalc"},
     [](const QJsonObject& j) { EXPECT_NE(field(j, "Attack"), "abc"); }},
    {"a character typed in lower case",
     {"--type", "ComboBox1=kitara"},
     [](const QJsonObject& j) {
         // The name is matched without regard to case, but the field keeps the typed spelling.
         EXPECT_EQ(j["characterId"], 5);
         EXPECT_EQ(j["weaponType"], 1);
         EXPECT_EQ(field(j, "Character"), "kitara");
     }},
    {"a name that matches none",
     {"--type", "Character=Phil"},
     [](const QJsonObject& j) {
         // The id drops to 0 instead of keeping the previous character's. The weapon type alone
         // would not show this, as Philar's is 0 too.
         EXPECT_EQ(j["characterId"], 0);
         EXPECT_EQ(j["weaponType"], 0);
     }},
    {"ring choices",
     {"--click", "RadioButton2", "--click", "RadioButton7", "--click", "RadioButton9"},
     [](const QJsonObject& j) {
         // Each ring has four buttons in a row: 2 is the second of ring 1, 7 the third of ring 2
         // and 9 the first of ring 3. The extra parentheses keep the macro from splitting the list
         // at its commas.
         EXPECT_EQ(j["ringStats"].toArray(), (QJsonArray{2, 3, 1}));
     }},
    {"a ring button of a disabled panel takes no click",
     {"--type", "Level=600", "--menu", "PopupRing1=2", "--click", "RadioButton3"},
     [](const QJsonObject& j) {
         EXPECT_EQ(j["ringPanelsEnabled"].toArray(), (QJsonArray{false, true, true}));
         // RadioButton3 belongs to the first ring, so a click that got through would make the
         // first entry 3.
         EXPECT_EQ(j["ringStats"].toArray(), (QJsonArray{1, 4, 4}));
     }},
    {"boosters toggle",
     {"--click", "CheckBox1", "--click", "CheckBox1", "--click", "CheckBox2", "--click", "CheckBox4"},
     [](const QJsonObject& j) {
         // CheckBox1 is clicked twice and ends where it began.
         EXPECT_EQ(j["boosters"].toArray(), (QJsonArray{false, true, false, true}));
     }},
    {"Mora adds the allocation",
     {"--click", "Button1", "--click", "CheckBox1"},
     [](const QJsonObject& j) {
         // The 1 is the point allocated by Button1. An item without a Str value adds 0.
         EXPECT_EQ(number(j, "TotalStr"), number(j, "BaseStr") + 1 + j["items"]["Armor"]["Str"].toInt() +
                                              j["items"]["Pants"]["Str"].toInt() +
                                              j["items"]["Helm"]["Str"].toInt());
     }},
};
// The prefix becomes part of the test names and must differ between the instantiations of this
// suite.
INSTANTIATE_TEST_SUITE_P(Editing, Actions, ::testing::ValuesIn(kEditing));

// The number after the equals sign is the item's tag, which goes into the sheet unchanged.
const Scenario kMenus[] = {
    {"option menus store the tag",
     {"--menu", "PopupRing1=2", "--menu", "PopupHelm=4", "--menu", "PopupNecks=3"},
     [](const QJsonObject& j) {
         EXPECT_EQ(j["options"]["Ring1"], 2);
         EXPECT_EQ(j["options"]["Helm"], 4);
         EXPECT_EQ(j["options"]["Necklace"], 3);
         EXPECT_EQ(j["options"]["Armor"], 0);
     }},
    {"every menu reaches its own field",
     {"--menu", "PopupRing2=1", "--menu", "PopupRing3=2", "--menu", "PopupPants=3", "--menu", "PopupArmor=4",
      "--menu", "PopupBoots=1", "--menu", "PopupShield=2", "--menu", "PopupGloves=3", "--menu",
      "PopupBelt=4"},
     [](const QJsonObject& j) {
         // Comparing the whole object also catches a menu that writes to another's field: the
         // three options not chosen here must still be 0.
         EXPECT_EQ(j["options"].toObject(), (QJsonObject{{"Armor", 4},
                                                         {"Pants", 3},
                                                         {"Boots", 1},
                                                         {"Helm", 0},
                                                         {"Necklace", 0},
                                                         {"Belt", 4},
                                                         {"Gloves", 3},
                                                         {"Ring1", 0},
                                                         {"Ring2", 1},
                                                         {"Ring3", 2},
                                                         {"Shield", 2}}));
     }},
    {"any whole number that a sheet keeps is a tag",
     {"--menu", "PopupWeapon=-7", "--menu", "PopupBelt=127", "--menu", "PopupHelm=-128"},
     [](const QJsonObject& j) {
         EXPECT_EQ(j["weaponOption"], -7);
         // 127 and -128 are the ends of a signed byte, and both must come back without wrapping.
         EXPECT_EQ(j["options"]["Belt"], 127);
         EXPECT_EQ(j["options"]["Helm"], -128);
     }},
    {"the weapon menu picks a variant",
     {"--type", "Character=Destino", "--type", "Level=40", "--menu", "PopupWeapon=2"},
     [](const QJsonObject& j) {
         EXPECT_EQ(j["weaponOption"], 2);
         // Destino has two swords at level 40, so tag 2 has a variant to select. The name below
         // shows that a weapon was really found.
         EXPECT_EQ(j["weaponVariantCount"], 2);
         EXPECT_FALSE(j["items"]["Weapon"]["Name"].toString().isEmpty());
     }},
    {"a character change keeps the options",
     {"--menu", "PopupHelm=2", "--type", "Character=Canon"},
     [](const QJsonObject& j) { EXPECT_EQ(j["options"]["Helm"], 2); }},
};
INSTANTIATE_TEST_SUITE_P(Menus, Actions, ::testing::ValuesIn(kMenus));

// Each left click toggles what it hits, and the edges of a rectangle belong to it. For the gloves,
// two neighbouring points are clicked: had both hit, the gloves would be on again, so exactly one
// of x 219 and 220 lies inside.
const Scenario kDoll[] = {
    {"the helm's top-left corner",
     {"--doll", "104,11"},
     [](const QJsonObject& j) { EXPECT_EQ(j["worn"]["Helm"], false); }},
    {"the helm's bottom-right corner",
     {"--doll", "136,43"},
     [](const QJsonObject& j) { EXPECT_EQ(j["worn"]["Helm"], false); }},
    {"left of the helm",
     {"--doll", "103,11"},
     [](const QJsonObject& j) {
         // Looks at every position, since a click beside the helm must not take off a neighbour
         // either.
         for (const QJsonValue v : j["worn"].toObject())
             EXPECT_EQ(v, true);
     }},
    {"above the helm",
     {"--doll", "104,10"},
     [](const QJsonObject& j) { EXPECT_EQ(j["worn"]["Helm"], true); }},
    {"the narrow gloves",
     {"--doll", "219,199", "--doll", "220,199"},
     [](const QJsonObject& j) { EXPECT_EQ(j["worn"]["Gloves"], false); }},
    {"twice puts it back",
     {"--doll", "120,130", "--doll", "120,130"},
     [](const QJsonObject& j) { EXPECT_EQ(j["worn"]["Armor"], true); }},
    {"a position taken off empties its record",
     {"--doll", "120,130"},
     [](const QJsonObject& j) {
         EXPECT_EQ(j["worn"]["Armor"], false);
         EXPECT_EQ(j["items"]["Armor"]["Name"], "");
         EXPECT_EQ(j["items"]["Armor"]["Defence"], 0);
     }},
    {"a right click does nothing",
     {"--doll-right", "120,20"},
     [](const QJsonObject& j) { EXPECT_EQ(j["worn"]["Helm"], true); }},
    {"rings",
     {"--doll", "56,36", "--doll", "66,108", "--doll", "14,148"},
     [](const QJsonObject& j) {
         EXPECT_EQ(j["worn"]["Ring1"], false);
         EXPECT_EQ(j["worn"]["Ring2"], false);
         EXPECT_EQ(j["worn"]["Ring3"], false);
     }},
    {"Philar's weapon cell takes no click",
     {"--doll", "54,167"},
     [](const QJsonObject& j) {
         // The same point steps the weapon in WeaponCycle below. For Philar it neither changes the
         // type nor takes the weapon off.
         EXPECT_EQ(j["worn"]["Weapon"], true);
         EXPECT_EQ(j["weaponType"], 0);
     }},
};
INSTANTIATE_TEST_SUITE_P(Doll, Actions, ::testing::ValuesIn(kDoll));

// Kitara steps sword, gun, wand, off and back to sword; Jarexx spear, off, spear.
TEST(WeaponCycle, StepsThroughTheCharactersTypes) {
    // The type and the worn state expected after that many clicks, counted from the character's
    // first weapon.
    struct Step {
        const char* who;
        int clicks;
        int type;
        bool worn;
    };
    // Taking the weapon off keeps the last type: Kitara's third click leaves 5 unworn, and the
    // fourth wears 1 again. With a single type, as for Jarexx, the first click already takes it
    // off.
    const Step steps[] = {{"Kitara", 0, 1, true},   {"Kitara", 1, 3, true},  {"Kitara", 2, 5, true},
                          {"Kitara", 3, 5, false},  {"Kitara", 4, 1, true},  {"Destino", 2, 3, true},
                          {"Destino", 3, 3, false}, {"Jarexx", 1, 4, false}, {"Jarexx", 2, 4, true},
                          {"Canon", 1, 6, true},    {"Lavita", 1, 5, true}};
    SheetFolder folder;
    for (const Step& s : steps) {
        // The character has to come before the clicks, because the starting Philar's weapon cell
        // ignores them.
        QStringList args{"--type", QString("Character=") + s.who};
        // Alternating the corners means that a miss at either one leaves the cycle a step behind
        // and fails the row.
        for (int i = 0; i < s.clicks; ++i)
            args << "--doll" << (i % 2 ? "86,197" : "54,167"); // both corners of the rectangle
        const QJsonObject j = folder.json(args);
        EXPECT_EQ(j["weaponType"], s.type) << s.who << " after " << s.clicks;
        EXPECT_EQ(j["worn"]["Weapon"], s.worn) << s.who << " after " << s.clicks;
    }
}

} // namespace
} // namespace vsc::test
