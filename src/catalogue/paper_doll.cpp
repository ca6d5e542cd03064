/*
 * Composes a picture by laying icons over a background, and logs each piece with its top-left
 * corner. setBackground swaps the whole picture and restarts the log, so it has to run before the
 * icons that belong on top. drawIcon then brings an icon to the picture's pixel format, places it
 * with iconOffset, clips it to the picture and passes it row by row to copyOpaque. Both sides must
 * be Format_RGB32, because the rows are read and written as QRgb.
 */
#include "catalogue/paper_doll.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vsc {

namespace {
// Copies the pixels that are not magenta; four at a time where the processor allows.
void copyOpaque(const QRgb* in, QRgb* out, int count) {
    // Shared by both loops: the vector loop leaves x at the first pixel it did not handle and the
    // plain loop finishes from there. With a count of 10 the first does 8 pixels and the second 2.
    // A count of zero or less runs neither.
    int x = 0;
#if defined(__SSE2__)
    // Masks off the top byte, which carries no colour in Format_RGB32, so 0xFFFF00FF and
    // 0x00FF00FF both count as magenta.
    const __m128i colour = _mm_set1_epi32(0xFFFFFF);
    const __m128i magenta = _mm_set1_epi32(static_cast<int>(PaperDoll::kTransparent));
    for (; x + 4 <= count; x += 4) {
        // The unaligned load is needed because a clipped row can start at any pixel, not just on a
        // 16-byte boundary.
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        // Each lane becomes all ones where the source is magenta and all zeros elsewhere, which
        // lets the store below pick old or new pixels without a branch.
        const __m128i keep = _mm_cmpeq_epi32(_mm_and_si128(src, colour), magenta);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_and_si128(keep, dst), _mm_andnot_si128(keep, src)));
    }
#endif
    for (; x < count; ++x)
        if ((in[x] & 0xFFFFFFu) != PaperDoll::kTransparent)
            out[x] = in[x];
}
} // namespace

// QImage leaves the pixels of a new picture uninitialised, so the fill is what gives it defined
// contents before a background arrives.
PaperDoll::PaperDoll() : image_(kWidth, kHeight, QImage::Format_RGB32) { image_.fill(Qt::white); }

void PaperDoll::setBackground(const QImage& background, const std::string& file) {
    // The picture takes the background's size, whatever it is, which is why drawIcon clips against
    // image_ and not against kWidth and kHeight.
    image_ = background.convertToFormat(QImage::Format_RGB32);
    drawings_.clear();
    drawings_.push_back({file, 0, 0});
}

void PaperDoll::drawIcon(const QImage& icon, const std::string& file, int cellX, int cellY) {
    // Returning here also keeps an empty icon out of the log.
    if (icon.isNull() || icon.width() == 0 || icon.height() == 0)
        return;
    const QImage src = icon.format() == QImage::Format_RGB32 ? icon : icon.convertToFormat(QImage::Format_RGB32);
    // A 39-pixel-wide icon on a cell at 0 gives (34 - 39) / 2 = -2, so x0 can be negative and the
    // clipping below has to allow for it.
    const int x0 = iconOffset(cellX, src.width());
    const int y0 = iconOffset(cellY, src.height());
    // The bounds are in the icon's own rows and columns. With y0 = -3 the first three rows are
    // skipped; with y0 = 300 on a picture 315 high only rows 0 to 14 are drawn. An icon wholly
    // above or below leaves lastRow at or under firstRow, so the loop does not run.
    const int firstRow = std::max(0, -y0);
    const int lastRow = std::min(src.height(), image_.height() - y0);
    const int firstCol = std::max(0, -x0);
    const int lastCol = std::min(src.width(), image_.width() - x0);
    const uchar* from = src.constBits();
    // bits() detaches image_ from any QImage sharing its pixels, so drawing cannot alter the
    // background image the caller passed in. Calling it once before the loop avoids repeating that
    // check for each row.
    uchar* to = image_.bits();
    const qsizetype fromStride = src.bytesPerLine(), toStride = image_.bytesPerLine();
    for (int sy = firstRow; sy < lastRow; ++sy) {
        const auto* in = reinterpret_cast<const QRgb*>(from + sy * fromStride);
        // The row start is shifted by x0, and firstCol makes up for a negative shift: x0 = -2 goes
        // with firstCol = 2, so writing begins at column 0.
        auto* out = reinterpret_cast<QRgb*>(to + (y0 + sy) * toStride) + x0;
        copyOpaque(in + firstCol, out + firstCol, lastCol - firstCol);
    }
    // Logs the corner before clipping, even when no pixel landed inside the picture.
    drawings_.push_back({file, x0, y0});
}

} // namespace vsc
