// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/wiring.h"

#include <gtest/gtest.h>

namespace vsc::test {
namespace {

// The lookups the views build their controls by: names written out by hand.
static_assert(clickControl(ControlKind::Booster, 4).name == "CheckBox4");
static_assert(boosterControl(1).caption == "Mora");

TEST(Wiring, EachKindAndNumberNamesItsOwnControl) {
    struct Case {
        ControlKind kind;
        int number;
        std::string_view name;
    };
    const Case cases[] = {
        {ControlKind::Button, 0, "Image2"},
        {ControlKind::Button, 1, "Button1"},
        {ControlKind::Button, 8, "Button8"},
        {ControlKind::RingButton, 1, "RadioButton1"},
        {ControlKind::RingButton, 12, "RadioButton12"},
        {ControlKind::SkillButton, 13, "RadioButton13"},
        {ControlKind::SkillButton, 16, "RadioButton16"},
        {ControlKind::Booster, 1, "CheckBox1"},
        {ControlKind::Booster, 3, "CheckBox3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickControl(c.kind, c.number).name, c.name);
}

// A number no control of that kind has must never stand for another control (it used to give
// CheckBox4, so a wrong number silently toggled the Adren booster).
TEST(Wiring, ANumberNoControlHasIsRefused) {
    struct Case {
        ControlKind kind;
        int number;
    };
    const Case cases[] = {{ControlKind::Button, 9},       {ControlKind::Button, -1},
                          {ControlKind::RingButton, 0},   {ControlKind::RingButton, 13},
                          {ControlKind::SkillButton, 12}, {ControlKind::SkillButton, 17},
                          {ControlKind::Booster, 0},      {ControlKind::Booster, 5}};
    for (const Case& c : cases)
        EXPECT_THROW((void)clickControl(c.kind, c.number), std::out_of_range)
            << int(c.kind) << " " << c.number;
}

} // namespace
} // namespace vsc::test
