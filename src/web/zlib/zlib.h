// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stands in for zlib's header in the page's build: the one function of zlib the core uses, with
// zlib's own names and types, computed by web/crc32.
#include <cstddef>

#include "web/crc32.h"

using uLong = unsigned long;
using uInt = unsigned int;
using Bytef = unsigned char;
#define Z_NULL 0

inline uLong crc32(uLong crc, const Bytef* buf, uInt len) {
    return buf == nullptr ? 0 : vsc::web::crc32Ieee(static_cast<uint32_t>(crc), buf, len);
}
