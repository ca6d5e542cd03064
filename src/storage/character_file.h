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
#include "pictures/file_bytes.h"

namespace vsc {

class StatCalc;

// The option bytes stand in this order, which is not that of the option fields.
inline constexpr std::array<OptionId, 11> kFileOptionOrder{
    OptionId::Necklace, OptionId::Ring1,  OptionId::Ring2, OptionId::Ring3, OptionId::Helm,  OptionId::Armor,
    OptionId::Boots,    OptionId::Gloves, OptionId::Belt,  OptionId::Pants, OptionId::Shield};

inline constexpr size_t kFileByteCount = 15;

// A character file is at most 1 MiB (a real one is under 200 bytes; its texts are as long as a
// player typed them). A larger file is not read at all, and larger bytes are no character file,
// wherever they come from: the cap bounds every text a file can bring.
inline constexpr size_t kMostCharacterFileBytes = size_t(1) << 20;

// Whether the inputs can be written at all: a line feed pasted into a field would end its line
// early and shift every field after it, so such a file would load as another sheet.
[[nodiscard]] bool canBeSaved(const SheetInputs& inputs);
// The file's bytes. A text of any length is written whole. The numbers are written as their low
// 8 bits.
std::string encodeCharacterFile(const SheetInputs& inputs);
// The inputs a file's bytes hold, or nothing when they end before the last byte or are more than
// kMostCharacterFileBytes. Bytes after the last one are ignored; a carriage return before a line feed stays
// part of its text; the bytes read back as signed values.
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
// Otherwise applies it (which may throw PictureError, as any pass may). When the file could not be
// read, `why` (if given) says why; a file read whole leaves it FileRead::Read.
[[nodiscard]] FileStatus openCharacterFile(StatCalc& calc, const std::string& path, FileRead* why = nullptr);
// The same for a file's bytes already read: bytes that end early change nothing.
[[nodiscard]] FileStatus openCharacterBytes(StatCalc& calc, std::string_view bytes);

// Reads a character file whole: a regular file of at most kMostCharacterFileBytes, else nothing
// is read and the answer says why (bytes is then empty).
[[nodiscard]] FileRead readCharacterFileBytes(const std::string& path, std::string& bytes);
// The whole contents of a character file, or nothing when it cannot be read (as above).
[[nodiscard]] std::optional<std::string> readWholeFile(const std::string& path);

// Writes a file whole or not at all, as a careful editor saves: the new bytes go into a new file
// beside the file they replace, reach the disk, and only then take its name over. A symbolic link
// is followed, so the file it points to is replaced and the link stays. An existing file that the
// user may not write, or that nobody may write (no write permission bit at all, as `chmod a-w`
// leaves it; so even for root, who may write anything), is refused and left alone, as is
// anything that is not a regular file. A replaced file keeps its permission bits; a new one gets
// 0666 less the user's umask. False when the save did not complete: then nothing changed, unless
// only the folder's own sync failed after the new file took the name.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace vsc
