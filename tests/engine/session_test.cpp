// SPDX-License-Identifier: GPL-3.0-or-later
// The session every view holds: which events make an undo step, how the keystrokes in one field
// gather into one, what ends that step, and the reference kept outside the history.
#include "engine/session.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/wiring.h"
#include "support/picture_copy.h"

namespace vsc::test {
namespace {

// A start-up sheet, shown: Philar at level 1, no point allocated, base Strength 10.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() : session(picturesInMemory()) { session.calc().FormShow(); }

    std::string text(FieldId id) const { return session.calc().text(id); }
    // Keystrokes as a player types them, one character more each time.
    void typeInto(FieldId id, const std::string& typed) {
        for (size_t n = 1; n <= typed.size(); ++n)
            session.type(id, typed.substr(0, n));
    }
    void plusStrength() {
        session.step([this] { click(session.calc(), clickControl(ControlKind::Button, 1)); });
    }

    Session session;
};

TEST_F(SessionTest, TheKeystrokesInOneFieldAreOneStep) {
    typeInto(FieldId::Level, "250");
    EXPECT_EQ(text(FieldId::Level), "250");
    // Open, the typing can be undone, and nothing is left to redo.
    EXPECT_TRUE(session.canUndo());
    EXPECT_FALSE(session.canRedo());
    EXPECT_EQ(session.typingField(), FieldId::Level);

    session.undo(); // ends the typing, then undoes all of it
    EXPECT_EQ(text(FieldId::Level), "1");
    EXPECT_FALSE(session.typingField());
    EXPECT_FALSE(session.canUndo());
    EXPECT_TRUE(session.canRedo());
    session.redo();
    EXPECT_EQ(text(FieldId::Level), "250");
    EXPECT_FALSE(session.canRedo());
}

// What ends a typing step: typing into another field, an event, ending it outright; typing into
// the same field again then starts a step of its own.
TEST_F(SessionTest, EachOfTheseEndsTheTypingStep) {
    typeInto(FieldId::Level, "40");
    typeInto(FieldId::PowerPellets, "3"); // another field
    plusStrength();                       // an event
    typeInto(FieldId::Level, "41");       // the same field as before, a new step
    session.endTyping();
    typeInto(FieldId::Level, "42"); // ended outright: again a new step

    const struct {
        const char* level;
        const char* pellets;
        const char* strength;
    } undone[] = {
        {"41", "3", "1"}, // the last typing
        {"40", "3", "1"}, // back before "41" was typed
        {"40", "3", "0"}, // the click
        {"40", "0", "0"}, // the pellets
        {"1", "0", "0"},  // the first typing
    };
    for (const auto& expected : undone) {
        session.undo();
        EXPECT_EQ(text(FieldId::Level), expected.level);
        EXPECT_EQ(text(FieldId::PowerPellets), expected.pellets);
        EXPECT_EQ(text(FieldId::AllocStr), expected.strength);
    }
    EXPECT_FALSE(session.canUndo());
    for (int i = 0; i < 5; ++i)
        session.redo();
    EXPECT_EQ(text(FieldId::Level), "42");
    EXPECT_EQ(text(FieldId::PowerPellets), "3");
    EXPECT_EQ(text(FieldId::AllocStr), "1");
}

// Undo in the middle of typing takes back the typing; the typing that follows is a new step, which
// ends what could be redone.
TEST_F(SessionTest, UndoAndRedoAcrossTyping) {
    plusStrength();
    typeInto(FieldId::Level, "7");
    session.undo();
    EXPECT_EQ(text(FieldId::Level), "1");
    EXPECT_EQ(text(FieldId::AllocStr), "1");
    EXPECT_TRUE(session.canRedo());

    typeInto(FieldId::Level, "9");
    EXPECT_FALSE(session.canRedo()); // typing that will be a step leaves nothing to redo
    session.redo();                  // ends the typing: the step before can no longer come back
    EXPECT_EQ(text(FieldId::Level), "9");
    EXPECT_FALSE(session.canRedo());
    session.undo();
    EXPECT_EQ(text(FieldId::Level), "1");
    session.undo();
    EXPECT_EQ(text(FieldId::AllocStr), "0");
    EXPECT_FALSE(session.canUndo());
}

// An event or a typing that changes nothing is no step, and neither is an event run outside the
// steps (a hover).
TEST_F(SessionTest, WhatChangesNothingIsNoStep) {
    session.step([] {});
    EXPECT_FALSE(session.canUndo());
    session.type(FieldId::Level, "5");
    session.type(FieldId::Level, "1"); // back to what it was
    EXPECT_TRUE(session.canUndo());    // the step is open: it may yet change something
    session.endTyping();
    EXPECT_FALSE(session.canUndo());
    session.run([this] { session.calc().Image1MouseMove(120, 280); });
    EXPECT_FALSE(session.canUndo());
}

// Leaving a base field turns the typed base into points: part of the field's typing step, or a
// step of its own when the field was not being typed into.
TEST_F(SessionTest, LeavingAFieldBelongsToItsTypingStep) {
    const auto leaveStrength = [this] {
        session.leave(FieldId::BaseStr, [this] { session.calc().Edit5Exit(); });
    };
    typeInto(FieldId::BaseStr, "15");
    leaveStrength();
    EXPECT_FALSE(session.typingField());
    EXPECT_EQ(text(FieldId::AllocStr), "1");
    session.undo();
    EXPECT_EQ(text(FieldId::BaseStr), "10");
    EXPECT_EQ(text(FieldId::AllocStr), "0");
    EXPECT_FALSE(session.canUndo());

    // The typing ended before the field is left (Redo pressed in it): leaving is a step of its own.
    typeInto(FieldId::BaseStr, "15");
    session.redo();
    leaveStrength();
    session.undo();
    EXPECT_EQ(text(FieldId::BaseStr), "15");
    EXPECT_EQ(text(FieldId::AllocStr), "0");
    session.undo();
    EXPECT_EQ(text(FieldId::BaseStr), "10");
    EXPECT_FALSE(session.canUndo());
}

// A file given from outside is where the history starts: nothing before it comes back.
TEST_F(SessionTest, AnEventCanStartTheHistory) {
    plusStrength();
    session.undo();
    typeInto(FieldId::Level, "12");
    EXPECT_TRUE(session.canUndo());
    session.startWith([this] { session.calc().typeText(FieldId::PowerPellets, "4"); });
    EXPECT_FALSE(session.typingField());
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.canRedo());
    EXPECT_EQ(text(FieldId::Level), "12");
    EXPECT_EQ(text(FieldId::PowerPellets), "4");
}

// Pinning, comparing and clearing are no steps; undoing puts the sheet back and leaves the
// reference as it stands.
TEST_F(SessionTest, TheReferenceStaysOutsideTheHistory) {
    const auto pinnedLevel = [this] {
        const auto& reference = session.comparison().reference();
        return reference ? reference->fields[index(FieldId::Level)] : std::string("none");
    };
    session.pin();
    EXPECT_FALSE(session.canUndo());
    typeInto(FieldId::Level, "30");
    session.endTyping();
    session.pin();
    EXPECT_EQ(pinnedLevel(), "30");
    session.undo();
    EXPECT_EQ(text(FieldId::Level), "1");
    EXPECT_EQ(pinnedLevel(), "30");
    session.clearReference();
    EXPECT_TRUE(session.canRedo()); // clearing ended nothing
    session.redo();
    EXPECT_EQ(pinnedLevel(), "none");
    EXPECT_EQ(text(FieldId::Level), "30");
}

// The typing still open is not ended by pinning it: the reference holds what is typed so far.
TEST_F(SessionTest, PinningDuringTypingLeavesTheStepOpen) {
    typeInto(FieldId::Level, "6");
    session.pin();
    EXPECT_EQ(session.typingField(), FieldId::Level);
    typeInto(FieldId::Level, "66");
    session.undo();
    EXPECT_EQ(text(FieldId::Level), "1");
    EXPECT_EQ(session.comparison().reference()->fields[index(FieldId::Level)], "6");
}

// The history keeps the last hundred steps.
TEST_F(SessionTest, TheOldestStepsGoPastAHundred) {
    for (int level = 2; level <= 102; ++level) // 101 steps
        session.step([this, level] { session.calc().typeText(FieldId::Level, std::to_string(level)); });
    int undone = 0;
    while (session.canUndo()) {
        session.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(text(FieldId::Level), "2"); // the sheet after the first step, which went
}

// What a handler throws goes to the view's runner, and what it changed before is still one step.
TEST(SessionRunner, AFailingHandlerIsStillAStep) {
    std::vector<std::string> shown;
    Session session(picturesInMemory(), [&shown](const std::function<void()>& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            shown.push_back(e.what());
        }
    });
    session.calc().FormShow();
    session.step([&session] {
        session.calc().typeText(FieldId::Level, "8");
        throw std::runtime_error("broken");
    });
    EXPECT_EQ(shown, std::vector<std::string>{"broken"});
    EXPECT_TRUE(session.canUndo());
    session.undo();
    EXPECT_EQ(session.calc().text(FieldId::Level), "1");
}

// Without a runner the failure goes on to the caller, after its step is recorded.
TEST(SessionRunner, WithoutARunnerTheFailureGoesOn) {
    Session session(picturesInMemory());
    session.calc().FormShow();
    EXPECT_THROW(session.step([&session] {
        session.calc().typeText(FieldId::Level, "8");
        throw std::runtime_error("broken");
    }),
                 std::runtime_error);
    session.undo();
    EXPECT_EQ(session.calc().text(FieldId::Level), "1");
}

// The view hears of every event, with Undo and Redo already as they will show.
TEST_F(SessionTest, TheViewHearsOfEachEvent) {
    std::vector<std::string> heard; // what the Edit menu shows after each: U undo, R redo
    session.whenChanged([&] {
        heard.push_back(std::string(session.canUndo() ? "U" : "-") + (session.canRedo() ? "R" : "-"));
    });
    session.type(FieldId::Level, "3");
    session.endTyping();
    session.undo();
    session.redo();
    EXPECT_EQ(heard, (std::vector<std::string>{"U-", "U-", "-R", "U-"}));
}

} // namespace
} // namespace vsc::test
