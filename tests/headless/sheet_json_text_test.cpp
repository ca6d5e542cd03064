// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's document as the page gets it, written straight as text: the very bytes of the
// document built as a tree and written without indentation, for sheets with every part in use,
// and the escapes of the texts a player can type, worked out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless/progression_report.h"
#include "headless/sheet_json_text.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

using sheet::SheetParts;

// Checks the functions that write the sheet and progression documents straight into a string
// against the trees for the same documents, byte for byte. Each case sets up a fresh calculator
// through typed fields and clicks, then hands the same state to both writers, so a difference can
// only come from the writing. The string passed in already holds old text, which shows that a
// writer replaces it and does not append. The last test compares with literals worked out by hand,
// since two writers that agree could still share a wrong escape.
std::string written(const StatCalc& calc, const std::vector<std::string>& errors,
                    const Comparison& comparison, SheetParts parts) {
    std::string text = "left from the document before";
    sheet::writeSheetJson(text, calc, errors, comparison, parts);
    return text;
}

TEST(SheetJsonText, EverySheetIsWrittenAsTheTreeOfItsDocumentIsWritten) {
    struct Case {
        const char* what;
        // The events get the comparison as well as the calculator, because a case may pin a
        // reference midway.
        std::function<void(StatCalc&, Comparison&)> events;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"the sheet as the window opens", [](StatCalc&, Comparison&) {}, {}},
        {"a level-600 Kitara with a sword, boosters and rings chosen, the chart entered",
         [](StatCalc& c, Comparison&) {
             c.typeText(FieldId::Character, "Kitara");
             c.typeText(FieldId::Level, "600");
             c.typeText(FieldId::AllocStr, "900");
             c.Ring1Click(3);
             c.clickBooster(2);
             c.TabSheet2Enter();
         },
         {}},
        {"a pinned reference and a changed sheet, messages with quotes and Latin-1",
         [](StatCalc& c, Comparison& comparison) {
             c.typeText(FieldId::Level, "300");
             // The pin must come between the two levels: the reference then stays at 300 while the
             // sheet moves on to 450, and the document has a difference to report.
             comparison.pin(c);
             c.typeText(FieldId::Level, "450");
             c.typeText(FieldId::AllocDex, "-17");
         },
         {"Cannot open file images\\cap001.bmp", "\"quoted\"\tand\nbroken \x01\x1f\x7f \xe9t\xe9"}},
        {"texts typed with every escape, so that no build code can be made",
         [](StatCalc& c, Comparison&) {
             c.typeText(FieldId::Character, "Des\"tino\\\b\f\r\x05 \xff");
             c.typeText(FieldId::PowerPellets, "12\n3");
         },
         {}},
    };
    // The same sheet is written with the default parts, with drawings and chart both out, and with
    // the chart alone in, so separators are also checked where a part is left out.
    const SheetParts partsOfAll[] = {
        {}, {.paperDoll = false, .chart = false}, {.paperDoll = false, .chart = true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Calculator and comparison are made anew for each case, so typed texts and pins do not
        // leak into the next one. The choices of parts share them, as writing takes both as const.
        auto calc = shownCalc();
        Comparison comparison;
        c.events(*calc, comparison);
        for (const SheetParts& parts : partsOfAll) {
            SCOPED_TRACE(std::string("drawings ") + (parts.paperDoll ? "in" : "out") + ", chart " +
                         (parts.chart ? "in" : "out"));
            // Comparing text and not parsed values makes key order, number format and escapes
            // count too.
            EXPECT_EQ(written(*calc, c.errors, comparison, parts),
                      sheet::sheetJson(*calc, c.errors, comparison, parts).dump());
        }
    }
}

TEST(SheetJsonText, EveryProgressionIsWrittenAsTheTreeOfItsDocumentIsWritten) {
    struct Case {
        const char* what;
        std::function<void(StatCalc&)> events;
        int32_t from;
        int32_t to;
    };
    // The ranges cover a long list and, with 600 to 600, a list of a single level, where no comma
    // may be written between entries.
    const Case cases[] = {
        {"the sheet as the window opens, levels 1-600", [](StatCalc&) {}, 1, 600},
        {"a Destino with pellets, a ring chosen and some gear off, levels 1-600",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Destino");
             c.typeText(FieldId::PowerPellets, "100");
             c.typeText(FieldId::AllocPow, "500");
             c.Ring1Click(3);
             c.clickBooster(1);
         },
         1, 600},
        {"a Kitara with a sword, one level", [](StatCalc& c) { c.typeText(FieldId::Character, "Kitara"); },
         600, 600},
        {"a Sadad, the highest levels", [](StatCalc& c) { c.typeText(FieldId::Character, "Sadad"); }, 590,
         600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto calc = shownCalc();
        c.events(*calc);
        // The levels are worked out once and given to both writers, so the calculation cannot
        // cause a difference.
        const std::vector<LevelFigures> levels = progression(*calc, c.from, c.to);
        std::string text = "left from the document before";
        sheet::writeProgressionJson(text, levels);
        EXPECT_EQ(text, sheet::progressionJson(levels).dump());
    }
}

// What the texts become, by hand: UTF-8 for Latin-1, the short escapes where JSON has them, the
// other control characters as \u00xx, DEL as it is.
TEST(SheetJsonText, ATextIsEscapedAsJsonWantsIt) {
    auto calc = shownCalc();
    std::string text;
    sheet::writeSheetJson(text, *calc, {"a\"b\\c\b\f\n\r\t\x01\x1f\x7f\xe9\xff"});
    // The middle piece is an ordinary literal because a raw one would keep \x7f as four
    // characters. Latin-1 0xE9 becomes the two bytes C3 A9 and 0xFF becomes C3 BF.
    EXPECT_NE(text.find(R"("errors":["a\"b\\c\b\f\n\r\t\u0001\u001f)"
                        "\x7f\xc3\xa9\xc3\xbf"
                        R"("],)"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.front(), '{');
    EXPECT_EQ(text.substr(0, 10), R"({"fields":)");
    EXPECT_EQ(text.back(), '}');
}

} // namespace
} // namespace vsc::test
