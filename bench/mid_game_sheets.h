// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mid-game sheets the benchmarks run on (tests/support/mid_game_sheets.h), shown on the
// pictures as the program finds them.
#include <memory>
#include <string>
#include <vector>

#include "engine/stat_calc.h"
#include "support/mid_game_sheets.h"

namespace vsc::bench {

using test::kitaraSword600;
using test::philar600;

struct MidGameSheet {
    const char* name;
    void (*build)(StatCalc&);
};
inline const MidGameSheet kSheets[] = {{"Philar600", philar600}, {"KitaraSword600", kitaraSword600}};

// The pictures as the program finds them on disk.
inline const std::shared_ptr<const DiskPictures>& picturesOnDisk() {
    static const auto disk = std::make_shared<const DiskPictures>(DiskPictures::defaultFolders());
    return disk;
}

// A shown calculator on the pictures as the program finds them, holding one of the sheets.
inline std::unique_ptr<StatCalc>
shownSheet(const MidGameSheet& sheet, std::shared_ptr<const PictureSource> pictures = picturesOnDisk()) {
    auto calc = std::make_unique<StatCalc>(std::move(pictures));
    calc->FormShow();
    sheet.build(*calc);
    calc->Recalculate();
    return calc;
}

// Every picture file one pass opens, in order, as many times as it opens it. With every position
// worn each load is drawn, so the paper doll's drawing log is exactly the list of loads.
inline std::vector<std::string> filesOfOnePass(StatCalc& calc) {
    calc.Recalculate();
    std::vector<std::string> files;
    for (const DollDrawing& d : calc.paperDoll().drawings())
        files.push_back(picturesOnDisk()->resolve(d.file));
    return files;
}

} // namespace vsc::bench
