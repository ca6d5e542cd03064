// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/character_file.h"

#include "engine/stat_calc.h"

namespace vsc {

namespace {

// Converts the sheet's inputs to a character file's bytes and back, and connects that to files and
// to a live StatCalc. Encoder and decoder walk texts, ring stats, weapon type and options in the
// same order, and that order is the whole format, so a change to one must be made in the other.
// Opening decodes into a separate SheetInputs first and touches the StatCalc only when that
// succeeded. Saving tests canBeSaved itself, because encodeCharacterFile does not.
char lowByte(int32_t value) { return static_cast<char>(static_cast<uint8_t>(static_cast<uint32_t>(value))); }

// The sign comes from the low 8 bits alone: a saved 255 comes back as -1 and 200 as -56.
int32_t signedByte(char byte) { return static_cast<int8_t>(static_cast<uint8_t>(byte)); }

} // namespace

bool canBeSaved(const SheetInputs& inputs) {
    for (const std::string& text : inputs.texts)
        if (text.find('\n') != std::string::npos)
            return false;
    return true;
}

std::string encodeCharacterFile(const SheetInputs& inputs) {
    std::string bytes;
    for (const std::string& line : inputs.texts) {
        bytes += line;
        bytes += '\n';
    }
    for (int32_t stat : inputs.ringStats)
        bytes += lowByte(stat);
    bytes += lowByte(inputs.weaponType);
    for (OptionId o : kFileOptionOrder)
        bytes += lowByte(inputs.options[index(o)]);
    return bytes;
}

std::optional<SheetInputs> decodeCharacterFile(std::string_view bytes) {
    if (bytes.size() > kMostCharacterFileBytes)
        return std::nullopt;
    SheetInputs inputs;
    size_t at = 0;
    for (std::string& line : inputs.texts) {
        const size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            return std::nullopt;
        line.assign(bytes.substr(at, end - at));
        at = end + 1;
    }
    // Here at is at most the size, so the subtraction cannot go below zero; passing this test
    // keeps the unchecked byte reads below inside the data.
    if (bytes.size() - at < kFileByteCount)
        return std::nullopt;
    for (int32_t& stat : inputs.ringStats)
        stat = signedByte(bytes[at++]);
    inputs.weaponType = signedByte(bytes[at++]);
    for (OptionId o : kFileOptionOrder)
        inputs.options[index(o)] = signedByte(bytes[at++]);
    return inputs;
}

FileStatus saveCharacterFile(const StatCalc& calc, const std::string& path) {
    const SheetInputs inputs = calc.inputs();
    // The order matters: a text that cannot be saved stops here before writeFileAtomically is
    // called.
    if (!canBeSaved(inputs) || !writeFileAtomically(path, encodeCharacterFile(inputs)))
        return FileStatus::WriteFailed;
    return FileStatus::Done;
}

FileStatus openCharacterFile(StatCalc& calc, const std::string& path, FileRead* why) {
    std::string bytes;
    const FileRead read = readCharacterFileBytes(path, bytes);
    if (why)
        *why = read;
    if (read != FileRead::Read)
        return FileStatus::ReadFailed;
    return openCharacterBytes(calc, bytes);
}

FileStatus openCharacterBytes(StatCalc& calc, std::string_view bytes) {
    const std::optional<SheetInputs> inputs = decodeCharacterFile(bytes);
    if (!inputs)
        return FileStatus::ReadFailed;
    calc.applyInputs(*inputs);
    return FileStatus::Done;
}

} // namespace vsc
