// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding the plain Windows bitmaps the pictures come as, without going through a general
// image reader: every pass reads a dozen of them, on every keystroke.
#include <cstddef>

#include "pictures/image.h"

namespace vsc {

// An uncompressed 24- or 32-bit bitmap file into `into` (opaque pixels). Returns false for
// anything else (another kind of bitmap, or bytes that are not a whole bitmap), and then leaves
// `into` as it was: the caller hands such bytes to a general reader. A picture of the size
// `into` already has reuses its pixel store.
[[nodiscard]] bool decodePlainBitmap(const unsigned char* data, size_t size, Image& into);

} // namespace vsc
