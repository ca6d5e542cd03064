// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PNG files through libpng: the paper doll written out, and a picture of a player's own set that
// comes as a PNG read in. libpng's own messages are kept quiet: a failure is only the answer.
#include <cstddef>
#include <optional>
#include <string>

#include "pictures/image.h"

namespace vsc {

// The picture as the bytes of a PNG file: 8-bit RGB (the pixels are opaque), not interlaced,
// 100 dots an inch. Nothing for a picture of no pixels, or when libpng fails.
[[nodiscard]] std::optional<std::string> encodePng(const Image& picture);

// A PNG file of any kind (palette, grey, alpha, 16 bits, interlaced) into opaque pixels: each
// pixel keeps its colour and drops its alpha, 16-bit channels are rounded to 8 bits, and gamma is
// not applied. False, leaving `into` as it was, for bytes that are not a whole PNG, or for a
// picture wider or taller than 32,768 pixels.
[[nodiscard]] bool decodePng(const unsigned char* data, size_t size, Image& into);

} // namespace vsc
