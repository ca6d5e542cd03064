#pragma once
// The character file (".vth"): the sheet's inputs as seven text lines, each ended by a line feed,
// then fifteen single bytes: the three ring choices, the weapon type and eleven options. No
// header, version or checksum. Saving writes what the user chose, never what a pass derives.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/item.h"
#include "engine/sheet_fields.h"

namespace vsc {

class StatCalc;

// The seven text lines, in file order.
inline constexpr std::array<FieldId, 7> kFileTextFields{
    FieldId::Character, FieldId::Level,    FieldId::PowerPellets, FieldId::AllocStr,
    FieldId::AllocSpr,  FieldId::AllocDex, FieldId::AllocPow};

// The option bytes stand in this order, which is not that of the option fields.
inline constexpr std::array<OptionId, 11> kFileOptionOrder{
    OptionId::Necklace, OptionId::Ring1,  OptionId::Ring2, OptionId::Ring3, OptionId::Helm,  OptionId::Armor,
    OptionId::Boots,    OptionId::Gloves, OptionId::Belt,  OptionId::Pants, OptionId::Shield};

inline constexpr size_t kFileByteCount = 15;

// What one file holds. The bytes are kept as the 32-bit values they stand for: written as their
// low 8 bits, read back as signed bytes.
struct CharacterFile {
    std::array<std::string, 7> lines;   // texts of kFileTextFields, as the controls hold them
    std::array<int32_t, 3> ringStats{}; // 1 Str, 2 Spr, 3 Dex, 4 Pow
    int32_t weaponType = 0;
    std::array<int32_t, 11> options{}; // in kFileOptionOrder
};

// The sheet's inputs as they stand.
CharacterFile captureCharacterFile(const StatCalc& calc);
// The file's bytes. A text of any length is written whole.
std::string encodeCharacterFile(const CharacterFile& file);
// The fields of a file's bytes, or nothing when they end before the last byte. Bytes after the
// last one are ignored; a carriage return before a line feed stays part of its text.
std::optional<CharacterFile> decodeCharacterFile(std::string_view bytes);
// Puts a file's fields into the sheet, each with the reactions it has on the window: the texts
// (the sheet recalculates as they arrive, the character box waits for the character change),
// ring choices 1 to 4, the weapon type and options unchanged, then the character change keeping
// the weapon type, then one more pass. A picture that cannot be loaded stops it where it is.
void applyCharacterFile(StatCalc& calc, const CharacterFile& file);

// The outcome of a save or an open, for the view to show. When !ok, the view shows `message` in
// a message box captioned `caption`, with the buttons OK and Cancel; either just closes it.
struct FileResult {
    bool ok = true;
    std::string message;
    std::string caption;
};

inline constexpr std::string_view kReadError = "Error reading from file";
inline constexpr std::string_view kWriteError = "Error writing to file";
inline constexpr std::string_view kFileErrorCaption = "File Error";

// What the open and save dialogs offer.
inline constexpr std::string_view kFileFilter = "Vanthir Stat Calc (*.vth)|*.vth|All Files (*.*)|*.*";
inline constexpr std::string_view kDefaultExtension = "vth";
inline constexpr std::string_view kInitialFolder = ".";

// Writes the sheet's inputs to a file, replacing one of that name only once everything is
// written; when that fails, the old file stays as it was and the result says so.
FileResult saveCharacterFile(const StatCalc& calc, const QString& path);
// Reads the whole file first; a file that cannot be read or ends early changes nothing.
// Otherwise applies it (which may throw PictureError, as any pass may).
FileResult openCharacterFile(StatCalc& calc, const QString& path);

} // namespace vsc
