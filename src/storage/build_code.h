// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Build codes: a sheet as one line of text that survives chat and forum posts. A code carries
// what the character file holds and what a build needs beyond it (the weapon variant, the
// boosters, the positions worn), so that its reader sees the very figures its writer saw:
//
//   "VTH1:" + base64url(file + extra + crc), without '=' padding
//   file  = the character file exactly as File > Save writes it
//   extra = WeaponOption (4 bytes, least significant first), the boosters (1 byte: bit 0 Mora,
//           bit 1 Coura, bit 2 Dex, bit 3 Adren), the worn flags (2 bytes, least significant
//           first: bit k is position k in the order of Worn)
//   crc   = CRC-32 of file + extra (zlib's), 4 bytes, least significant first
#include <optional>
#include <string>
#include <string_view>

#include "engine/sheet_state.h"
#include "rules/limits.h"

namespace vsc {

inline constexpr std::string_view kBuildCodePrefix = "VTH1:";
// The code of a build; nothing for a build File > Save would refuse (a text holding a line feed)
// or whose code would be longer than kMostBuildCodeCharacters, the most a reader takes.
[[nodiscard]] std::optional<std::string> encodeBuildCode(const SheetBuild& build);
// The build a code holds. Blanks, tabs and line breaks anywhere are ignored; anything that is not
// exactly a code gives nothing, and so does a text of more than kMostBuildCodeCharacters others.
[[nodiscard]] std::optional<SheetBuild> decodeBuildCode(std::string_view code);

// RFC 4648's URL-safe alphabet, without padding; decoding accepts padding at the end only.
std::string base64UrlEncode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> base64UrlDecode(std::string_view text);

} // namespace vsc
