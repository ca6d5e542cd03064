// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/crc32.h"

#include <array>

namespace vsc::web {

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

uint32_t crc32Ieee(uint32_t crc, const unsigned char* bytes, size_t size) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = kRemainders[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

} // namespace vsc::web
