#include "catalogue/paper_doll.h"

#include <algorithm>

namespace vsc {

PaperDoll::PaperDoll() : image_(kWidth, kHeight, QImage::Format_RGB32) { image_.fill(Qt::white); }

void PaperDoll::setBackground(const QImage& background, const std::string& file) {
    image_ = background.convertToFormat(QImage::Format_RGB32);
    drawings_.clear();
    drawings_.push_back({file, 0, 0});
}

void PaperDoll::drawIcon(const QImage& icon, const std::string& file, int cellX, int cellY) {
    if (icon.isNull() || icon.width() == 0 || icon.height() == 0)
        return;
    const QImage src = icon.convertToFormat(QImage::Format_RGB32);
    const int x0 = iconOffset(cellX, src.width());
    const int y0 = iconOffset(cellY, src.height());
    const int firstRow = std::max(0, -y0);
    const int lastRow = std::min(src.height(), image_.height() - y0);
    const int firstCol = std::max(0, -x0);
    const int lastCol = std::min(src.width(), image_.width() - x0);
    for (int sy = firstRow; sy < lastRow; ++sy) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(y0 + sy));
        for (int sx = firstCol; sx < lastCol; ++sx)
            if ((in[sx] & 0xFFFFFFu) != kTransparent)
                out[x0 + sx] = in[sx];
    }
    drawings_.push_back({file, x0, y0});
}

} // namespace vsc
