// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo over random sessions of events: after n steps and k undos the sheet is the one
// after n - k steps, k redos give back the end, a new step ends the redo, and events that change
// nothing (saving, a click that does nothing) make no step.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/undo_history.h"
#include "engine/wiring.h"
#include "storage/character_file.h"
#include "support/calc_fixture.h"
#include "support/temporary_folder.h"

namespace vsc::test {
namespace {

class Session {
public:
    explicit Session(uint32_t seed) : rng_(seed), calc_(shownCalc()) {}

    StatCalc& calc() { return *calc_; }
    UndoHistory& history() { return history_; }

    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng_); }

    // One random event that may change the sheet, recorded as the window records it.
    void event() {
        const SheetState before = calc_->snapshot();
        switch (pick(0, 6)) {
        case 0: calc_->typeText(FieldId::Level, std::to_string(pick(1, 700))); break;
        case 1: calc_->typeText(FieldId::PowerPellets, std::to_string(pick(0, 40))); break;
        case 2: {
            const ClickControl& c = clickControl(ControlKind::Button, pick(1, 8));
            click(*calc_, c);
            break;
        }
        case 3: calc_->clickBooster(pick(1, 4)); break;
        case 4: calc_->clickRingButton(pick(1, 12)); break;
        case 5: calc_->Image1MouseUp(MouseButton::Left, pick(0, 230), pick(0, 314)); break;
        default: {
            const MenuControl& menu = kMenus[static_cast<size_t>(pick(0, kWeaponMenu - 1))];
            (calc_.get()->*menu.handler)(pick(0, 4));
        }
        }
        history_.record(before, calc_->state());
    }

private:
    std::mt19937 rng_;
    std::unique_ptr<StatCalc> calc_;
    UndoHistory history_;
};

class UndoSessions : public ::testing::TestWithParam<uint32_t> {};

TEST_P(UndoSessions, UndoingKStepsGivesTheSheetOfNMinusKSteps) {
    Session s(GetParam());
    // The sheet after each step, the start-up sheet first.
    std::vector<SheetState> sheets{s.calc().snapshot()};
    for (int i = 0; i < 60; ++i) {
        const size_t steps = s.history().steps();
        s.event();
        if (s.history().steps() != steps)
            sheets.push_back(s.calc().snapshot());
        else // no step: the event changed nothing
            ASSERT_TRUE(sameSheet(s.calc().state(), sheets.back())) << "event " << i;
    }
    const size_t n = sheets.size() - 1;
    ASSERT_EQ(s.history().steps(), n);
    ASSERT_GT(n, 20u);

    const size_t k = static_cast<size_t>(s.pick(1, static_cast<int>(n)));
    for (size_t i = 1; i <= k; ++i) {
        ASSERT_TRUE(s.history().undo(s.calc()));
        ASSERT_TRUE(sameSheet(s.calc().state(), sheets[n - i])) << "after " << i << " undos";
    }
    for (size_t i = 1; i <= k; ++i)
        ASSERT_TRUE(s.history().redo(s.calc()));
    EXPECT_TRUE(sameSheet(s.calc().state(), sheets[n]));
    EXPECT_FALSE(s.history().redo(s.calc()));

    // Undo some, then a new step: nothing is left to redo, and undo goes back through the new one.
    const size_t j = static_cast<size_t>(s.pick(1, static_cast<int>(n)));
    for (size_t i = 0; i < j; ++i)
        ASSERT_TRUE(s.history().undo(s.calc()));
    const SheetState beforeNew = s.calc().snapshot();
    const SheetState before = s.calc().snapshot();
    s.calc().clickBooster(1);
    s.history().record(before, s.calc().state());
    EXPECT_FALSE(s.history().canRedo());
    ASSERT_TRUE(s.history().undo(s.calc()));
    EXPECT_TRUE(sameSheet(s.calc().state(), beforeNew));
    EXPECT_TRUE(sameSheet(s.calc().state(), sheets[n - j]));
}

// Saving changes nothing, so it makes no step. Hovering is never recorded (it may redraw a ring
// on the paper doll): undo still goes back to the sheet before the last step, redo to the sheet
// after it.
TEST_P(UndoSessions, HoveringAndSavingMakeNoStep) {
    Session s(GetParam());
    for (int i = 0; i < 20; ++i)
        s.event();
    SheetState beforeLast;
    size_t stepsBefore = 0;
    do { // events until one is a step
        beforeLast = s.calc().snapshot();
        stepsBefore = s.history().steps();
        s.event();
    } while (s.history().steps() == stepsBefore);
    const SheetState afterLast = s.calc().snapshot();
    const size_t steps = s.history().steps();
    const TemporaryFolder folder;
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 0) {
            const SheetState before = s.calc().snapshot();
            ASSERT_EQ(saveCharacterFile(s.calc(), folder.path() + "/s.vth"), FileStatus::Done);
            s.history().record(before, s.calc().state());
        } else if (i % 3 == 1) {
            s.calc().Image1MouseMove(s.pick(0, 230), s.pick(0, 314));
        } else {
            s.calc().ProgressBar1MouseMove(s.pick(1, 50));
        }
        ASSERT_EQ(s.history().steps(), steps) << "event " << i;
    }
    ASSERT_TRUE(s.history().undo(s.calc()));
    EXPECT_TRUE(sameSheet(s.calc().state(), beforeLast));
    ASSERT_TRUE(s.history().redo(s.calc()));
    EXPECT_TRUE(sameSheet(s.calc().state(), afterLast));
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoSessions, ::testing::Values(1u, 2u, 3u, 17u, 2026u));

} // namespace
} // namespace vsc::test
