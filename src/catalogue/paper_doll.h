#pragma once
// The 231 x 315 picture of the character page, and a log of what was drawn onto it since the
// background was last loaded (the command-line report lists it).
#include <QImage>
#include <string>
#include <vector>

namespace vsc {

struct DollDrawing {
    std::string file; // the path as the tables write it
    int x = 0;
    int y = 0;
    bool operator==(const DollDrawing&) const = default;
};

class PaperDoll {
public:
    static constexpr int kWidth = 231;
    static constexpr int kHeight = 315;
    static constexpr QRgb kTransparent = 0xFF00FF; // magenta

    PaperDoll();

    // Replaces the whole picture with a freshly loaded background.
    void setBackground(const QImage& background, const std::string& file);
    // The picture itself, for a background to be decoded into in place.
    QImage* canvas() { return &image_; }
    // The icon rule: centre the picture on the 34 x 34 cell at (cellX, cellY), truncating the
    // half-difference toward zero, and draw it with magenta left out. An empty picture draws nothing.
    void drawIcon(const QImage& icon, const std::string& file, int cellX, int cellY);

    const QImage& image() const { return image_; }
    const std::vector<DollDrawing>& drawings() const { return drawings_; }

private:
    QImage image_;
    std::vector<DollDrawing> drawings_;
};

// Where the icon rule puts the top-left corner of a picture of the given size.
constexpr int iconOffset(int cell, int size) { return cell + (34 - size) / 2; }

} // namespace vsc
