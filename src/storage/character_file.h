// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character file (".vth"): the sheet's inputs as seven text lines, each ended by a line feed,
// then fifteen single bytes: the three ring choices, the weapon type and eleven options. No
// header, version or checksum. Saving writes what the user chose, never what a pass derives.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/item.h"
#include "engine/sheet_state.h"

namespace vsc {

class StatCalc;

// The option bytes stand in this order, which is not that of the option fields.
inline constexpr std::array<OptionId, 11> kFileOptionOrder{
    OptionId::Necklace, OptionId::Ring1,  OptionId::Ring2, OptionId::Ring3, OptionId::Helm,  OptionId::Armor,
    OptionId::Boots,    OptionId::Gloves, OptionId::Belt,  OptionId::Pants, OptionId::Shield};

inline constexpr size_t kFileByteCount = 15;

// Whether the inputs can be written at all: a line feed pasted into a field would end its line
// early and shift every field after it, so such a file would load as another sheet.
[[nodiscard]] bool canBeSaved(const SheetInputs& inputs);
// The file's bytes. A text of any length is written whole. The numbers are written as their low
// 8 bits.
std::string encodeCharacterFile(const SheetInputs& inputs);
// The inputs a file's bytes hold, or nothing when they end before the last byte. Bytes after the
// last one are ignored; a carriage return before a line feed stays part of its text; the bytes
// read back as signed values.
[[nodiscard]] std::optional<SheetInputs> decodeCharacterFile(std::string_view bytes);

// How a save or an open went. The view says so in its own words.
enum class FileStatus {
    Done,
    ReadFailed,  // missing, unreadable or ending early: nothing changed
    WriteFailed, // not written (or not saveable): an old file of that name is as it was
};

// Writes the sheet's inputs to a file (a file-system path), replacing one of that name only once
// everything is written.
[[nodiscard]] FileStatus saveCharacterFile(const StatCalc& calc, const std::string& path);
// Reads the whole file first; a file that cannot be read or ends early changes nothing.
// Otherwise applies it (which may throw PictureError, as any pass may).
[[nodiscard]] FileStatus openCharacterFile(StatCalc& calc, const std::string& path);
// The same for a file's bytes already read: bytes that end early change nothing.
[[nodiscard]] FileStatus openCharacterBytes(StatCalc& calc, std::string_view bytes);

// The whole contents of a file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::string& path);
// Writes a file whole or not at all: into a new file beside it, then renamed over it.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace vsc
