// SPDX-License-Identifier: GPL-3.0-or-later
// A text given on the command line (or by the page) reaches a field as Qt reads local 8-bit text
// on Unix and writes Latin-1: the conversion is Qt-free so that the page takes the same texts.
#include <QString>
#include <gtest/gtest.h>
#include <random>

#include "headless/command_line.h"

namespace vsc::test {
namespace {

std::string throughQt(const std::string& argument) {
    return QString::fromLocal8Bit(argument).toLatin1().toStdString();
}

TEST(ArgumentText, TakesLatin1AndMarksWhatLatin1CannotHold) {
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {"Philar", "Philar"},
        {"Zo\xc3\xab", "Zo\xeb"},
        {"\xc2\xa0\xc3\xbf", "\xa0\xff"},
        {"\xe2\x82\xac", "?"},               // the euro sign
        {"\xf0\x9f\x98\x80.", "\x3f\x3f."},    // past U+FFFF: two halves, two marks
        {"\xef\xbb\xbfPhilar", "Philar"},      // a byte-order mark at the start
        {"a\xef\xbb\xbf", "a?"},             // elsewhere it is a character like another
        {"\xc3", "?"},                       // cut short at the end
        {"\xe2\x82x", "??x"},                // cut short by another character
        {"\xc0\xaf", "??"},                  // an overlong form
        {"\xed\xa0\x80", "???"},             // a UTF-16 half
        {"\xf4\x90\x80\x80", "????"},        // past U+10FFFF
        {"\xff\x80", "??"},
        {"", ""},
    };
    // clang-format on
    for (const auto& [argument, field] : cases) {
        EXPECT_EQ(sheet::fieldTextFromArgument(argument), field) << argument;
        EXPECT_EQ(throughQt(argument), field) << argument;
    }
}

TEST(ArgumentText, AgreesWithQtOnRandomBytes) {
    // Bytes that lead, continue or break UTF-8 sequences, mixed with any byte at all.
    const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBB,
                                   0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xDF, 0xE0, 0xE1, 0xEC,
                                   0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(15);
    for (int round = 0; round < 200000; ++round) {
        std::string argument;
        for (size_t n = random() % 9; n > 0; --n)
            argument += static_cast<char>(random() % 2 ? edges[random() % std::size(edges)] : random() % 256);
        ASSERT_EQ(sheet::fieldTextFromArgument(argument), throughQt(argument)) << "round " << round;
    }
}

// Messages quote arguments as valid UTF-8: what is UTF-8 stays, each byte that is not becomes U+FFFD.
TEST(ArgumentText, MessagesQuoteArgumentsAsValidUtf8) {
    // clang-format off
    const std::pair<std::string, std::string> cases[] = {
        {"Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x98\x80", "Zo\xc3\xab \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xef\xbb\xbfPhilar", "\xef\xbb\xbfPhilar"},                       // kept, as given
        {"H\xff", "H\xef\xbf\xbd"},
        {"\xe2\x82x", "\xef\xbf\xbd\xef\xbf\xbdx"},                        // cut short by another
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                          // an overlong form
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},         // a UTF-16 half
        {"\xc3", "\xef\xbf\xbd"},
        {"", ""},
    };
    // clang-format on
    for (const auto& [argument, message] : cases)
        EXPECT_EQ(sheet::validUtf8(argument), message) << argument;
    // Qt marks the same bytes, one U+FFFD each.
    std::mt19937 random(33);
    for (int round = 0; round < 100000; ++round) {
        std::string argument = "x";
        for (size_t n = random() % 9; n > 0; --n)
            argument += static_cast<char>(random() % 256);
        ASSERT_EQ(sheet::validUtf8(argument), QString::fromUtf8(argument).toStdString()) << "round " << round;
    }
}

} // namespace
} // namespace vsc::test
