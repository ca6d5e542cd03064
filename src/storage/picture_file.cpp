// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/picture_file.h"

#include "pictures/png_file.h"
#include "storage/character_file.h"

namespace vsc {

// Encodes the picture in memory before the path is touched, so a failed encoding returns false
// with the old file unchanged.
bool writePngFile(const std::string& path, const Image& picture) {
    const std::optional<std::string> bytes = encodePng(picture);
    return bytes && writeFileAtomically(path, *bytes);
}

} // namespace vsc
