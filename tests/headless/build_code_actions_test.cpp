// SPDX-License-Identifier: GPL-3.0-or-later
// Build codes and the comparison from the command line: --code, --paste, --pin, --compare,
// --compare-code, --unpin, and the JSON keys "code" and "comparison".
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// Each test drives the program through a SheetFolder, one run per call, and compares exit code,
// output, error lines and JSON with what the arguments should give. Arguments act in the order
// given: --paste replaces what was typed before it, while a --type after --compare-code changes
// the sheet and not the reference. A sheet saved by one run can be opened by a later run in the
// same folder. The constant is the code of the untouched start-up sheet, so a change to the start
// values or to the code's layout needs a new text here.
const QString kStartUpCode =
    QStringLiteral("VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAA_w9D6rDF");

TEST(BuildCodeActions, CodePrintsTheCodeAloneAndJsonCarriesIt) {
    SheetFolder folder;
    const SheetResult r = folder.run({"--code"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, kStartUpCode.toLatin1() + "\n");
    // A run without arguments carries the same code, so the key does not depend on --code.
    EXPECT_EQ(folder.json({})["code"].toString(), kStartUpCode);
    EXPECT_TRUE(folder.json({})["comparison"].isNull());
}

TEST(BuildCodeActions, APastedCodeGivesTheSheetItCameFrom) {
    SheetFolder folder;
    // One choice of each kind the code has to carry: typed fields, a menu Tag, a booster, a
    // position taken off and a button click.
    const QStringList build{"--type",  "Character=Kitara", "--type", "Level=600", "--menu",  "PopupWeapon=2",
                            "--click", "CheckBox2",        "--doll", "120,20",    "--click", "Button3"};
    const QJsonObject sent = folder.json(build);
    const QString code = sent["code"].toString();
    ASSERT_TRUE(code.startsWith("VTH1:"));
    // Starts from another character, so a paste that left the old fields in place would show.
    const QJsonObject received = folder.json({"--type", "Character=Sadad", "--paste", code});
    EXPECT_EQ(received["code"].toString(), code);
    EXPECT_EQ(received["weaponOption"], 2);
    // CheckBox2 is the second booster, hence index 1.
    EXPECT_EQ(received["boosters"], (QJsonArray{false, true, false, false}));
    EXPECT_EQ(received["worn"].toObject()["Helm"], false);
    EXPECT_EQ(received["fields"], sent["fields"]);
}

TEST(BuildCodeActions, ABadCodeChangesNothingAndSaysSo) {
    SheetFolder folder;
    const QJsonObject before = folder.json({"--type", "Level=50"});
    const SheetResult r = folder.run({"--type", "Level=50", "--paste", "VTH1:nonsense", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errLines(), QStringList{"Not a valid build code"});
    EXPECT_EQ(r.json()["errors"], QJsonArray{"Not a valid build code"});
    // Only the sheet's part is compared, because the error is in one document and not in the
    // other.
    EXPECT_EQ(sheetPart(r.json()), sheetPart(before));
}

TEST(BuildCodeActions, ASheetWithALineFeedHasNoCode) {
    SheetFolder folder;
    // The level is 6, a line feed, then 00. With --code the run fails, since the code is all it
    // was asked for; with --json it succeeds and the key is null.
    const SheetResult code = folder.run({"--type", "Level=6\n00", "--code"});
    EXPECT_EQ(code.exitCode, 1);
    EXPECT_EQ(code.out, QByteArray());
    EXPECT_EQ(code.errLines(), QStringList{"Cannot make a build code of this sheet"});
    const SheetResult json = folder.run({"--type", "Level=6\n00", "--json"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.json()["code"].isNull());
}

// A name of 3,029 letters gives a code of exactly 4,096 characters, the most a reader takes (39
// bytes besides the name, four letters for every three bytes); one letter more, none.
TEST(BuildCodeActions, ASheetWhoseCodeIsTooLongHasNoCode) {
    SheetFolder folder;
    // 3,029 + 39 = 3,068 bytes encode to 4,091 letters without padding, and "VTH1:" makes 4,096.
    // With 3,030 letters it is 4,092 + 5 = 4,097.
    const QString longest = "Character=" + QString(3029, 'a');
    const SheetResult fits = folder.run({"--type", longest, "--code"});
    EXPECT_EQ(fits.exitCode, 0);
    EXPECT_EQ(fits.out.size(), 4097); // the code and its line feed
    EXPECT_TRUE(fits.out.startsWith("VTH1:"));
    for (const QString& name : {QString(3030, 'a'), QString(131000, 'a')}) {
        const SheetResult code = folder.run({"--type", "Character=" + name, "--code"});
        EXPECT_EQ(code.exitCode, 1);
        EXPECT_EQ(code.out, QByteArray());
        EXPECT_EQ(code.errLines(), QStringList{"Cannot make a build code of this sheet"});
        const SheetResult json = folder.run({"--type", "Character=" + name, "--json"});
        EXPECT_EQ(json.exitCode, 0);
        EXPECT_TRUE(json.json()["code"].isNull());
    }
}

TEST(BuildCodeActions, CodeWithJsonIsAUsageError) {
    SheetFolder folder;
    const SheetResult r = folder.run({"--code", "--json"});
    // Exit code 2 means the arguments were refused and nothing was printed; an action that fails
    // while running gives 1.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, QByteArray());
}

TEST(BuildCodeActions, ThePinnedReferenceStaysAsItWas) {
    SheetFolder folder;
    // Philar at level 1: one "+" under Strength is 8 Strength and 80 Attack more.
    const QJsonObject j = folder.json({"--pin", "--click", "Button1"});
    const QJsonObject comparison = j["comparison"].toObject();
    // Reference values are the fields' texts, while the deltas below are numbers.
    EXPECT_EQ(comparison["reference"].toObject()["TotalStr"], "10");
    EXPECT_EQ(comparison["reference"].toObject()["Character"], "Philar");
    const QJsonObject delta = comparison["delta"].toObject();
    // Figures that did not change are listed too, with 0, as HP is.
    EXPECT_EQ(delta.keys().size(), 11);
    EXPECT_EQ(delta["TotalStr"], 8);
    EXPECT_EQ(delta["Attack"], 80);
    // A delta is the sheet minus the reference, so the point spent after --pin counts as -1.
    EXPECT_EQ(delta["BonusPointsLeft"], -1);
    EXPECT_EQ(delta["HP"], 0);
    EXPECT_TRUE(folder.json({"--pin", "--unpin"})["comparison"].isNull());
}

TEST(BuildCodeActions, ComparingWithAFileOrACode) {
    SheetFolder folder;
    folder.run({"--type", "Level=40", "--save", "forty.vth"});
    const QJsonObject j = folder.json({"--compare", "forty.vth"});
    EXPECT_EQ(j["comparison"].toObject()["reference"].toObject()["Level"], "40");
    // Level 40 gives 80 bonus points (2 a level) against the start-up sheet's 2.
    EXPECT_EQ(j["comparison"].toObject()["delta"].toObject()["BonusPointsLeft"], -78);

    // Level 3 gives 6 points against the reference's 2, so the delta is 4.
    const QJsonObject coded = folder.json({"--compare-code", kStartUpCode, "--type", "Level=3"});
    EXPECT_EQ(coded["comparison"].toObject()["delta"].toObject()["BonusPointsLeft"], 4);

    // A compare that fails leaves the reference there was.
    const SheetResult r = folder.run(
        {"--compare", "forty.vth", "--compare", "missing.vth", "--compare-code", "VTH1:x", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errLines(), (QStringList{"Error reading from file", "Not a valid build code"}));
    // Level 40 can only come from the first --compare, so neither failure after it cleared the
    // reference.
    EXPECT_EQ(r.json()["comparison"].toObject()["reference"].toObject()["Level"], "40");
}

} // namespace
} // namespace vsc::test
