// SPDX-License-Identifier: GPL-3.0-or-later
// --plan GOAL: the planner's answer and its reasons printed instead of the sheet, applying nothing.
// The documents are worked out by hand on a bare level-10 Philar (20 points; each point of
// Strength is 8, of Spirit 20, of Power 10; Attack, Defence and Magic Attack ten times Strength,
// Power and Spirit; HP and MP t*t/150 + t/15 + 50 of the Power and Spirit past 10, whole
// numbers), and compared byte for byte.
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

const QStringList kBare{"--doll", "120,20",  "--doll", "120,80",  "--doll", "120,130", "--doll", "120,190",
                        "--doll", "120,270", "--doll", "200,180", "--doll", "30,180",  "--doll", "160,180",
                        "--doll", "70,50",   "--doll", "50,90",   "--doll", "30,130",  "--type", "Level=10"};

// A document written compactly (no blank outside strings) as the program prints it: two blanks of
// indent a level, one member or element a line, empty arrays as [].
QByteArray printed(const QByteArray& compact) {
    QByteArray out;
    int depth = 0;
    bool inString = false;
    const auto newline = [&](int d) { out += '\n' + QByteArray(2 * d, ' '); };
    for (qsizetype i = 0; i < compact.size(); ++i) {
        const char c = compact[i];
        if (inString) {
            out += c;
            if (c == '\\')
                out += compact[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            out += c;
            break;
        case '{':
        case '[':
            if (i + 1 < compact.size() && (compact[i + 1] == ']' || compact[i + 1] == '}')) {
                out += c;
                out += compact[++i];
                break;
            }
            out += c;
            newline(++depth);
            break;
        case '}':
        case ']':
            newline(--depth);
            out += c;
            break;
        case ',':
            out += c;
            newline(depth);
            break;
        case ':': out += ": "; break;
        default: out += c;
        }
    }
    return out + '\n';
}

constexpr char kBareNow[] =
    R"({"BonusPointsLeft":20,"TotalStr":10,"TotalSpr":10,"TotalDex":10,"TotalPow":10,"Attack":100,)"
    R"("Defence":100,"HP":50,"MP":50,"Weight":0,"MagicAttack":100})";

TEST(Plan, TheAnswerWithItsReasonsAsJson) {
    SheetFolder folder;
    const struct {
        const char* goal;
        QByteArray document;
    } cases[] = {
        // The fewest points that one-hit the Ganster (800) with SS (Magic Attack x 0.474): 8 in
        // Spirit for 1,700, a hit of 805; SS hits for 47 now. One more point anywhere leaves 19
        // points, ten 10 and a hundred -80 (the sheet's own count, whatever the level gives).
        {"max BonusPointsLeft, kill Ganster with SS",
         QByteArray(R"({"goal":"max BonusPointsLeft, kill Ganster with SS","found":true,"level":10,)"
                    R"("alloc":[0,8,0,0],"rings":[1,4,4],"freeRings":[false,false,false],"now":)") +
             kBareNow +
             R"(,"planned":{"BonusPointsLeft":12,"TotalStr":10,"TotalSpr":170,"TotalDex":10,"TotalPow":10,)"
             R"("Attack":100,"Defence":100,"HP":50,"MP":230,"Weight":0,"MagicAttack":1700},)"
             R"("objectives":[{"term":"BonusPointsLeft","now":20,"planned":12}],)"
             R"("constraints":[{"term":"kill Ganster with SS","now":47,"planned":805,"margin":5}],)"
             R"("kills":[{"skill":"SS","now":0,"planned":1,"newly":["Ganster"]}],"notOnChart":[],)"
             R"("nextPoints":{"term":"BonusPointsLeft","now":20,"AllocStr":[19,10,-80],"AllocSpr":[19,10,-80],)"
             R"("AllocDex":[19,10,-80],"AllocPow":[19,10,-80]},"unmet":null})"},
        // Total Strength reaches 170 at most (20 points of 8): 171 needs 21 points, which level 11
        // gives (22), or one more pellet (22). HP with 10, 100 more points of Power: t = 100 gives
        // 66 + 6 + 50 = 122, t = 1,000 gives 6,666 + 66 + 50 = 6,782.
        {"max HP, TotalStr>=171",
         QByteArray(R"({"goal":"max HP, TotalStr>=171","found":false,"level":null,"alloc":null,"rings":null,)"
                    R"("freeRings":[false,false,false],"now":)") +
             kBareNow +
             R"(,"planned":null,"objectives":[{"term":"HP","now":50,"planned":null}],)"
             R"("constraints":[{"term":"TotalStr>=171","now":10,"planned":null,"margin":null}],)"
             R"("kills":[],"notOnChart":[],"nextPoints":{"term":"HP","now":50,"AllocStr":[50,50,50],)"
             R"("AllocSpr":[50,50,50],"AllocDex":[50,50,50],"AllocPow":[50,122,6782]},)"
             R"("unmet":{"alone":[{"term":"TotalStr>=171","best":170,"needs":171}],)"
             R"("without":["TotalStr>=171"],"fromLevel":11,"morePellets":1}})"},
        // min Level: level 6 gives 12 points, 96 of Strength; the first objective's term is Level
        // and there are no next points.
        {"min Level, TotalStr>=100",
         QByteArray(R"({"goal":"min Level, TotalStr>=100","found":true,"level":6,"alloc":[12,0,0,0],)"
                    R"("rings":[1,4,4],"freeRings":[false,false,false],"now":)") +
             kBareNow +
             R"(,"planned":{"BonusPointsLeft":0,"TotalStr":106,"TotalSpr":10,"TotalDex":10,"TotalPow":10,)"
             R"("Attack":1060,"Defence":100,"HP":50,"MP":50,"Weight":0,"MagicAttack":100},)"
             R"("objectives":[{"term":"Level","now":10,"planned":6}],)"
             R"("constraints":[{"term":"TotalStr>=100","now":10,"planned":106,"margin":6}],)"
             R"("kills":[],"notOnChart":[],"unmet":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal);
        const SheetResult r = folder.run(kBare + QStringList{"--plan", c.goal, "--json"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
        EXPECT_EQ(r.out.toStdString(), printed(c.document).toStdString());
    }
}

// keep stands for the four allocations placed (one point of Strength here), each listed with its
// value and margin; a skill the character's chart lacks is named, the plain hit never.
TEST(Plan, KeepIsItsFourConstraintsAndSkillsOffTheChartAreNamed) {
    SheetFolder folder;
    const QJsonObject j = folder.json(kBare + QStringList{"--type", "AllocStr=1", "--plan",
                                                          "max BonusPointsLeft, keep, kill Ganster with SS"});
    EXPECT_EQ(j["alloc"].toArray(), (QJsonArray{1, 8, 0, 0}));
    QStringList terms;
    for (const QJsonValue& c : j["constraints"].toArray())
        terms << c.toObject()["term"].toString() + " " + QString::number(c.toObject()["margin"].toInt());
    EXPECT_EQ(terms, (QStringList{"AllocStr>=1 0", "AllocSpr>=0 8", "AllocDex>=0 0", "AllocPow>=0 0",
                                  "kill Ganster with SS 5"}));
    EXPECT_EQ(j["goal"].toString(), "max BonusPointsLeft, keep, kill Ganster with SS");

    const QJsonObject destino =
        folder.json({"--type", "Character=Destino", "--plan", "max damage GoD, kills NULL>=0, damage SS>=0"});
    EXPECT_EQ(destino["notOnChart"].toArray(), (QJsonArray{"GoD", "SS"}));
    const QJsonObject kitara = folder.json({"--type", "Character=Kitara", "--plan", "max damage GoD"});
    EXPECT_EQ(kitara["notOnChart"].toArray(), QJsonArray{});
}

TEST(Plan, TheTextForPlayers) {
    SheetFolder folder;
    const SheetResult found = folder.run(kBare + QStringList{"--plan", "max MP, HP>=60"});
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.out.toStdString(), R"(Plan for max MP, HP>=60

Best at level 10: Strength points 0, Spirit points 16, Dex points 0, Power points 4.

                             Now     Planned      Change
Bonus points left             20           0         -20
Total Strength                10          10           0
Total Spirit                  10         330        +320
Total Dex                     10          10           0
Total Power                   10          50         +40
Attack                       100         100           0
Defence                      100         500        +400
HP                            50          62         +12
MP                            50         753        +703
Weight                         0           0           0
Magic Attack                 100       3,300      +3,200

Objectives:
  MP: 50 now, 753 planned.

Constraints:
  HP at least 60: HP 50 now, 62 planned, 2 to spare.

Where more points would take MP (now 50):
                    +1       +10      +100
  Strength          50        50        50
  Spirit            53       329    26,849
  Dex               50        50        50
  Power             50        50        50
)");

    const SheetResult unmet = folder.run(kBare + QStringList{"--plan", "max HP, TotalStr>=171"});
    EXPECT_EQ(unmet.exitCode, 0);
    EXPECT_TRUE(unmet.out.startsWith("Plan for max HP, TotalStr>=171\n\nNo allocation meets the goal.\n"));
    EXPECT_TRUE(unmet.out.endsWith(R"(
Each constraint alone:
  Total Strength at least 171: Total Strength 170 at best, needs 171.

Drop "Total Strength at least 171" and the rest can be met.
The goal can be met from level 11.
It can be met with 1 more power pellet.
)")) << unmet.out.toStdString();

    // Points left unspent are explained, monsters newly one-hit named.
    const SheetResult spare =
        folder.run(kBare + QStringList{"--plan", "max BonusPointsLeft, kill Ganster with SS"});
    EXPECT_TRUE(spare.out.contains(
        "\n12 bonus points left unspent: no allocation that spends more meets the goal better.\n"));
    EXPECT_TRUE(
        spare.out.contains("\n  one-hit Ganster with SS: SS damage 47 now, 805 planned, 5 to spare.\n"));
    EXPECT_TRUE(spare.out.contains("\nSS one-hits 0 monsters now, 1 planned. Newly: Ganster.\n"));
}

// Nothing is applied: the sheet's own document after --plan's actions is the one without it.
TEST(Plan, AppliesNothing) {
    SheetFolder folder;
    folder.run(kBare + QStringList{"--plan", "max MP", "--save", "after.vth"});
    folder.run(kBare + QStringList{"--save", "without.vth"});
    EXPECT_EQ(bytesOf(folder.file("after.vth")), bytesOf(folder.file("without.vth")));
    EXPECT_FALSE(bytesOf(folder.file("without.vth")).isEmpty());
}

TEST(Plan, ErrorsAndExitStatuses) {
    SheetFolder folder;
    // Too many points: an error while running, nothing on standard output.
    for (const QStringList& extra : {QStringList{}, QStringList{"--json"}}) {
        const SheetResult r =
            folder.run(kBare + QStringList{"--type", "PowerPellets=4991", "--plan", "max HP"} + extra);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.errLines(), QStringList{"Too many bonus points to plan"});
    }
    // Usage errors: nothing runs (the save before does not happen), status 2, one line naming it.
    const struct {
        QStringList arguments;
        const char* named;
    } usage[] = {
        {{"--plan", "max Atack"}, "'Atack'"},
        {{"--plan", "kill Yeti with GW"}, "--plan"},
        {{"--plan"}, "--plan GOAL"},
        {{"--plan", "max HP", "--plan", "max MP"}, "--plan"},
        {{"--plan", "max HP", "--progression"}, "--progression"},
        {{"--progression", "--plan", "max HP"}, "--plan"},
        {{"--progression", "--progression"}, "--progression"},
        {{"--code", "--plan", "max HP"}, "--plan"},
        {{"--plan", "max HP", "--code"}, "--code"},
        {{"--code", "--code"}, "--code"},
    };
    for (const auto& c : usage) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const SheetResult r = folder.run(QStringList{"--save", "early.vth"} + c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        ASSERT_EQ(r.errLines().size(), 1);
        EXPECT_TRUE(r.errLines()[0].contains(c.named)) << r.err.toStdString();
        EXPECT_TRUE(r.errLines()[0].contains("expected")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(folder.file("early.vth")));
    }
    // An action's error before it: reported, the plan still printed, status 1.
    const SheetResult r =
        folder.run(kBare + QStringList{"--open", "missing.vth", "--plan", "max MP", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errLines(), QStringList{"Error reading from file"});
    EXPECT_EQ(r.json()["alloc"].toArray(), (QJsonArray{0, 20, 0, 0}));
}

} // namespace
} // namespace vsc::test
