// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// The figures the rings can move.
struct Sheet {
    int32_t str, spr, dex, pow, attack, magicAttack, defence, weight;
    bool operator==(const Sheet&) const = default;
};

Sheet sheet(const StatCalc& c) {
    return {num(c, FieldId::TotalStr), num(c, FieldId::TotalSpr), num(c, FieldId::TotalDex),
            num(c, FieldId::TotalPow), num(c, FieldId::Attack),   num(c, FieldId::MagicAttack),
            num(c, FieldId::Defence),  num(c, FieldId::Weight)};
}

Sheet minus(const Sheet& a, const Sheet& b) {
    return {a.str - b.str,         a.spr - b.spr,       a.dex - b.dex,
            a.pow - b.pow,         a.attack - b.attack, a.magicAttack - b.magicAttack,
            a.defence - b.defence, a.weight - b.weight};
}

void PrintTo(const Sheet& s, std::ostream* os) {
    *os << "{Str " << s.str << " Spr " << s.spr << " Dex " << s.dex << " Pow " << s.pow << " Attack "
        << s.attack << " MagicAttack " << s.magicAttack << " Defence " << s.defence << " Weight " << s.weight
        << "}";
}

void clickCell(StatCalc& c, Worn w) {
    const Cell cell = kCells[index(w)];
    c.Image1MouseUp(MouseButton::Left, cell.x + 17, cell.y + 17);
}

int ringDrawings(const StatCalc& c, Worn w) {
    const Cell cell = kCells[index(w)];
    int n = 0;
    for (const DollDrawing& d : c.paperDoll().drawings())
        n += d.x == cell.x + 1 && d.y == cell.y + 1;
    return n;
}

// What the three rings add, read as the difference their worn flags make.
Sheet ringShare(StatCalc& c, std::initializer_list<Worn> rings) {
    const Sheet with = sheet(c);
    for (Worn w : rings)
        clickCell(c, w);
    const Sheet without = sheet(c);
    for (Worn w : rings)
        clickCell(c, w);
    EXPECT_EQ(sheet(c), with) << "turning the rings back on restores the sheet";
    return minus(with, without);
}

// Below 600 each ring adds the one attribute its panel names, and its weight. Ring 1 picks
// Strength, ring 2 Spirit and ring 3 Dexterity; at level 30 every ring is a "Silver Ring"
// (Str 45, Spr 95, Dex 45, Pow 55).
TEST(RingTotals, EachCharacterCountsItsOwnRings) {
    struct Case {
        const char* character;
        int rings;
    };
    const Case cases[] = {{"Vuduz", 3},  {"Canon", 0},    {"Destino", 0}, {"Jarexx", 0}, {"Kitara", 1},
                          {"Lavita", 0}, {"Lunarena", 0}, {"Philar", 3},  {"Sadad", 0},  {"Nobody", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.character);
        auto calc = shownCalc();
        calc->writeText(FieldId::Character, k.character);
        calc->writeText(FieldId::Level, "30");
        calc->clickRingButton(1);
        calc->clickRingButton(6);
        calc->clickRingButton(11);
        const int r = k.rings;
        const Sheet share = ringShare(*calc, {Worn::Ring1, Worn::Ring2, Worn::Ring3});
        const int32_t str = r >= 1 ? 45 : 0, spr = r >= 2 ? 95 : 0, dex = r >= 3 ? 45 : 0;
        EXPECT_EQ(share, (Sheet{str, spr, dex, 0, str * 10, spr * 10, 0, r}));
        for (int ring = 1; ring <= 3; ++ring)
            EXPECT_EQ(ringDrawings(*calc, ringWorn(ring)), ring <= r ? 2 : 0) << "ring " << ring;
        if (r == 0) {
            EXPECT_EQ(calc->item(SlotId::Ring), sItem{});
        }
    }
}

// From 600 a ring with an option other than 0 counts whole and its panel is disabled; below 600,
// or with option 0, it counts one attribute and its panel is enabled.
TEST(RingTotals, PanelRuleAtSixHundred) {
    struct Case {
        const char* level;
        int32_t option;
        bool panelEnabled;
        Sheet share;
    };
    const Case cases[] = {
        // "Venus Ring": Strength only, whatever the option.
        {"599", 2, true, {900, 0, 0, 0, 9000, 0, 0, 1}},
        // "Eternity Ring": Str 900, Spr 1700, Dex 800, Pow 600 (Pow x 10 is Defence).
        {"600", 2, false, {900, 1700, 800, 600, 9000, 17000, 6000, 1}},
        {"600", 0, true, {900, 0, 0, 0, 9000, 0, 0, 1}},
        // "Spirit Ring": Str 400, Spr 1500, Dex 500, Pow 500.
        {"640", 1, false, {400, 1500, 500, 500, 4000, 15000, 5000, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.level) + " option " + std::to_string(k.option));
        auto calc = shownCalc(); // Philar
        calc->clickRingButton(1);
        calc->writeText(FieldId::Level, k.level);
        calc->chooseOption(OptionId::Ring1, k.option);
        EXPECT_EQ(calc->ringPanelEnabled(1), k.panelEnabled);
        EXPECT_EQ(ringShare(*calc, {Worn::Ring1}), k.share);
        EXPECT_TRUE(calc->ringPanelEnabled(2));
    }
}

// A formula ring counts whole: its MagicAttack reaches the sheet, its zero attributes add nothing.
TEST(RingTotals, FormulaRingAddsItsMagicAttack) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Level, "650");
    for (int32_t option : {3, 4}) {
        SCOPED_TRACE(option);
        calc->chooseOption(OptionId::Ring3, option);
        calc->Recalculate(); // the ring reads the Spirit of the pass before
        const int32_t n = 650 * num(*calc, FieldId::TotalSpr) / 60;
        const int32_t magic = option == 3 ? 2 * n / 5 : n / 2;
        ASSERT_GT(magic, 0);
        EXPECT_EQ(ringShare(*calc, {Worn::Ring3}), (Sheet{0, 0, 0, 0, 0, magic, 0, 1}));
        EXPECT_FALSE(calc->ringPanelEnabled(3));
    }
}

// Kitara at level 602 with nothing allocated and the Individuality ring on her one ring, worked out
// by hand: Spirit is her base 10 and the Venus Necklace's 1000 (nothing else she wears at 602 has
// Spirit, and the ring's attributes are 0), so TotalSpr is 1010 in every pass; n = 602 x 1010 / 60
// = 608020 / 60 = 10133, whose remainder by 5 is 3; the ring gives 2n / 5 = 20266 / 5 = 4053 (n / 5
// x 2 would give 4052); Magic Attack is 1010 x 10 + 4053 = 14153, nothing else she wears having any.
TEST(RingTotals, KitaraAt602ShowsTheIndividualityRingsTwoFifths) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Character, "Kitara");
    calc->typeText(FieldId::Level, "602");
    calc->Ring1Click(3);
    EXPECT_EQ(calc->text(FieldId::TotalSpr), "1010");
    EXPECT_EQ(calc->item(SlotId::Ring).Name, "Individuality Ring");
    EXPECT_EQ(calc->item(SlotId::Ring).MagicAttack, 4053);
    EXPECT_EQ(calc->text(FieldId::MagicAttack), "14153");
    calc->Recalculate(); // settled: another pass shows the same
    EXPECT_EQ(calc->text(FieldId::MagicAttack), "14153");
}

// A ring that no longer counts leaves its panel as it was.
TEST(RingTotals, PanelKeepsItsStateWhileItsRingDoesNotCount) {
    auto calc = shownCalc(); // Philar
    calc->writeText(FieldId::Level, "600");
    calc->chooseOption(OptionId::Ring2, 3);
    ASSERT_FALSE(calc->ringPanelEnabled(2));

    clickCell(*calc, Worn::Ring2);
    ASSERT_FALSE(calc->worn(Worn::Ring2));
    calc->chooseOption(OptionId::Ring2, 0);
    EXPECT_FALSE(calc->ringPanelEnabled(2));
    clickCell(*calc, Worn::Ring2);
    EXPECT_TRUE(calc->ringPanelEnabled(2));

    calc->chooseOption(OptionId::Ring2, 3);
    ASSERT_FALSE(calc->ringPanelEnabled(2));
    calc->writeText(FieldId::Character, "Kitara");
    EXPECT_FALSE(calc->ringPanelEnabled(2));
    EXPECT_EQ(ringDrawings(*calc, Worn::Ring2), 0);
    calc->chooseOption(OptionId::Ring2, 0);
    EXPECT_FALSE(calc->ringPanelEnabled(2));
}

} // namespace
} // namespace vsc::test
