// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/field_text.h"

#include "rules/wrap.h"

namespace vsc {

namespace {
// Reads a field's text in one left-to-right walk over blanks, sign and digits, and writes a number
// back as decimal text.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
} // namespace

int32_t readNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = wrapAdd(wrapMul(value, 10), text[i] - '0');
    // With "-2147483648" the digits have already wrapped to INT32_MIN, which wrapNeg leaves as it
    // is.
    return negative ? wrapNeg(value) : value;
}

std::string formatNumber(int32_t value) { return std::to_string(value); }

} // namespace vsc
