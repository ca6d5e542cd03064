// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a field's text becomes a number and back.
#include <cstdint>
#include <string>
#include <string_view>

namespace vsc {

// Reads like the C library's atol on a 32-bit long: leading white space, one optional sign,
// digits up to the first other character; no digits read as 0; the value wraps around.
int32_t readNumber(std::string_view text);

// Plain decimal, "-" before a negative value.
std::string formatNumber(int32_t value);

} // namespace vsc
