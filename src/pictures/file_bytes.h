// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a whole file into memory with as few system calls as it takes.
#include <cstddef>
#include <vector>

namespace vsc {

enum class FileRead {
    Read,    // the bytes are in the buffer
    Missing, // nothing there, or not a regular file (a folder of that name): look elsewhere
    Failed,  // a regular file that could not be read
};

// Reads the file into the front of the buffer and sets length to its size. The buffer only ever
// grows, so reading many files through one buffer allocates (and clears) nothing once it is large
// enough.
[[nodiscard]] FileRead readRegularFile(const char* path, std::vector<unsigned char>& buffer, size_t& length);

} // namespace vsc
