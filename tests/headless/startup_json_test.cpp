// SPDX-License-Identifier: GPL-3.0-or-later
// The document vanthir-sheet prints for the sheet as the window shows it at start.
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// Runs the program once with --json as the sole argument, then checks the printed document from
// two sides: the raw bytes for the order of its keys, and the parsed object for its values. The
// run happens before the first test and its result is shared through a static pointer, so the
// tests may come in any order but must not change it. Key order has to be read from the raw bytes,
// because QJsonObject sorts its keys and loses the order they were printed in.
class StartupJson : public ::testing::Test {
protected:
    // The folder is gone when this function returns, so tests may use the exit code and the
    // captured output, but no file from the run.
    static void SetUpTestSuite() {
        SheetFolder folder;
        result = new SheetResult(folder.run({"--json"}));
    }
    static void TearDownTestSuite() { delete result; }
    // A pointer, so that the program runs when the suite starts and not during static
    // initialisation.
    static SheetResult* result;
};
SheetResult* StartupJson::result = nullptr;

TEST_F(StartupJson, RunsCleanly) {
    EXPECT_EQ(result->exitCode, 0);
    EXPECT_TRUE(result->err.isEmpty()) << result->err.toStdString();
}

TEST_F(StartupJson, EveryKeyIsPresentInItsOrder) {
    const QByteArray& raw = result->out;
    const QStringList attrs{"Str", "Spr", "Dex", "Pow"};
    QStringList fields{"Character", "Level", "PowerPellets", "BonusPointsLeft"};
    // The group goes outside and the attribute inside: AllocStr, AllocSpr, AllocDex, AllocPow,
    // then BaseStr and so on, 16 names in all.
    for (const char* group : {"Alloc", "Base", "Necklace", "Total"})
        for (const QString& a : attrs)
            fields << group + a;
    fields << "Attack"
           << "Defence"
           << "HP"
           << "MP"
           << "Weight"
           << "MagicAttack";
    // These three lists look alike but are not interchangeable. Here Shield stands between Ring1
    // and Ring2 and Weapon comes last, 12 keys; options puts Shield last and has no Weapon, 11
    // keys; slotNames has a single Ring for the three rings, 10 keys.
    const QStringList worn{"Armor",  "Pants", "Boots",  "Helm",  "Necklace", "Belt",
                           "Gloves", "Ring1", "Shield", "Ring2", "Ring3",    "Weapon"};
    const QStringList options{"Armor",  "Pants", "Boots", "Helm",  "Necklace", "Belt",
                              "Gloves", "Ring1", "Ring2", "Ring3", "Shield"};
    const QStringList slotNames{"Armor", "Pants",  "Boots", "Helm",   "Necklace",
                                "Belt",  "Gloves", "Ring",  "Shield", "Weapon"};
    const QStringList record{"Name", "Weight", "Defence", "Str",        "Spr",
                             "Dex",  "Pow",    "Attack",  "MagicAttack"};

    // Whole lists are compared, so a key added, dropped or moved fails. The empty path asks for
    // the keys of the document itself.
    EXPECT_EQ(
        orderedKeys(raw, {}),
        (QStringList{"fields",      "ringStats",  "boosters",       "bonusPointsRed", "ringPanelsEnabled",
                     "characterId", "weaponType", "allocatedTotal", "weaponOption",   "weaponVariantCount",
                     "worn",        "options",    "items",          "paperDoll",      "hint",
                     "weaponMenu",  "chart",      "errors",         "code",           "comparison"}));
    EXPECT_EQ(orderedKeys(raw, {"fields"}), fields);
    EXPECT_EQ(orderedKeys(raw, {"worn"}), worn);
    EXPECT_EQ(orderedKeys(raw, {"options"}), options);
    EXPECT_EQ(orderedKeys(raw, {"items"}), slotNames);
    for (const QString& s : slotNames)
        EXPECT_EQ(orderedKeys(raw, {"items", s}), record) << s.toStdString();
    EXPECT_EQ(orderedKeys(raw, {"hint"}), (QStringList{"showHint", "text", "handCursor", "menu", "panels"}));
    EXPECT_EQ(orderedKeys(raw, {"chart"}),
              (QStringList{"captions", "visible", "checked", "damage", "bars", "status"}));
}

TEST_F(StartupJson, HoldsTheStartingSheet) {
    const QJsonObject j = result->json();
    const QJsonObject f = j["fields"].toObject();
    // 4 leading fields, 16 attribute fields and 6 closing ones.
    EXPECT_EQ(f.size(), 26);
    EXPECT_EQ(f["Character"], "Philar");
    EXPECT_EQ(f["Level"], "1");
    EXPECT_EQ(f["PowerPellets"], "0");
    EXPECT_EQ(f["BonusPointsLeft"], "2");
    for (const char* name : {"AllocStr", "AllocSpr", "AllocDex", "AllocPow"})
        EXPECT_EQ(f[name], "0") << name;
    for (const char* name : {"BaseStr", "BaseSpr", "BaseDex", "BasePow"})
        EXPECT_EQ(f[name], "10") << name;
    // Numbers in the fields are text too: Level is "1", and a JSON number 1 would not compare
    // equal to it.
    for (auto it = f.begin(); it != f.end(); ++it)
        EXPECT_TRUE(it.value().isString()) << it.key().toStdString();

    EXPECT_EQ(j["ringStats"].toArray(), (QJsonArray{1, 4, 4}));
    EXPECT_EQ(j["boosters"].toArray(), (QJsonArray{false, false, false, false}));
    EXPECT_EQ(j["bonusPointsRed"], false);
    EXPECT_EQ(j["ringPanelsEnabled"].toArray(), (QJsonArray{true, true, true}));
    EXPECT_EQ(j["characterId"], 8);
    EXPECT_EQ(j["weaponType"], 0);
    EXPECT_EQ(j["allocatedTotal"], 0);
    EXPECT_EQ(j["weaponOption"], 1);
    EXPECT_EQ(j["weaponVariantCount"], 1);
    // This loop and the next would pass on an empty object; the key lists in
    // EveryKeyIsPresentInItsOrder rule that out.
    for (const QJsonValue v : j["worn"].toObject())
        EXPECT_EQ(v, true);
    for (const QJsonValue v : j["options"].toObject())
        EXPECT_EQ(v, 0);
    EXPECT_EQ(j["items"]["Weapon"]["Name"], "");

    const QJsonArray doll = j["paperDoll"].toArray();
    // Stops here when the list is empty, as the loop below would then check nothing.
    ASSERT_FALSE(doll.isEmpty());
    EXPECT_EQ(doll[0].toObject(), (QJsonObject{{"file", "statcalc.bmp"}, {"x", 0}, {"y", 0}}));
    for (const QJsonValue d : doll)
        EXPECT_TRUE(d["x"].isDouble() && d["y"].isDouble());

    // The whole object is compared, so menu has to be there as null and not left out.
    EXPECT_EQ(j["hint"].toObject(), (QJsonObject{{"showHint", true},
                                                 {"text", ""},
                                                 {"handCursor", false},
                                                 {"menu", QJsonValue::Null},
                                                 {"panels", QJsonArray{"", "", "", "", "", "", ""}}}));
    EXPECT_EQ(j["weaponMenu"].toArray(), (QJsonArray{QJsonObject{{"tag", 1}, {"caption", "Normal"}}}));

    const QJsonObject chart = j["chart"].toObject();
    EXPECT_EQ(chart["captions"].toArray(), (QJsonArray{"SS", "PP", "Wraith", "Hit"}));
    EXPECT_EQ(chart["visible"].toArray(), (QJsonArray{true, true, true, true}));
    EXPECT_EQ(chart["checked"], 13);
    EXPECT_EQ(chart["damage"], 0);
    EXPECT_EQ(chart["status"], "");
    const QJsonArray bars = chart["bars"].toArray();
    // Stops on a wrong count, because index 49 below is meant to be the last of 50 bars.
    ASSERT_EQ(bars.size(), 50);
    EXPECT_EQ(bars[0].toObject(),
              (QJsonObject{{"monster", "Ganster"}, {"max", 800}, {"position", 0}, {"hint", ""}}));
    EXPECT_EQ(bars[49]["monster"], "Wyvern");
    EXPECT_EQ(bars[49]["max"], 818000);
    EXPECT_EQ(j["errors"].toArray(), QJsonArray());
}

} // namespace
} // namespace vsc::test
