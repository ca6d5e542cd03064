// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet as a value: kept, put back, copied and evaluated apart from the sheet it came from.
#include <gtest/gtest.h>
#include <set>
#include <thread>

#include "headless/text_report.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

class Heard : public CoreObserver {
public:
    void fieldChanged(FieldId id) override { fields.insert(id); }
    void changed(Change c) override { changes.insert(c); }
    std::set<FieldId> fields;
    std::set<Change> changes;
};

// A Kitara at level 602 with the Individuality ring: 2n/5 of n = 600 x TotalSpr / 60 / 2 shows in
// Magic Attack, and her sword takes the weapon cell.
void kitara602(StatCalc& c) {
    c.typeText(FieldId::Character, "Kitara");
    c.typeText(FieldId::Level, "602");
    c.Ring1Click(3);
    c.Recalculate();
}

TEST(SheetState, RestorePutsBackEverythingAndTellsTheView) {
    auto calc = shownCalc();
    kitara602(*calc);
    const SheetState kept = calc->snapshot();
    const Image keptPixels = calc->paperDoll().image();
    calc->Button1Click();
    calc->Image1MouseUp(MouseButton::Left, 120, 130); // armour off, the picture redrawn
    calc->TabSheet2Enter();
    ASSERT_FALSE(calc->state() == kept);

    Heard heard;
    calc->setObserver(&heard);
    calc->restore(kept);
    EXPECT_TRUE(calc->state() == kept);
    EXPECT_EQ(calc->paperDoll().image(), keptPixels); // the kept picture never saw the later drawing
    EXPECT_EQ(calc->text(FieldId::Level), "602");
    EXPECT_TRUE(calc->worn(Worn::Armor));
    EXPECT_FALSE(calc->chart().entered);
    EXPECT_EQ(heard.fields.size(), kFieldCount);
    EXPECT_EQ(heard.changes.size(), 10u);
}

// A copy shares the picture until one side draws; drawing on the copy leaves the sheet alone.
TEST(SheetState, ACopyCostsNoPictureUntilItDraws) {
    auto calc = shownCalc();
    StatCalc copy(picturesInMemory());
    copy.restore(calc->snapshot());
    EXPECT_TRUE(copy.paperDoll().sharesPictureWith(calc->paperDoll()));
    const Image before = calc->paperDoll().image();
    copy.typeText(FieldId::Level, "300");
    EXPECT_FALSE(copy.paperDoll().sharesPictureWith(calc->paperDoll()));
    EXPECT_EQ(calc->paperDoll().image(), before);
    EXPECT_EQ(calc->text(FieldId::Level), "1");
}

// Hovering a ring redraws it without a pass (and so without a fresh background): the drawing goes
// onto a picture of the sheet's own, never onto one a kept copy still shows.
TEST(SheetState, ARingRedrawnOnHoverLeavesAKeptCopyAlone) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Level, "600");
    const SheetState kept = calc->snapshot();
    const Image keptPixels = kept.doll.image();
    setState(*calc, [](SheetState& s) { s.options[index(OptionId::Ring1)] = 2; });
    calc->Image1MouseMove(60, 40); // the Eternity Ring drawn over the Venus Ring
    EXPECT_EQ(kept.doll.image(), keptPixels);
    EXPECT_NE(calc->paperDoll().image(), keptPixels);
}

// The text report and the hints read what a ring gives without changing the sheet.
TEST(SheetState, ReadingARingChangesNothing) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Level, "600");
    calc->Ring2Click(2);
    const SheetState before = calc->snapshot();
    EXPECT_EQ(calc->ringItem(2).Name, "Eternity Ring");
    EXPECT_EQ(calc->ringItem(1).Name, "Venus Ring");
    EXPECT_TRUE(calc->state() == before);
}

// Printing the text report lists every ring and leaves the sheet as it was: no ring redrawn,
// nothing added to the paper doll's drawings, the shared Ring record untouched.
TEST(SheetState, TheTextReportChangesNothing) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Level, "600");
    calc->Ring2Click(2);
    calc->Image1MouseMove(60, 40); // ring 1 in the shared record
    const SheetState before = calc->snapshot();
    const std::string report = sheet::textReport(*calc);
    EXPECT_NE(report.find("Eternity Ring"), std::string::npos);
    EXPECT_TRUE(calc->state() == before);
}

// One source serves copies of a sheet on several threads at once; each gets what it would alone.
TEST(SheetState, OneSourceServesCopiesOnSeveralThreads) {
    PictureCopy folder;
    const auto disk = std::make_shared<DiskPictures>(std::vector<std::string>{folder.path()});
    auto calc = shownCalc();
    kitara602(*calc);
    const SheetState start = calc->snapshot();

    const auto evaluate = [&](const std::shared_ptr<const PictureSource>& source, int from, int to) {
        StatCalc copy(source);
        copy.restore(start);
        std::vector<SheetState> results;
        for (int level = from; level <= to; ++level) {
            copy.typeText(FieldId::Level, std::to_string(level));
            results.push_back(copy.snapshot());
        }
        return results;
    };
    const std::vector<std::shared_ptr<const PictureSource>> sources{disk, picturesInMemory(), figuresOnly()};
    for (const auto& source : sources) {
        const auto alone = evaluate(source, 590, 620);
        std::vector<SheetState> first, second;
        std::thread a([&] { first = evaluate(source, 590, 620); });
        std::thread b([&] { second = evaluate(source, 590, 620); });
        a.join();
        b.join();
        ASSERT_EQ(first.size(), alone.size());
        for (size_t i = 0; i < alone.size(); ++i) {
            EXPECT_TRUE(first[i] == alone[i]) << "level " << 590 + i;
            EXPECT_TRUE(second[i] == alone[i]) << "level " << 590 + i;
        }
    }
    EXPECT_TRUE(calc->state() == start);
}

} // namespace
} // namespace vsc::test
