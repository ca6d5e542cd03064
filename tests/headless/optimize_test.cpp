// SPDX-License-Identifier: GPL-3.0-or-later
// --optimize GOAL: the planner's answer typed into the sheet as one step; goals nobody meets and
// too many points as errors that leave the sheet alone; a goal that cannot be read as a usage
// error before anything runs.
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// Philar at level 10 with every position taken off: each total is its base.
const QStringList kBare{"--doll", "120,20",  "--doll", "120,80",  "--doll", "120,130", "--doll", "120,190",
                        "--doll", "120,270", "--doll", "200,180", "--doll", "30,180",  "--doll", "160,180",
                        "--doll", "70,50",   "--doll", "50,90",   "--doll", "30,130",  "--type", "Level=10"};

QString field(const QJsonObject& j, const char* name) { return j["fields"].toObject()[name].toString(); }

TEST(Optimize, TypesTheBestAllocation) {
    SheetFolder folder;
    // HP >= 60 takes 4 points of Power; the other 16 go into Spirit for MP 753.
    const QJsonObject j = folder.json(kBare + QStringList{"--optimize", "max MP, HP>=60"});
    EXPECT_EQ(field(j, "AllocStr"), "0");
    EXPECT_EQ(field(j, "AllocSpr"), "16");
    EXPECT_EQ(field(j, "AllocDex"), "0");
    EXPECT_EQ(field(j, "AllocPow"), "4");
    EXPECT_EQ(field(j, "MP"), "753");
    EXPECT_EQ(field(j, "HP"), "62");
    EXPECT_EQ(field(j, "BonusPointsLeft"), "0");

    // min Level types the level too: TotalStr 100 takes 12 points, first there at level 6.
    const QJsonObject m = folder.json(kBare + QStringList{"--optimize", "min Level, TotalStr>=100"});
    EXPECT_EQ(field(m, "Level"), "6");
    EXPECT_EQ(field(m, "AllocStr"), "12");
    EXPECT_EQ(field(m, "TotalStr"), "106");

    // The fewest points that one-hit the Ganster with SS: 8 in Spirit.
    const QJsonObject k =
        folder.json(kBare + QStringList{"--optimize", "  max BonusPointsLeft ,kill Ganster  with SS "});
    EXPECT_EQ(field(k, "AllocSpr"), "8");
    EXPECT_EQ(field(k, "BonusPointsLeft"), "12");
}

// The answer applied is the sheet that typing its allocations and choosing its rings makes, once
// the formula items have settled: the whole document alike.
TEST(Optimize, IsTheSheetTypingTheAnswerMakes) {
    SheetFolder folder;
    const QStringList kitara{"--type", "Character=Kitara", "--type", "Level=600",
                             "--type", "PowerPellets=100", "--menu", "PopupWeapon=10",
                             "--menu", "PopupRing1=0"};
    const QJsonObject planned = folder.json(kitara + QStringList{"--optimize", "max kills GW, HP>=30000"});
    const QJsonObject fields = planned["fields"].toObject();
    EXPECT_GE(fields["HP"].toString().toInt(), 30000);
    QStringList typed = kitara;
    for (const char* name : {"AllocStr", "AllocSpr", "AllocDex", "AllocPow"})
        typed << "--type" << QString(name) + "=" + fields[name].toString();
    typed << "--click" << QString("RadioButton%1").arg(planned["ringStats"].toArray()[0].toInt());
    for (int i = 0; i < 16; ++i)
        typed << "--recalc";
    EXPECT_EQ(sheetPart(folder.json(typed)), sheetPart(planned));
}

TEST(Optimize, IsOneUndoStep) {
    SheetFolder folder;
    const QJsonObject before = folder.json(kBare);
    const QJsonObject after = folder.json(kBare + QStringList{"--optimize", "max MP, HP>=60"});
    EXPECT_EQ(sheetPart(folder.json(kBare + QStringList{"--optimize", "max MP, HP>=60", "--undo"})),
              sheetPart(before));
    EXPECT_EQ(sheetPart(folder.json(kBare + QStringList{"--optimize", "max MP, HP>=60", "--undo", "--redo"})),
              sheetPart(after));
}

// Errors: shown as the window shows a message, the sheet unchanged, no undo step recorded.
TEST(Optimize, GoalsNobodyMeetsAndTooManyPoints) {
    SheetFolder folder;
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {kBare + QStringList{"--optimize", "max HP, TotalStr>=171"}, "No allocation meets the goal"},
        {kBare + QStringList{"--optimize", "min Level, TotalStr>=9700"}, "No allocation meets the goal"},
        {kBare + QStringList{"--type", "PowerPellets=-11", "--optimize", "max HP"},
         "No allocation meets the goal"},
        {kBare + QStringList{"--type", "PowerPellets=4991", "--optimize", "max HP"},
         "Too many bonus points to plan"},
        {kBare + QStringList{"--type", "PowerPellets=4400", "--optimize", "min Level"},
         "Too many bonus points to plan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QStringList withoutGoal = c.arguments.mid(0, c.arguments.size() - 2);
        const QJsonObject unchanged = folder.json(withoutGoal);
        const SheetResult r = folder.run(c.arguments + QStringList{"--json"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.errLines(), QStringList{c.message});
        const QJsonObject j = r.json();
        EXPECT_EQ(j["errors"].toArray(), QJsonArray{c.message});
        EXPECT_EQ(sheetPart(j), sheetPart(unchanged));
    }
    // The failed plan recorded no step: undo goes back past it to the level typed before.
    const QJsonObject j =
        folder.run(kBare + QStringList{"--optimize", "max HP, HP>=1000000", "--undo", "--json"}).json();
    EXPECT_EQ(field(j, "Level"), "1");
}

TEST(Optimize, ABadGoalIsAUsageErrorAndRunsNothing) {
    SheetFolder folder;
    std::string most = "max HP";
    for (int i = 0; i < 64; ++i)
        most += ", MP>=1";
    const struct {
        std::string goal;
        const char* named;
    } cases[] = {
        // One constraint or one character more than a goal may have.
        {most + ", MP>=1", "a goal with more than 64 constraints"},
        {"max HP" + std::string(4091, ' '), "a goal of more than 4,096 characters"},
        {"max Atack", "'Atack'"},
        {"max HP, kill Yetti with GW", "'Yetti'"},
        {"max HP, HP>30000", "'HP>30000'"},
        {"maximum HP", "'maximum HP'"},
        {"max damage Fireball", "'Fireball'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal);
        const SheetResult r =
            folder.run({"--save", "saved.vth", "--optimize", QString::fromStdString(c.goal)});
        EXPECT_EQ(r.exitCode, 2);
        ASSERT_EQ(r.errLines().size(), 1);
        EXPECT_TRUE(r.errLines()[0].contains("--optimize")) << r.err.toStdString();
        EXPECT_TRUE(r.errLines()[0].contains(c.named)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFile::exists(folder.file("saved.vth")));
    }
    const SheetResult missing = folder.run({"--optimize"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.errLines().value(0).contains("--optimize GOAL"));
}

// The bytes of a text as a printf format of octal escapes, so that the shell hands the program any
// bytes at all, not only those of valid UTF-8.
QString printfOf(const QByteArray& bytes) {
    QString format;
    for (unsigned char c : bytes)
        format += QStringLiteral("\\%1").arg(c, 3, 8, QChar('0'));
    return "\"$(printf '" + format + "')\"";
}

// A goal that cannot be read is quoted as it was typed, and so is the term the message names: valid
// UTF-8 stays as it is, and each byte that is not UTF-8 becomes U+FFFD (EF BF BD).
TEST(Optimize, ABadGoalIsQuotedAsTyped) {
    SheetFolder folder;
    const struct {
        QByteArray goal;   // the argument's bytes
        QByteArray quoted; // the goal, then the term, as the message quotes them
    } cases[] = {
        {"max\xc2\xa0HP", "'max\xc2\xa0HP': 'max\xc2\xa0HP' is not an objective"}, // a no-break space
        {"max Att\xc3\xa4"
         "ck",
         "'max Att\xc3\xa4"
         "ck': 'Att\xc3\xa4"
         "ck' is not a figure"},
        {"max damage GW\xe2\x82\xac", "'max damage GW\xe2\x82\xac': 'GW\xe2\x82\xac' is not a skill"},
        {"max HP, kill Yeti\xe6\x97\xa5 with GW",
         "'max HP, kill Yeti\xe6\x97\xa5 with GW': 'Yeti\xe6\x97\xa5' is not a monster"},
        {"max HP, HP>=5\xf0\x9f\x98\x80",
         "'max HP, HP>=5\xf0\x9f\x98\x80': '5\xf0\x9f\x98\x80' is not a whole number"},
        {"max H\xff", "'max H\xef\xbf\xbd': 'H\xef\xbf\xbd' is not a figure"},
        {"max HP, \xe2\x82x>=5",
         "'max HP, \xef\xbf\xbd\xef\xbf\xbdx>=5': '\xef\xbf\xbd\xef\xbf\xbdx' is not a figure"},
        {"\xef\xbb\xbfmax Atack", "'\xef\xbb\xbfmax Atack': 'Atack' is not a figure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal.toHex(' ').toStdString());
        const SheetResult r = folder.runAfter("set -- --optimize " + printfOf(c.goal), {});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith("vanthir-sheet: bad argument --optimize " + c.quoted))
            << r.err.toHex(' ').toStdString();
        EXPECT_TRUE(r.err.endsWith(")\n"));
        EXPECT_EQ(QString::fromUtf8(r.err).toUtf8(), r.err); // valid UTF-8 throughout
    }
}

TEST(Optimize, HelpNamesIt) {
    SheetFolder folder;
    const SheetResult r = folder.run({"--help"});
    EXPECT_TRUE(r.out.contains("--optimize GOAL"));
}

} // namespace
} // namespace vsc::test
