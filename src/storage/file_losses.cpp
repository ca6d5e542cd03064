// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_losses.h"

#include <optional>

#include "engine/comparison.h"
#include "engine/stat_calc.h"
#include "storage/character_file.h"

namespace vsc {

// Works out what saving would lose by trying it: the build's inputs go through the file's bytes
// into a start-up sheet, and the resulting build is compared with the current one. A value the
// file leaves out therefore counts as lost only where it differs from what opening gives. The
// losses found can then be put into words as one notice.
std::vector<FileLoss> whatTheFileLoses(const StatCalc& calc) {
    const SheetBuild now = calc.build();
    // Through the file's own bytes: a number the file keeps as its low byte comes back as that.
    const std::optional<SheetInputs> kept = decodeCharacterFile(encodeCharacterFile(now.inputs));
    if (!kept)
        return {};
    const auto opened = startUpSheet();
    opened->applyInputs(*kept);
    const SheetBuild back = opened->build();
    std::vector<FileLoss> lost;
    if (back.weaponOption != now.weaponOption)
        lost.push_back(FileLoss::WeaponVariant);
    if (back.boosters != now.boosters)
        lost.push_back(FileLoss::Boosters);
    if (back.worn != now.worn)
        lost.push_back(FileLoss::PositionsTakenOff);
    return lost;
}

std::string_view fileLossName(FileLoss loss) {
    switch (loss) {
    case FileLoss::WeaponVariant: return "the weapon variant";
    case FileLoss::Boosters: return "the boosters";
    case FileLoss::PositionsTakenOff: return "the positions taken off";
    }
    // Reached only for a value that is none of the enumerators.
    return {};
}

std::string fileLossNotice(const std::vector<FileLoss>& losses) {
    if (losses.empty())
        return {};
    std::string list;
    for (size_t i = 0; i < losses.size(); ++i) {
        // Two losses read "a or b", three "a, b or c".
        if (i > 0)
            list += i + 1 == losses.size() ? " or " : ", ";
        list += fileLossName(losses[i]);
    }
    return "Saved, but the file does not keep " + list + ": Copy Build Code keeps the whole build.";
}

} // namespace vsc
