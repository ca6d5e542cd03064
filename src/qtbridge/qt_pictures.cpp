// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtbridge/qt_pictures.h"

#include <climits>
#include <cstring>

namespace vsc {

// Converts between encoded picture bytes, Qt images and the core's pixels: decoding copies rows
// into `into`, touching it only once Qt has succeeded, while asQImage() lends the picture's own
// memory.
bool qtPictureDecoder(const unsigned char* data, size_t size, Image& into) {
    // QImage::fromData() is given an int length, so a larger size would be narrowed.
    if (size > static_cast<size_t>(INT_MAX))
        return false;
    const QImage read = QImage::fromData(data, static_cast<int>(size));
    if (read.isNull())
        return false;
    const QImage rgb = read.convertToFormat(QImage::Format_RGB32);
    into.resize(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(into.row(y), rgb.constScanLine(y), into.bytesPerLine());
    return true;
}

QImage asQImage(const Image& picture) {
    if (picture.isNull())
        return {};
    return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                  static_cast<qsizetype>(picture.bytesPerLine()), QImage::Format_RGB32);
}

} // namespace vsc
