// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/build_code.h"

#include <array>
#include <cstdint>

#include "storage/character_file.h"
#include "storage/crc32.h"

namespace vsc {

namespace {

// Turns a build into one line of checked text and back. Encoding appends the extra bytes and then
// the checksum to the character file's bytes, and writes the whole as base64url behind the prefix.
// Decoding undoes this from the outside in: length cap, blanks, prefix, base64, checksum, layout
// and flag bits, so a build is filled in only once these checks have passed. The file part has no
// stored length, so fileLength finds its end by counting line feeds. A character's position in
// this alphabet is its 6-bit value.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// 4 bytes of WeaponOption, 1 of boosters and 2 of worn flags; encodeBuildCode must append just as
// many.
constexpr size_t kExtraSize = 7;
constexpr size_t kCrcSize = 4;
// One set bit for each worn position; a set bit above them makes decodeBuildCode refuse the code.
constexpr uint32_t kWornBits = (1u << kWornCount) - 1;

// Shifting fixes the byte order, so codes do not depend on the machine: 0x0102 in 2 bytes gives 02
// 01.
void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t littleEndian(std::string_view bytes) {
    uint32_t value = 0;
    // Runs from the last byte down, so the first ends up lowest; i-- > 0 tests before it
    // decrements, which lets an unsigned index stop at 0.
    for (size_t i = bytes.size(); i-- > 0;)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

int sextet(char c) {
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// How many bytes the character file at the front of `bytes` takes: seven lines and fifteen bytes.
std::optional<size_t> fileLength(std::string_view bytes) {
    size_t at = 0;
    for (int line = 0; line < 7; ++line) {
        const size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos)
            return std::nullopt;
        at = end + 1;
    }
    if (bytes.size() - at < kFileByteCount)
        return std::nullopt;
    return at + kFileByteCount;
}

} // namespace

std::string base64UrlEncode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 |
                           uint32_t(uint8_t(bytes[i + 2]));
        for (int shift = 18; shift >= 0; shift -= 6)
            out += kAlphabet[(v >> shift) & 63];
    }
    // One byte left over gives 2 characters ending in 4 zero bits, two give 3 ending in 2 zero
    // bits; the decoder insists on those zeros.
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2)
            v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        if (rest == 2)
            out += kAlphabet[(v >> 6) & 63];
    }
    return out;
}

std::optional<std::string> base64UrlDecode(std::string_view text) {
    // Padding only at the end, and no more of it than a last group can have.
    size_t padding = 0;
    while (!text.empty() && text.back() == '=') {
        text.remove_suffix(1);
        ++padding;
    }
    // A last group holds 2, 3 or 4 characters; one alone carries 6 bits, too few for a byte.
    if (padding > 2 || (padding > 0 && (text.size() + padding) % 4 != 0) || text.size() % 4 == 1)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const int v = sextet(c);
        if (v < 0)
            return std::nullopt;
        // Older bits may shift out at the top: only the lowest count bits are still needed.
        bits = bits << 6 | uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>(static_cast<uint8_t>(bits >> count));
        }
    }
    // The bits left over must be zero: each byte string has exactly one code.
    if ((bits & ((1u << count) - 1)) != 0)
        return std::nullopt;
    return out;
}

std::optional<std::string> encodeBuildCode(const SheetBuild& build) {
    if (!canBeSaved(build.inputs))
        return std::nullopt;
    std::string bytes = encodeCharacterFile(build.inputs);
    putLittleEndian(bytes, static_cast<uint32_t>(build.weaponOption), 4);
    uint32_t boosters = 0;
    for (size_t b = 0; b < build.boosters.size(); ++b)
        boosters |= uint32_t(build.boosters[b]) << b;
    putLittleEndian(bytes, boosters, 1);
    uint32_t worn = 0;
    for (size_t w = 0; w < build.worn.size(); ++w)
        worn |= uint32_t(build.worn[w]) << w;
    putLittleEndian(bytes, worn, 2);
    // The checksum is computed as an argument, before the call appends to bytes, so it covers file
    // and extra but not itself.
    putLittleEndian(bytes, crc32Of(bytes), 4);
    std::string code = std::string(kBuildCodePrefix) + base64UrlEncode(bytes);
    // A code that no reader takes would only be refused where it is pasted.
    if (code.size() > kMostBuildCodeCharacters)
        return std::nullopt;
    return code;
}

std::optional<SheetBuild> decodeBuildCode(std::string_view code) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Counted before anything is copied or decoded: a text of millions of characters costs no more
    // than a look at each.
    size_t characters = 0;
    for (char c : code)
        if (!blank(c) && ++characters > kMostBuildCodeCharacters)
            return std::nullopt;
    std::string text;
    text.reserve(characters);
    for (char c : code)
        if (!blank(c))
            text += c;
    if (!std::string_view(text).starts_with(kBuildCodePrefix))
        return std::nullopt;
    const std::optional<std::string> bytes =
        base64UrlDecode(std::string_view(text).substr(kBuildCodePrefix.size()));
    if (!bytes || bytes->size() < kCrcSize)
        return std::nullopt;
    const std::string_view body = std::string_view(*bytes).substr(0, bytes->size() - kCrcSize);
    if (littleEndian(std::string_view(*bytes).substr(body.size())) != crc32Of(body))
        return std::nullopt;
    const std::optional<size_t> length = fileLength(body);
    // The extra part must be exactly 7 bytes: decodeCharacterFile ignores surplus bytes, so they
    // have to be refused here.
    if (!length || body.size() - *length != kExtraSize)
        return std::nullopt;
    const std::optional<SheetInputs> inputs = decodeCharacterFile(body.substr(0, *length));
    const std::string_view extra = body.substr(*length);
    const uint32_t boosters = littleEndian(extra.substr(4, 1));
    const uint32_t worn = littleEndian(extra.substr(5, 2));
    // Unused flag bits must be zero, or different codes could stand for the same build.
    if (!inputs || (boosters & ~0xFu) != 0 || (worn & ~kWornBits) != 0)
        return std::nullopt;
    SheetBuild build;
    build.inputs = *inputs;
    build.weaponOption = static_cast<int32_t>(littleEndian(extra.substr(0, 4)));
    for (size_t b = 0; b < build.boosters.size(); ++b)
        build.boosters[b] = (boosters >> b & 1u) != 0;
    for (size_t w = 0; w < build.worn.size(); ++w)
        build.worn[w] = (worn >> w & 1u) != 0;
    return build;
}

} // namespace vsc
