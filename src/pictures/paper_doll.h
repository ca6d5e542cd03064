// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 231 x 315 picture of the character page, and a log of what was drawn onto it since the
// background was last loaded (the command-line report lists it). Copies of a paper doll share
// one picture until one of them draws: a copy of the sheet costs no picture of its own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/image.h"
#include "pictures/pictures.h"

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
    static constexpr Pixel kTransparent = 0xFF00FF; // magenta

    // A white picture, shared by every new paper doll until it draws.
    PaperDoll();

    // Whether drawings are logged. A window that never lists them keeps no log.
    void setLogging(bool on) { logging_ = on; }

    // Loads the background from the source, replacing the whole picture and starting the log
    // again. A picture that cannot be loaded throws and leaves everything as it was.
    void loadBackground(const PictureSource& source, std::string_view file);
    // Replaces the whole picture with this background (tests and tools).
    void setBackground(const Image& background, std::string_view file);
    // The icon rule: centre the picture on the 34 x 34 cell at (cellX, cellY), truncating the
    // half-difference toward zero, and draw it with magenta left out. An empty picture draws nothing.
    void drawIcon(const Image& icon, std::string_view file, int cellX, int cellY);

    const Image& image() const { return *image_; }
    const std::vector<DollDrawing>& drawings() const { return drawings_; }
    // Takes the other's picture when it holds the very same pixels, so that the two share it.
    void shareIfSame(const PaperDoll& other) {
        if (image_ != other.image_ && *image_ == *other.image_)
            image_ = other.image_;
    }
    // Whether two paper dolls share one picture (neither has drawn since one was copied).
    bool sharesPictureWith(const PaperDoll& other) const { return image_ == other.image_; }

    bool operator==(const PaperDoll& other) const {
        return drawings_ == other.drawings_ && (image_ == other.image_ || *image_ == *other.image_);
    }

private:
    Image& ownImage();
    void startLog(std::string_view file);

    std::shared_ptr<Image> image_;
    std::vector<DollDrawing> drawings_;
    bool logging_ = true;
};

// Where the icon rule puts the top-left corner of a picture of the given size.
constexpr int iconOffset(int cell, int size) { return cell + (34 - size) / 2; }

} // namespace vsc
