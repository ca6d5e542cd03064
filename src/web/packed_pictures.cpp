// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/packed_pictures.h"

#include <utility>

#include "pictures/bitmap_file.h"

namespace vsc::web {

// The whole entry is replaced, so an earlier file's decoded image goes with it and the next load
// decodes the new file.
void PackedPictures::add(std::string_view tablePath, std::vector<unsigned char> file) {
    const std::lock_guard lock(decoding_);
    pictures_[slashPath(tablePath)] = Entry{std::move(file), std::nullopt};
}

void PackedPictures::load(std::string_view tablePath, Image& into) const {
    const std::lock_guard lock(decoding_);
    const auto found = pictures_.find(slashPath(tablePath));
    if (found == pictures_.end())
        throw PictureError(tablePath);
    const Entry& entry = found->second;
    // A failed decode is stored as a null Image, so a bad file is tried once and then throws on
    // each load. `into` is written only on success.
    if (!entry.decoded) {
        Image image;
        if (!decodePlainBitmap(entry.file.data(), entry.file.size(), image))
            image = Image{};
        entry.decoded = std::move(image);
    }
    if (entry.decoded->isNull())
        throw PictureError(tablePath);
    into = *entry.decoded;
}

} // namespace vsc::web
