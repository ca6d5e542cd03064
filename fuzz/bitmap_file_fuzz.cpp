// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the plain-bitmap reader, as a picture of a player's own set comes to it, and
// draws what it reads onto the paper doll as an icon. Whatever the bytes, nothing may read outside
// them or write outside the pictures; the reader takes exactly the uncompressed 24- and 32-bit
// bitmaps whose pixels all lie within the bytes and leaves the picture as it was otherwise; what
// it reads is what a plain reading of our own, one pixel at a time, finds; reading into a picture
// of the same size keeps its pixel store; and the icon rule draws the picture where it says.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "pictures/bitmap_file.h"
#include "pictures/paper_doll.h"
#include "pictures/pictures.h"

namespace {

using namespace vsc;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bitmap file fuzz: %s\n", what.c_str());
    std::abort();
}

uint32_t little(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// The picture the bytes hold by the rules of a plain bitmap, read the slow way; nothing when the
// reader must refuse them. The header: "BM", the pixels' offset at 10; from 14 the info header's
// size (at least 40), the width and the height (signed: a negative height runs from the top),
// planes (1), bits per pixel (24 or 32) and compression (none). Rows are padded to four bytes.
std::optional<Image> plainReading(const uint8_t* data, size_t size) {
    if (size < 54 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const int64_t pixelsAt = little(data + 10, 4);
    const uint32_t headerSize = little(data + 14, 4);
    const int64_t width = static_cast<int32_t>(little(data + 18, 4));
    const int64_t height = static_cast<int32_t>(little(data + 22, 4));
    const uint32_t planes = little(data + 26, 2);
    const uint32_t depth = little(data + 28, 2);
    const uint32_t compression = little(data + 30, 4);
    if (headerSize < 40 || planes != 1 || (depth != 24 && depth != 32) || compression != 0)
        return std::nullopt;
    const int64_t rows = height < 0 ? -height : height;
    if (width < 1 || rows < 1 || width > 32768 || rows > 32768)
        return std::nullopt;
    const int64_t bytesPerPixel = depth / 8;
    const int64_t stride = (width * bytesPerPixel + 3) / 4 * 4;
    if (pixelsAt + rows * stride > static_cast<int64_t>(size))
        return std::nullopt;
    Image picture(static_cast<int>(width), static_cast<int>(rows), 0);
    for (int64_t y = 0; y < rows; ++y) {
        const int64_t fileRow = height < 0 ? y : rows - 1 - y;
        for (int64_t x = 0; x < width; ++x) {
            const uint8_t* p = data + pixelsAt + fileRow * stride + x * bytesPerPixel;
            picture.pixels[static_cast<size_t>(y * width + x)] =
                0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        }
    }
    return picture;
}

// The paper doll after drawing `icon` by the icon rule onto a white picture, the slow way.
void drawnByHand(const Image& icon, int cellX, int cellY, Image& into) {
    into.resize(PaperDoll::kWidth, PaperDoll::kHeight); // in place after the first input
    std::fill(into.pixels.begin(), into.pixels.end(), 0xFFFFFFFFu);
    const int x0 = cellX + (34 - icon.width) / 2;
    const int y0 = cellY + (34 - icon.height) / 2;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const int64_t tx = int64_t(x0) + x, ty = int64_t(y0) + y;
            const Pixel p = icon.pixel(x, y);
            if (tx >= 0 && ty >= 0 && tx < PaperDoll::kWidth && ty < PaperDoll::kHeight &&
                (p & 0xFFFFFFu) != PaperDoll::kTransparent)
                into.pixels[static_cast<size_t>(ty * PaperDoll::kWidth + tx)] = p;
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Image> wanted = plainReading(data, size);

    // A picture that is there before the read, as the paper doll's is on every pass.
    Image picture(3, 2, 0xFF123456u);
    const Image before = picture;
    const bool read = decodePlainBitmap(data, size, picture);
    if (read != wanted.has_value())
        fail(read ? "the reader took bytes that are not a whole plain bitmap"
                  : "the reader refused a whole plain bitmap");
    if (!read) {
        if (!(picture == before))
            fail("a refused bitmap changed the picture");
        return 0;
    }
    if (!(picture == *wanted))
        fail("the reader's picture differs from the bitmap's pixels, " + std::to_string(picture.width) +
             " x " + std::to_string(picture.height));

    // Read again into the picture it made: the same pixels, in the same store.
    const Pixel* store = picture.pixels.data();
    if (!decodePlainBitmap(data, size, picture) || !(picture == *wanted) || picture.pixels.data() != store)
        fail("reading again into a picture of the same size did not reuse it");

    // Drawn as an icon onto the paper doll, in a cell the bytes choose among the doll's own, those
    // at its edges and one outside it.
    static const int cells[][2] = {{5, 5},     {104, 114}, {197, 281}, {0, 0},
                                   {-17, 140}, {220, 300}, {-40, -40}, {300, 400}};
    const auto& cell = cells[(size + data[size - 1]) % std::size(cells)];
    static MemoryPictures white;
    static PaperDoll doll;
    static Image expected;
    static const bool ready = [] {
        white.add("statcalc.bmp", Image(PaperDoll::kWidth, PaperDoll::kHeight, 0xFFFFFFFFu));
        doll.setLogging(false);
        return true;
    }();
    (void)ready;
    doll.loadBackground(white, "statcalc.bmp");
    doll.drawIcon(picture, "icon.bmp", cell[0], cell[1]);
    drawnByHand(picture, cell[0], cell[1], expected);
    if (!(doll.image() == expected))
        fail("the icon drawn at " + std::to_string(cell[0]) + "," + std::to_string(cell[1]) +
             " is not where the icon rule puts it");
    return 0;
}
