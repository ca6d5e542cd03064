// SPDX-License-Identifier: GPL-3.0-or-later
// The build codes' CRC-32 gives zlib's results, ours as well as the one the build picked: a code made
// in the browser, where our own table does the work, carries the checksum that vanthir-sheet and
// the window write and check.
#include "storage/crc32.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

namespace vsc::test {
namespace {

uint32_t zlibCrc(uint32_t crc, const std::vector<unsigned char>& bytes, size_t from, size_t to) {
    return static_cast<uint32_t>(crc32(crc, bytes.data() + from, static_cast<uInt>(to - from)));
}

std::string_view text(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(Crc32, GivesTheCheckValuesOfTheIeeePolynomial) {
    const std::string nine = "123456789";
    const auto* bytes = reinterpret_cast<const unsigned char*>(nine.data());
    EXPECT_EQ(tableCrc32(0, bytes, nine.size()), 0xCBF43926u);
    EXPECT_EQ(crc32Of(nine), 0xCBF43926u);
    EXPECT_EQ(tableCrc32(0, bytes, 0), 0u);
    EXPECT_EQ(crc32Of(""), 0u);
    const unsigned char zero = 0;
    EXPECT_EQ(tableCrc32(0, &zero, 1), 0xD202EF8Du);
    EXPECT_EQ(crc32Of(std::string(1, '\0')), 0xD202EF8Du);
}

TEST(Crc32, AgreesWithZlibOnRandomBytesWholeAndInPieces) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 300; ++round) {
        std::vector<unsigned char> bytes(random() % 2048);
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(random());
        const size_t cut = bytes.empty() ? 0 : random() % bytes.size();
        const uint32_t whole = zlibCrc(0, bytes, 0, bytes.size());
        EXPECT_EQ(tableCrc32(0, bytes.data(), bytes.size()), whole) << "round " << round;
        EXPECT_EQ(crc32Of(text(bytes)), whole) << "round " << round;
        const uint32_t first = tableCrc32(0, bytes.data(), cut);
        EXPECT_EQ(first, zlibCrc(0, bytes, 0, cut)) << "round " << round;
        EXPECT_EQ(tableCrc32(first, bytes.data() + cut, bytes.size() - cut), whole) << "round " << round;
    }
}

} // namespace
} // namespace vsc::test
