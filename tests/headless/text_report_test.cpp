// SPDX-License-Identifier: GPL-3.0-or-later
// The report for people: columns that line up, one line per position, the chart when entered.
#include <QRegularExpression>

#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// Reads the plain text report as lines and finds each row by its label, so most checks do not
// depend on where a row stands. One helper runs the program and splits its output, the other
// returns the first line with a given start, or an empty string when there is none, which is why
// tests check for emptiness first. A failing exit code is recorded by the first helper, and the
// test then goes on with whatever was printed.
QStringList reportLines(const SheetFolder& folder, const QStringList& args) {
    const SheetResult r = folder.run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return QString::fromUtf8(r.out).split('\n');
}

// Leading spaces count: "  Necklace" finds the worn position, while "Necklace" finds the row of
// the attribute table.
QString lineStarting(const QStringList& lines, const QString& start) {
    for (const QString& l : lines)
        if (l.startsWith(start))
            return l;
    return {};
}

TEST(TextReport, TheAttributeColumnsLineUp) {
    SheetFolder folder;
    const QStringList lines = reportLines(folder, {"--type", "Level=600", "--type", "BaseSpr=510"});
    EXPECT_EQ(lines[0], "Philar, level 600, power pellets 0");
    // The line of column heads has no label of its own, so its eight leading blanks identify it.
    const QString head = lineStarting(lines, "        ");
    ASSERT_FALSE(head.isEmpty());
    for (const char* row : {"Allocated", "Base", "Necklace", "Total"}) {
        const QString line = lineStarting(lines, row);
        ASSERT_FALSE(line.isEmpty()) << row;
        // Equal length stands in for alignment: a row with one column a character too wide comes
        // out longer than the heads.
        EXPECT_EQ(line.size(), head.size()) << row << " lines up with the heads";
    }
    // The blanks on both sides make 25 a whole number, so 125 or 250 does not match.
    EXPECT_TRUE(lineStarting(lines, "Allocated").contains(QRegularExpression(" 25 ")));
    EXPECT_TRUE(lineStarting(lines, "Base").contains(" 510 "));
    EXPECT_TRUE(lineStarting(lines, "Attack ").contains("Magic Attack "));
}

TEST(TextReport, OneLinePerPositionWithPositionsTakenOffMarked) {
    SheetFolder folder;
    // The same actions run twice, once as JSON, so the helm's expected name and defence come from
    // the program's own data.
    const QJsonObject j = folder.json({"--type", "Level=300", "--doll", "120,130", "--doll", "56,36"});
    const QStringList lines =
        reportLines(folder, {"--type", "Level=300", "--doll", "120,130", "--doll", "56,36"});
    // The labels are not the JSON keys: Armour and Trousers here are Armor and Pants there.
    for (const char* position : {"Helm", "Necklace", "Armour", "Belt", "Gloves", "Trousers", "Boots",
                                 "Shield", "Weapon", "Ring 1", "Ring 2", "Ring 3"})
        EXPECT_FALSE(lineStarting(lines, QString("  ") + position).isEmpty()) << position;
    EXPECT_TRUE(lineStarting(lines, "  Armour").contains("(taken off)"));
    EXPECT_TRUE(lineStarting(lines, "  Ring 1").contains("(taken off)"));
    const QString helm = lineStarting(lines, "  Helm");
    EXPECT_TRUE(helm.contains(j["items"]["Helm"]["Name"].toString())) << helm.toStdString();
    EXPECT_TRUE(helm.contains("Defence " + QString::number(j["items"]["Helm"]["Defence"].toInt())));
    EXPECT_FALSE(helm.contains("Str 0"));
}

TEST(TextReport, TheChartAppearsOnceEntered) {
    SheetFolder folder;
    EXPECT_TRUE(lineStarting(reportLines(folder, {}), "One-hit chart").isEmpty());
    const QStringList lines = reportLines(folder, {"--chart"});
    EXPECT_TRUE(lineStarting(lines, "One-hit chart: SS").size() > 0);
    EXPECT_TRUE(lineStarting(lines, "  Ganster").contains("/800"));
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Wyvern"); }));
    for (const QString& l : lines)
        EXPECT_FALSE(l.endsWith(' ')) << l.toStdString();
}

} // namespace
} // namespace vsc::test
