// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a character file leaves out of a sheet's build: the file keeps the inputs only, so the
// weapon variant, the boosters and the positions taken off come back as a fresh sheet has them.
// The views say so after a save; the build code keeps them all.
#include <string>
#include <string_view>
#include <vector>

namespace vsc {

class StatCalc;

enum class FileLoss { WeaponVariant, Boosters, PositionsTakenOff };

// What the sheet holds that opening its saved file into the start-up sheet does not give back,
// in that order; empty when the file keeps the whole build.
[[nodiscard]] std::vector<FileLoss> whatTheFileLoses(const StatCalc& calc);
// What is lost, in words: "the weapon variant", "the boosters", "the positions taken off".
[[nodiscard]] std::string_view fileLossName(FileLoss loss);
// The words the views show after such a save, or an empty text when nothing is lost.
[[nodiscard]] std::string fileLossNotice(const std::vector<FileLoss>& losses);

} // namespace vsc
