// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calculator on the generated pictures, shown as the window shows it at start.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "engine/stat_calc.h"
#include "support/picture_copy.h"

namespace vsc::test {

// On the generated pictures held in memory: the pass reads no file.
inline std::unique_ptr<StatCalc> shownCalc() {
    auto calc = std::make_unique<StatCalc>(picturesInMemory());
    calc->FormShow();
    return calc;
}

// On the pictures of one folder on disk.
inline std::unique_ptr<StatCalc> shownCalc(const std::string& pictureFolder) {
    auto calc =
        std::make_unique<StatCalc>(std::make_shared<DiskPictures>(std::vector<std::string>{pictureFolder}));
    calc->FormShow();
    return calc;
}

// Changes the sheet's state directly, without a handler or a pass, as a test's starting point.
template <typename Change> void setState(StatCalc& calc, Change change) {
    SheetState state = calc.snapshot();
    change(state);
    calc.restore(state);
}

// A record as a table names it.
inline sItem named(std::string name, Figures figures = {}) {
    sItem item;
    item.figures() = figures;
    item.Name = std::move(name);
    return item;
}

// Reads a field as the sheet reads it.
inline int32_t num(const StatCalc& c, FieldId id) { return c.number(id); }

} // namespace vsc::test
