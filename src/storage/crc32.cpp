// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/crc32.h"

#include <algorithm>
#include <array>

#if VSC_CRC32_FROM_ZLIB
#include <zlib.h>
#endif

namespace vsc {

namespace {

// The remainder of each byte value, reflected (least significant bit first), as zlib's table.
constexpr std::array<uint32_t, 256> kRemainders = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t value = 0; value < 256; ++value) {
        uint32_t r = value;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 1u) != 0 ? 0xEDB88320u ^ (r >> 1) : r >> 1;
        table[value] = r;
    }
    return table;
}();

} // namespace

uint32_t tableCrc32(uint32_t crc, const unsigned char* bytes, size_t size) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = kRemainders[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

uint32_t crc32Of(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
#if VSC_CRC32_FROM_ZLIB
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes its lengths as unsigned int: a build never comes near, but feed it in pieces anyway.
    for (size_t at = 0; at < bytes.size();) {
        const auto piece = static_cast<uInt>(std::min<size_t>(bytes.size() - at, size_t(1) << 30));
        crc = crc32(crc, data + at, piece);
        at += piece;
    }
    return static_cast<uint32_t>(crc);
#else
    return tableCrc32(0, data, bytes.size());
#endif
}

} // namespace vsc
