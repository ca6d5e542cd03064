// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's pictures: their files as the page fetched them, each decoded the first time a sheet
// draws it. A page starts with some 250 pictures and draws a dozen of them, so decoding them all
// before the first figures would only keep the player waiting.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/pictures.h"

namespace vsc::web {

class PackedPictures final : public PictureSource {
public:
    // The file of a picture under its table path ("\" and "/" alike); a later one replaces it.
    void add(std::string_view tablePath, std::vector<unsigned char> file);
    // A plain bitmap decoded (once); PictureError when there is no such file or it is no plain
    // bitmap, as for a picture that is not there.
    void load(std::string_view tablePath, Image& into) const override;

private:
    struct Entry {
        std::vector<unsigned char> file;
        mutable std::optional<Image> decoded; // empty until first drawn; a null Image: not a bitmap
    };
    std::map<std::string, Entry, std::less<>> pictures_;
    mutable std::mutex decoding_;
};

} // namespace vsc::web
