// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CRC-32 with the IEEE polynomial, as zlib's crc32 computes it: the build codes' checksum in the
// page, where zlib is not at hand (it is not built for WebAssembly here). The native programs
// use zlib itself; a test holds the two to the same results.
#include <cstddef>
#include <cstdint>

namespace vsc::web {

// Continues `crc` (0 to start) over `size` bytes, as zlib's crc32(crc, bytes, size).
uint32_t crc32Ieee(uint32_t crc, const unsigned char* bytes, size_t size);

} // namespace vsc::web
