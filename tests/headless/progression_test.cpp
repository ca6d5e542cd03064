// SPDX-License-Identifier: GPL-3.0-or-later
// The progression from the command line: CSV by default, JSON with --json, --levels.
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// Runs the built program with --progression and checks what it prints: the CSV columns and rows,
// the JSON levels with their runs of gear, and the --levels ranges it takes or refuses. Each test
// uses its own scratch folder and starts the program anew for each run, so no sheet carries over.
// Exit code 2 with nothing on standard output marks refused arguments.
TEST(ProgressionOutput, CsvHasItsHeaderAndALinePerLevel) {
    SheetFolder folder;
    const SheetResult r = folder.run({"--progression", "--levels", "1-3"});
    EXPECT_EQ(r.exitCode, 0);
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 5); // header, three levels, the empty rest after the last line feed
    EXPECT_EQ(lines[0],
              "Level,BonusPointsLeft,TotalStr,TotalSpr,TotalDex,TotalPow,Attack,Defence,HP,MP,Weight,"
              "MagicAttack,Settled,Armor,Pants,Boots,Helm,Necklace,Belt,Gloves,Ring1,Ring2,Ring3,"
              "Shield,Weapon");
    // Philar at level 1 as the window opens: a shirt, trousers and a cap.
    EXPECT_EQ(lines[1], "1,2,10,10,10,10,100,115,50,50,3,100,true,TShirt,Leather Pants,,Sports Cap,,,,,,,,");
    // Two points a level with none placed: 3 * 2 = 6 left at level 3.
    EXPECT_TRUE(lines[3].startsWith("3,6,"));
    EXPECT_EQ(lines[4], "");
}

TEST(ProgressionOutput, JsonHasTheLevelsAndTheRunsOfGear) {
    SheetFolder folder;
    const SheetResult r = folder.run({"--progression", "--json", "--levels", "8-11"});
    EXPECT_EQ(r.exitCode, 0);
    const QJsonObject j = r.json();
    // QJsonObject sorts its keys, so this proves which keys are there, not the order they were
    // written in.
    EXPECT_EQ(j.keys(), (QStringList{"gear", "levels"}));
    const QJsonArray levels = j["levels"].toArray();
    ASSERT_EQ(levels.size(), 4);
    const QJsonObject first = levels[0].toObject();
    EXPECT_EQ(first["Level"], 8);
    EXPECT_EQ(first["BonusPointsLeft"], 16);
    EXPECT_EQ(first["settled"], true);
    EXPECT_EQ(first["items"].toObject()["Armor"], "TShirt");
    EXPECT_EQ(first["items"].toObject()["Weapon"], "");
    const QJsonArray armor = j["gear"].toObject()["Armor"].toArray();
    // Both ends of a run are inclusive, and runs are cut to the levels asked for: the shirt is
    // already worn at level 1, yet its run starts at 8.
    EXPECT_EQ(armor, (QJsonArray{QJsonObject{{"from", 8}, {"to", 9}, {"item", "TShirt"}},
                                 QJsonObject{{"from", 10}, {"to", 11}, {"item", "Tank Top"}}}));
    EXPECT_EQ(j["gear"].toObject().keys().size(), 12);
}

TEST(ProgressionOutput, TheLevelsMustBeARangeOfAtMostTenThousand) {
    SheetFolder folder;
    for (const char* bad : {"5-4", "1-10001", "abc", "1-", "-", "1-2-3", "2147483647-2147483648", "1 -5"}) {
        const SheetResult r = folder.run({"--progression", "--levels", bad});
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_EQ(r.out, QByteArray()) << bad;
    }
    // In "-5--1" the middle dash separates two negative levels. 1-10000 is exactly the largest
    // range, and the last two are single levels at the ends of a signed 32-bit integer.
    for (const char* good : {"-5--1", "1-10000", "2147483647-2147483647", "-2147483648--2147483648"}) {
        const SheetResult r = folder.run({"--progression", "--levels", good});
        EXPECT_EQ(r.exitCode, 0) << good << r.err.toStdString();
    }
    EXPECT_EQ(folder.run({"--progression", "--code"}).exitCode, 2);
}

} // namespace
} // namespace vsc::test
