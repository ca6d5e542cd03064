#pragma once
// Decoding the plain Windows bitmaps the pictures come as, without going through a general
// image reader: every pass reads a dozen of them, on every keystroke.
#include <QImage>
#include <cstddef>

namespace vsc {

// An uncompressed 24- or 32-bit bitmap file as an RGB32 image; a null image for anything else
// (another kind of bitmap, or bytes that are not a whole bitmap), which the caller hands on to
// Qt's general reader.
// When reuse holds an RGB32 image of the same size, the pixels go into it instead of a new one
// (and it is returned); it is only written to once the bytes are known to be a whole bitmap.
QImage decodePlainBitmap(const unsigned char* data, size_t size, QImage* reuse = nullptr);

} // namespace vsc
