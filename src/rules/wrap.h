// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 32-bit signed arithmetic that wraps around like the game's own figures do.
// Signed overflow is undefined in C++, so every sum and product goes through unsigned.
#include <cstdint>
#include <limits>

namespace vsc {

constexpr int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t wrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t wrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int32_t wrapNeg(int32_t a) { return wrapSub(0, a); }

// Truncating division; the one quotient that does not fit (INT32_MIN / -1) wraps to INT32_MIN.
constexpr int32_t wrapDiv(int32_t a, int32_t b) {
    if (b == -1)
        return wrapNeg(a);
    return a / b;
}

} // namespace vsc
