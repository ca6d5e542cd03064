// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/paper_doll.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vsc {

namespace {
// Copies the pixels that are not magenta; four at a time where the processor allows.
void copyOpaque(std::span<const Pixel> from, std::span<Pixel> to) {
    const Pixel* in = from.data();
    Pixel* out = to.data();
    const size_t count = std::min(from.size(), to.size());
    size_t x = 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_set1_epi32(0xFFFFFF);
    const __m128i magenta = _mm_set1_epi32(static_cast<int>(PaperDoll::kTransparent));
    for (; x + 4 <= count; x += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i keep = _mm_cmpeq_epi32(_mm_and_si128(src, colour), magenta);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_and_si128(keep, dst), _mm_andnot_si128(keep, src)));
    }
#endif
    for (; x < count; ++x)
        if ((in[x] & 0xFFFFFFu) != PaperDoll::kTransparent)
            out[x] = in[x];
}

const std::shared_ptr<Image>& blankPicture() {
    static const auto blank = std::make_shared<Image>(PaperDoll::kWidth, PaperDoll::kHeight, 0xFFFFFFFFu);
    return blank;
}
} // namespace

PaperDoll::PaperDoll() : image_(blankPicture()) {}

// The picture is shared with copies (and the blank one with every new paper doll): drawing
// takes a picture of its own first.
Image& PaperDoll::ownImage() {
    if (image_.use_count() > 1)
        image_ = std::make_shared<Image>(*image_);
    return *image_;
}

void PaperDoll::startLog(std::string_view file) {
    drawings_.clear();
    if (logging_)
        drawings_.push_back({std::string(file), 0, 0});
}

void PaperDoll::loadBackground(const PictureSource& source, std::string_view file) {
    if (image_.use_count() > 1) {
        // Decoded into a picture of its own; the shared one stays as the copies know it.
        auto fresh = std::make_shared<Image>();
        source.load(file, *fresh);
        image_ = std::move(fresh);
    } else {
        source.load(file, *image_); // into the picture in place: a failure leaves it whole
    }
    startLog(file);
}

void PaperDoll::setBackground(const Image& background, std::string_view file) {
    image_ = std::make_shared<Image>(background);
    startLog(file);
}

void PaperDoll::drawIcon(const Image& icon, std::string_view file, int cellX, int cellY) {
    if (icon.isNull())
        return;
    Image& image = ownImage();
    const int x0 = iconOffset(cellX, icon.width);
    const int y0 = iconOffset(cellY, icon.height);
    // The part of the icon that lies on the picture, in the icon's own coordinates.
    const int firstRow = std::max(0, -y0);
    const int lastRow = std::min(icon.height, image.height - y0);
    const int firstCol = std::max(0, -x0);
    const int lastCol = std::min(icon.width, image.width - x0);
    if (firstCol < lastCol) {
        const auto count = static_cast<size_t>(lastCol - firstCol);
        for (int sy = firstRow; sy < lastRow; ++sy)
            copyOpaque(icon.rowSpan(sy).subspan(static_cast<size_t>(firstCol), count),
                       image.rowSpan(y0 + sy).subspan(static_cast<size_t>(x0 + firstCol), count));
    }
    if (logging_)
        drawings_.push_back({std::string(file), x0, y0});
}

} // namespace vsc
