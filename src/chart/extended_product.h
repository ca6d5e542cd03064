// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart's damage figures are products carried in the FPU's extended precision: a 64-bit
// significand, rounded to nearest with ties to even after every multiplication. This is that
// arithmetic done exactly with integers, so the figures do not depend on what long double is
// on the machine that builds us.
#include <bit>
#include <cstdint>
#include <limits>

namespace vsc {

__extension__ typedef unsigned __int128 UInt128;

// (-1)^negative x significand x 2^exponent; the significand is at most 64 bits wide.
struct Extended {
    bool negative = false;
    uint64_t significand = 0;
    int exponent = 0;
};

constexpr Extended extendedFromInt(int32_t value) {
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(int64_t(value)) : uint64_t(value);
    return {negative, magnitude, 0};
}

// A finite double split into its sign, 53-bit significand and exponent.
constexpr Extended extendedFromDouble(double value) {
    // The compiler's own cast: the C++ library of the WebAssembly build has no std::bit_cast yet.
    const uint64_t bits = __builtin_bit_cast(uint64_t, value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    if (biased == 0)
        return {negative, fraction, -1074}; // zero or subnormal
    return {negative, fraction | (uint64_t(1) << 52), biased - 1075};
}

constexpr int bitWidth(UInt128 v) {
    const uint64_t high = static_cast<uint64_t>(v >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<uint64_t>(v));
}

// v x 2^exponent rounded to 64 significant bits, to nearest, ties to even.
constexpr Extended roundToExtended(bool negative, UInt128 v, int exponent) {
    const int width = bitWidth(v);
    if (width <= 64)
        return {negative, static_cast<uint64_t>(v), exponent};
    int shift = width - 64;
    UInt128 kept = v >> shift;
    const UInt128 dropped = v & ((UInt128(1) << shift) - 1);
    const UInt128 half = UInt128(1) << (shift - 1);
    if (dropped > half || (dropped == half && (kept & 1) != 0))
        ++kept;
    if ((kept >> 64) != 0) { // rounded up to 2^64: one bit wider, and still exact
        kept >>= 1;
        ++shift;
    }
    return {negative, static_cast<uint64_t>(kept), exponent + shift};
}

// a x factor, rounded as the FPU rounds an extended product.
constexpr Extended extendedTimes(Extended a, double factor) {
    const Extended f = extendedFromDouble(factor);
    return roundToExtended(a.negative != f.negative, UInt128(a.significand) * f.significand,
                           a.exponent + f.exponent);
}

// Truncated toward zero to a 32-bit integer. A value out of range gives INT32_MIN, the FPU's
// "integer indefinite"; the chart's factors never lead there.
constexpr int32_t truncateToInt32(Extended a) {
    uint64_t magnitude = 0;
    if (a.exponent <= -64)
        magnitude = 0;
    else if (a.exponent < 0)
        magnitude = a.significand >> -a.exponent;
    else if (a.exponent >= 32 || (a.significand >> (32 - a.exponent)) != 0)
        return std::numeric_limits<int32_t>::min();
    else
        magnitude = a.significand << a.exponent;
    constexpr uint64_t limit = uint64_t(1) << 31;
    if (magnitude > limit || (magnitude == limit && !a.negative))
        return std::numeric_limits<int32_t>::min();
    return a.negative ? static_cast<int32_t>(uint64_t(0) - magnitude) : static_cast<int32_t>(magnitude);
}

// (value x first) x second, each product in extended precision, truncated toward zero.
constexpr int32_t extendedProduct(int32_t value, double first, double second) {
    return truncateToInt32(extendedTimes(extendedTimes(extendedFromInt(value), first), second));
}

// Figures the game shows: the first two are one lower than their decimal products.
static_assert(extendedProduct(500, 0.7, 0.46) == 160);
static_assert(extendedProduct(200, 0.25, 2.42) == 120);
static_assert(extendedProduct(1000, 0.15, 3.16) == 474);

} // namespace vsc
