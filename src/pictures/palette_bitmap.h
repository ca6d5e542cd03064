// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows bitmaps of 1, 4 or 8 bits a pixel with a palette, as older picture sets come: the
// plain reader takes only 24 and 32 bits.
#include <cstddef>

#include "pictures/image.h"

namespace vsc {

// An uncompressed palette bitmap (a Windows header of 40 bytes or more) into opaque pixels, each
// the colour its palette entry names. False, leaving `into` as it was, for anything else: another
// kind of bitmap (compressed, an OS/2 header), rows cut short, or a pixel whose entry is past the
// palette's end.
[[nodiscard]] bool decodePaletteBitmap(const unsigned char* data, size_t size, Image& into);

} // namespace vsc
