// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper doll saved as a PNG picture, with the same care as a sheet: written whole or not at
// all, through symbolic links, never onto anything but a regular file.
#include <string>

#include "pictures/image.h"

namespace vsc {

// Writes the picture as a PNG file at `path` (a file-system path), as writeFileAtomically writes a
// sheet. False when it was not written; an old file of that name is then as it was.
[[nodiscard]] bool writePngFile(const std::string& path, const Image& picture);

} // namespace vsc
