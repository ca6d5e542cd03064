// SPDX-License-Identifier: GPL-3.0-or-later
// The levelling route from the command line: the bytes of a small route worked out by hand, as
// CSV and as JSON, its errors and the arguments it refuses.
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// Philar with every position taken off (each total its base: Strength 8, Spirit 20, Dex 10 and
// Power 10 a point over 10), his sheet at level 3 holding Str 1, Spr 3, Pow 2: all six points.
QStringList bareLevel3() {
    QStringList a;
    // Each pair becomes a --doll of its own. With the clothes off, level 1 has Defence 100 and
    // Weight 0 instead of 115 and 3, so the expected figures follow from the placed points alone.
    for (const char* xy : {"120,20", "120,80", "120,130", "120,190", "120,270", "200,180", "30,180",
                           "160,180", "70,50", "50,90", "30,130"})
        a << "--doll" << xy;
    return a;
}
QStringList bareBuild() {
    // 1 + 3 + 2 points use up the 2 * 3 that level 3 gives, so a route to this build must end with
    // no points left. Tests that pin a reference add these arguments after --pin, so that they
    // change the sheet and not the reference.
    return {"--type", "Level=3", "--type", "AllocStr=1", "--type", "AllocSpr=3", "--type", "AllocPow=2"};
}

// From level 1 with nothing placed. Level 2 (4 points): the most Power the sheet's build allows
// is 2 points (TotalPow 30), then the most Spirit with what is left, 2 points (TotalSpr 50); HP
// and MP are 50 + (T-10)^2/150 + (T-10)/15: 53 for 30, 62 for 50, 78 for 70.
TEST(RouteOutput, CsvOfARouteWorkedOutByHand) {
    SheetFolder folder;
    const SheetResult r =
        folder.run(bareLevel3() + bareBuild() + QStringList{"--route", "max TotalPow then max TotalSpr"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QByteArray());
    // Level 1 is the start as it stands, its 2 points still unplaced. At level 3 the sheet's own
    // build is reached: TotalStr 10 + 8 = 18 and TotalSpr 10 + 3 * 20 = 70. The divisions drop
    // their remainders: for a total of 70, 3600/150 = 24 and 60/15 = 4, so MP is 50 + 24 + 4 = 78.
    // The last two columns are the objectives' values in the order given, which is why TotalPow
    // and TotalSpr appear twice.
    EXPECT_EQ(
        r.out,
        "Level,AllocStr,AllocSpr,AllocDex,AllocPow,Ring1Stat,Ring2Stat,Ring3Stat,BonusPointsLeft,TotalStr,"
        "TotalSpr,TotalDex,TotalPow,Attack,Defence,HP,MP,Weight,MagicAttack,Settled,Armor,Pants,Boots,Helm,"
        "Necklace,Belt,Gloves,Ring1,Ring2,Ring3,Shield,Weapon,TotalPow,TotalSpr\n"
        "1,0,0,0,0,1,4,4,2,10,10,10,10,100,100,50,50,0,100,true,,,,,,,,,,,,,10,10\n"
        "2,0,2,0,2,1,4,4,0,10,50,10,30,100,300,53,62,0,500,true,,,,,,,,,,,,,30,50\n"
        "3,1,3,0,2,1,4,4,0,18,70,10,30,180,300,53,78,0,700,true,,,,,,,,,,,,,30,70\n");
}

QJsonObject noItems() {
    // An empty position is a key with an empty text, not a missing key; the comparison of whole
    // objects tells the two apart. The gear check also takes its list of positions from these
    // keys.
    QJsonObject items;
    for (const char* p : {"Armor", "Pants", "Boots", "Helm", "Necklace", "Belt", "Gloves", "Ring1", "Ring2",
                          "Ring3", "Shield", "Weapon"})
        items[p] = "";
    return items;
}

QJsonObject level(int l, QJsonArray alloc, QJsonArray values, QJsonArray figures) {
    // The rings are the same at every level of this route, so they are fixed here; `values` holds
    // one number per objective, in the objectives' order.
    QJsonObject o{{"Level", l}, {"alloc", alloc}, {"rings", QJsonArray{1, 4, 4}}, {"values", values}};
    // The figures are matched to these names by place alone, so each caller must pass eleven
    // numbers in exactly this order.
    const char* names[] = {"BonusPointsLeft", "TotalStr", "TotalSpr", "TotalDex", "TotalPow",   "Attack",
                           "Defence",         "HP",       "MP",       "Weight",   "MagicAttack"};
    for (int i = 0; i < 11; ++i)
        o[names[i]] = figures[i];
    o["settled"] = true;
    o["items"] = noItems();
    return o;
}

TEST(RouteOutput, JsonOfTheSameRoute) {
    SheetFolder folder;
    const SheetResult r = folder.run(bareLevel3() + bareBuild() +
                                     QStringList{"--route", "max TotalPow then max TotalSpr", "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Key order has to be read from the raw bytes, because QJsonObject forgets it. The empty path
    // means the outermost object.
    EXPECT_EQ(orderedKeys(r.out, {}), (QStringList{"from", "levels", "gear", "steps"}));
    const QJsonObject j = r.json();
    EXPECT_EQ(j["from"].toObject(), (QJsonObject{{"Level", 1}, {"alloc", QJsonArray{0, 0, 0, 0}}}));
    // The arguments are alloc, objective values and figures. At level 2, alloc {0, 2, 0, 2} gives
    // TotalPow 30 and TotalSpr 50, hence values {30, 50}.
    const QJsonArray levels{
        level(1, {0, 0, 0, 0}, {10, 10}, {2, 10, 10, 10, 10, 100, 100, 50, 50, 0, 100}),
        level(2, {0, 2, 0, 2}, {30, 50}, {0, 10, 50, 10, 30, 100, 300, 53, 62, 0, 500}),
        level(3, {1, 3, 0, 2}, {30, 70}, {0, 18, 70, 10, 30, 180, 300, 53, 78, 0, 700}),
    };
    EXPECT_EQ(j["levels"].toArray(), levels);
    const QByteArray raw = r.out;
    // The only earlier \"Level\" keys are those of \"from\" and of the first level, both 1, so
    // this finds the start of the second level's object. The searches below begin there, or they
    // would find the first level's keys.
    const int second = raw.indexOf("\"Level\": 2");
    ASSERT_GT(second, 0);
    // Each level's own keys come after Level, the progression's after them.
    EXPECT_LT(raw.indexOf("\"alloc\"", second), raw.indexOf("\"rings\"", second));
    EXPECT_LT(raw.indexOf("\"rings\"", second), raw.indexOf("\"values\"", second));
    EXPECT_LT(raw.indexOf("\"values\"", second), raw.indexOf("\"BonusPointsLeft\"", second));
    // Nothing is worn at any level, and that too is a run: each position has one, from 1 to 3,
    // with an empty item.
    QJsonObject gear;
    for (const QString& p : noItems().keys())
        gear[p] = QJsonArray{QJsonObject{{"from", 1}, {"to", 3}, {"item", ""}}};
    EXPECT_EQ(j["gear"].toObject(), gear);
    // The positions must be written in the order of the CSV columns, not the alphabetical order a
    // QJsonObject would give.
    EXPECT_EQ(orderedKeys(r.out, {"gear"}),
              (QStringList{"Armor", "Pants", "Boots", "Helm", "Necklace", "Belt", "Gloves", "Ring1", "Ring2",
                           "Ring3", "Shield", "Weapon"}));
    // Level 2 gains Spirit and Power, level 3 Strength and Spirit: two steps.
    EXPECT_EQ(j["steps"].toArray(),
              (QJsonArray{QJsonObject{{"from", 2}, {"to", 2}, {"gain", QJsonArray{0, 2, 0, 2}}},
                          QJsonObject{{"from", 3}, {"to", 3}, {"gain", QJsonArray{1, 1, 0, 0}}}}));
}

// From the pinned reference: level 2 with one point in Spirit, straight to the sheet at level 3.
TEST(RouteOutput, StartsAtThePinnedReference) {
    SheetFolder folder;
    // The arguments work in sequence: --pin keeps the sheet as typed so far, and the build added
    // after it then types over Level and AllocSpr for the route's end.
    const QStringList pinned{"--type", "Level=2", "--type", "AllocSpr=1", "--pin"};
    const SheetResult r =
        folder.run(bareLevel3() + pinned + bareBuild() + QStringList{"--route", "max HP", "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject j = r.json();
    EXPECT_EQ(j["from"].toObject(), (QJsonObject{{"Level", 2}, {"alloc", QJsonArray{0, 1, 0, 0}}}));
    const QJsonArray levels = j["levels"].toArray();
    // The start counts as a level of the route, so going from 2 to 3 gives two entries.
    ASSERT_EQ(levels.size(), 2);
    EXPECT_EQ(levels[0].toObject()["alloc"], (QJsonArray{0, 1, 0, 0}));
    // The start is kept as pinned even though it has points to spare: with none in Power TotalPow
    // is 10 and HP 50. At level 3 two points make TotalPow 30, and HP 50 + 2 + 1 = 53.
    EXPECT_EQ(levels[0].toObject()["values"], (QJsonArray{50}));
    EXPECT_EQ(levels[1].toObject()["values"], (QJsonArray{53}));
    // A step's gain is the difference from the level before: {1, 3, 0, 2} less {0, 1, 0, 0} is {1,
    // 2, 0, 2}. That is five points for one level, since the start had placed only 1 of its 4.
    EXPECT_EQ(j["steps"].toArray(),
              (QJsonArray{QJsonObject{{"from", 3}, {"to", 3}, {"gain", QJsonArray{1, 2, 0, 2}}}}));
}

TEST(RouteOutput, ARouteThatCannotBeMadePrintsOnlyItsError) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Each sheet is meant to break one rule. Level 4, for example, gives 8 points and the sheet
    // places 9; in the fourth case the reference has 3 points in Power and the sheet only 2.
    const std::vector<Case> cases{
        {{"--type", "Character=Kitara", "--pin", "--type", "Character=Vuduz"},
         "The reference is another character"},
        {{"--type", "AllocDex=-2"}, "An allocation is below 0"},
        {{"--type", "Level=9", "--pin", "--type", "Level=8"}, "The route's start is above the sheet's level"},
        {{"--type", "Level=9", "--type", "AllocPow=3", "--pin", "--type", "Level=12", "--type", "AllocPow=2"},
         "The reference has points the sheet does not"},
        {{"--type", "Level=4", "--type", "AllocStr=9"}, "More points are placed than the level gives"},
        {{"--type", "Level=600", "--type", "PowerPellets=4400"}, "Too many bonus points to plan"},
    };
    SheetFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The error is the same plain line on standard error in both formats, with no JSON
        // document around it.
        for (const char* json : {"", "--json"}) {
            QStringList arguments = c.arguments + QStringList{"--route", "max HP"};
            // The empty text stands for CSV and must not be passed on, as it would reach the
            // program as an empty argument.
            if (*json)
                arguments << json;
            const SheetResult r = folder.run(arguments);
            // Exit code 1 is for a well-formed request that has no route; arguments refused
            // outright give 2, as the next test expects.
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, QByteArray());
            EXPECT_EQ(r.errLines(), QStringList{c.message});
        }
    }
}

TEST(RouteOutput, ArgumentsItRefuses) {
    struct Case {
        QStringList arguments;
        const char* named; // a word the message must hold
    };
    // The clash with --levels is tried in both orders, so the refusal cannot depend on which
    // option comes first. A forbidden objective or constraint is also tried beside a valid one,
    // and the last case leaves --route without its value.
    const std::vector<Case> cases{
        {{"--route", "max HP, HP>=500"}, "constraints"},
        {{"--route", "max HP, keep"}, "constraints"},
        {{"--route", "max HP then max MP, kill Yeti with GW"}, "constraints"},
        {{"--route", "min Level"}, "min Level"},
        {{"--route", "min Level then max HP"}, "min Level"},
        {{"--route", "max Happiness"}, "'Happiness'"},
        {{"--route", "max HP", "--levels", "1-5"}, "--levels"},
        {{"--levels", "1-5", "--route", "max HP"}, "--levels"},
        {{"--route", "max HP", "--progression"}, "--progression"},
        {{"--code", "--route", "max HP"}, "--code"},
        {{"--route", "max HP", "--route", "max MP"}, "twice"},
        {{"--route"}, "--route OBJECTIVES"},
    };
    SheetFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const SheetResult r = folder.run(c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, QByteArray());
        // This has to stop the test on failure, because the next line reads the first element.
        ASSERT_EQ(r.errLines().size(), 1);
        EXPECT_TRUE(r.errLines()[0].contains(c.named)) << r.err.toStdString();
    }
}

} // namespace
} // namespace vsc::test
