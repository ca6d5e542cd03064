// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CRC-32 with the IEEE polynomial, as zlib's crc32 computes it: the build codes' checksum. Where
// zlib is built (the native programs) it does the work; where it is not (the page in WebAssembly),
// a table of our own does. The build says which (VSC_CRC32_FROM_ZLIB); our own is compiled
// everywhere, so that the native tests hold it to zlib's results.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vsc {

// The CRC-32 of the bytes.
uint32_t crc32Of(std::string_view bytes);

// Our own: continues `crc` (0 to start) over `size` bytes, as zlib's crc32(crc, bytes, size).
uint32_t tableCrc32(uint32_t crc, const unsigned char* bytes, size_t size);

} // namespace vsc
