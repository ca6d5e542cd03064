#pragma once
// The mid-game sheets the benchmarks run on: a level-600 Philar (three rings, no weapon) and a
// level-600 Kitara with her sword, both with points spread and top-level options chosen.
#include <memory>
#include <string>
#include <vector>

#include "engine/stat_calc.h"

namespace vsc::bench {

inline void philar600(StatCalc& c) {
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, "20");
    c.typeText(FieldId::AllocStr, "100");
    c.typeText(FieldId::AllocSpr, "600");
    c.typeText(FieldId::AllocDex, "246");
    c.typeText(FieldId::AllocPow, "300");
    c.clickRingButton(2); // ring 1 gives Spirit
    c.NecklaceClick(2);
    c.Ring1Click(0);
    c.Ring2Click(2);
    c.Ring3Click(1);
    c.ArmorClick(3);
    c.HelmClick(1);
    c.BootsClick(4);
}

inline void kitaraSword600(StatCalc& c) {
    c.typeText(FieldId::Character, "Kitara"); // her first weapon is the sword
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, "5");
    c.typeText(FieldId::AllocStr, "500");
    c.typeText(FieldId::AllocSpr, "250");
    c.typeText(FieldId::AllocDex, "300");
    c.typeText(FieldId::AllocPow, "161");
    c.WeaponsClick(2);
    c.Ring1Click(3);
    c.ShieldClick(2);
    c.GlovesClick(1);
    c.PantsClick(4);
}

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
