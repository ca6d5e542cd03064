// SPDX-License-Identifier: GPL-3.0-or-later
// Build codes: the public format, a round trip over random sheets, and every way a code can be
// damaged.
#include <gtest/gtest.h>
#include <random>

#include "rules/characters.h"
#include "storage/build_code.h"
#include "storage/character_file.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

constexpr std::string_view kStartUpCode = "VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAA_w9D6rDF";

TEST(BuildCodes, TheStartUpSheetGivesThePublishedCode) {
    auto calc = shownCalc();
    EXPECT_EQ(encodeBuildCode(calc->build()), std::string(kStartUpCode));
    const std::optional<SheetBuild> back = decodeBuildCode(kStartUpCode);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->inputs.texts[0], "Philar");
    EXPECT_EQ(back->inputs.ringStats, (std::array<int32_t, 3>{1, 4, 4}));
    EXPECT_EQ(back->weaponOption, 1);
    EXPECT_EQ(back->boosters, (std::array<bool, 4>{}));
    for (bool worn : back->worn)
        EXPECT_TRUE(worn);
}

TEST(BuildCodes, Base64UrlMatchesTheStandardsExamples) {
    // RFC 4648's test vectors, less the padding.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},           {"f", "Zg"},          {"fo", "Zm8"},          {"foo", "Zm9v"},
        {"foob", "Zm9vYg"}, {"fooba", "Zm9vYmE"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "-_8"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64UrlEncode(bytes), text);
        EXPECT_EQ(base64UrlDecode(text), std::string(bytes));
    }
    EXPECT_EQ(base64UrlDecode("Zg=="), "f");
    EXPECT_EQ(base64UrlDecode("Zm8="), "fo");
    for (std::string_view bad : {"Z", "Zg=", "Zg===", "Z=g=", "Zh", "Zm9+", "Zm9/", "Zm 9"})
        EXPECT_FALSE(base64UrlDecode(bad)) << bad;
}

// Random sheets: every input, the weapon variant, boosters and worn positions at random.
SheetBuild randomBuild(std::mt19937& rng) {
    const auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    static const char* names[] = {"Vuduz",  "Canon", "Destino", "Jarexx", "Kitara", "Lavita",   "Lunarena",
                                  "Philar", "Sadad", "kitara",  "Nobody", "",       "\xe9t\xe9"};
    SheetBuild b;
    b.inputs.texts[0] = names[between(0, 12)];
    b.inputs.texts[1] = std::to_string(between(-5, 700));
    for (size_t i = 2; i < 7; ++i)
        b.inputs.texts[i] = between(0, 9) == 0 ? " 12x" : std::to_string(between(-3, 400));
    for (int32_t& r : b.inputs.ringStats)
        r = between(1, 4);
    b.inputs.weaponType = between(0, 6);
    for (int32_t& o : b.inputs.options)
        o = between(0, 9) == 0 ? between(-128, 127) : between(0, 4);
    b.weaponOption = between(0, 9) == 0 ? int32_t(rng()) : between(1, 12);
    for (size_t i = 0; i < 4; ++i)
        b.boosters[i] = between(0, 1) == 1;
    for (size_t i = 0; i < kWornCount; ++i)
        b.worn[i] = between(0, 4) != 0;
    return b;
}

// Passes until the formula items have followed their own figures.
void settle(StatCalc& calc) {
    for (int i = 0; i < 20; ++i) {
        const auto before = calc.state().fields;
        calc.Recalculate();
        if (calc.state().fields == before)
            return;
    }
}

TEST(BuildCodes, ASheetComesBackFromItsCodeWithItsFiguresAndItsCode) {
    std::mt19937 rng(20261215);
    for (int n = 0; n < 300; ++n) {
        auto sender = shownCalc();
        sender->applyBuild(randomBuild(rng));
        settle(*sender);
        const std::optional<std::string> code = encodeBuildCode(sender->build());
        ASSERT_TRUE(code) << n;
        const std::optional<SheetBuild> decoded = decodeBuildCode(*code);
        ASSERT_TRUE(decoded) << *code;
        // The file part is exactly what File > Save writes.
        const std::string bytes = *base64UrlDecode(code->substr(5));
        EXPECT_EQ(bytes.substr(0, bytes.size() - 11), encodeCharacterFile(sender->inputs()));

        auto receiver = shownCalc();
        receiver->applyBuild(*decoded);
        settle(*receiver);
        const SheetBuild sent = sender->build();
        const SheetBuild received = receiver->build();
        EXPECT_EQ(received.inputs, sent.inputs) << *code;
        EXPECT_EQ(received.weaponOption, sent.weaponOption) << *code;
        EXPECT_EQ(received.boosters, sent.boosters) << *code;
        EXPECT_EQ(received.worn, sent.worn) << *code;
        EXPECT_EQ(receiver->state().fields, sender->state().fields) << *code;
        EXPECT_EQ(encodeBuildCode(received), code) << *code;
    }
}

TEST(BuildCodes, ASheetThatCannotBeSavedHasNoCode) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Level, "6\n00");
    EXPECT_FALSE(encodeBuildCode(calc->build()));
}

// A name of k letters in place of "Philar" makes the start-up sheet's 45 bytes 39 + k, and the code
// "VTH1:" and ceil(4 (39 + k) / 3) letters: 4,096 characters at k = 3,029, the longest a reader
// takes, and 4,097 at k = 3,030.
TEST(BuildCodes, ASheetWhoseCodeNoReaderTakesHasNoCode) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Character, std::string(3029, 'a'));
    const std::optional<std::string> longest = encodeBuildCode(calc->build());
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->size(), 4096u);
    const std::optional<SheetBuild> back = decodeBuildCode(*longest);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->inputs.texts[0], std::string(3029, 'a'));

    calc->typeText(FieldId::Character, std::string(3030, 'a'));
    EXPECT_FALSE(encodeBuildCode(calc->build()));
    calc->typeText(FieldId::Character, std::string(131000, 'a'));
    EXPECT_FALSE(encodeBuildCode(calc->build()));
}

// A code made by hand from chosen bytes, with a right or a wrong checksum.
// The checksum is worked out bit by bit here (CRC-32, the IEEE polynomial, reflected), apart from
// the library the code uses.
std::string codeOf(std::string bytes, bool rightCrc = true) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    if (!rightCrc)
        crc ^= 1;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(crc >> (8 * i));
    return "VTH1:" + base64UrlEncode(bytes);
}

TEST(BuildCodes, DamagedCodesAreRefusedAndChangeNothing) {
    const std::string file =
        "Philar\n1\n0\n0\n0\n0\n0\n" + std::string("\x01\x04\x04", 3) + std::string(12, '\0');
    const std::string extra("\x01\x00\x00\x00\x00\xff\x0f", 7);
    ASSERT_EQ(codeOf(file + extra), kStartUpCode); // the hand-made checksum is the format's
    const std::string good(kStartUpCode);
    std::string oneChanged = good;
    oneChanged[20] = oneChanged[20] == 'A' ? 'B' : 'A';
    const std::pair<std::string, std::string> cases[] = {
        {"one character changed", oneChanged},
        {"cut short", good.substr(0, good.size() - 3)},
        {"one character added", good + "A"},
        {"wrong prefix", "VTH2:" + good.substr(5)},
        {"prefix in small letters", "vth1:" + good.substr(5)},
        {"no prefix", good.substr(5)},
        {"wrong checksum", codeOf(file + extra, false)},
        {"padding in the middle", good.substr(0, 20) + "=" + good.substr(20)},
        {"empty", ""},
        {"only whitespace", " \t\r\n "},
        {"a truncated file", codeOf(file.substr(0, file.size() - 1) + extra)},
        {"extra one byte short", codeOf(file + extra.substr(0, 6))},
        {"extra one byte long", codeOf(file + extra + '\0')},
        {"an unused booster bit", codeOf(file + std::string("\x01\x00\x00\x00\x10\xff\x0f", 7))},
        {"an unused worn bit", codeOf(file + std::string("\x01\x00\x00\x00\x00\xff\x1f", 7))},
        {"a character outside the alphabet", good.substr(0, 30) + "+" + good.substr(31)},
    };
    for (const auto& [what, code] : cases) {
        EXPECT_FALSE(decodeBuildCode(code)) << what;
    }
}

TEST(BuildCodes, BlanksAndLineBreaksInsideAGoodCodeAreIgnored) {
    const std::string good(kStartUpCode);
    const std::string spread = "  " + good.substr(0, 3) + " \t" + good.substr(3, 10) + "\r\n" +
                               good.substr(13, 30) + "\n" + good.substr(43) + "\n";
    EXPECT_TRUE(decodeBuildCode(spread));
    EXPECT_EQ(decodeBuildCode(spread), decodeBuildCode(good));
    // A level of two digits makes 46 bytes, whose last group takes two '=' of padding.
    SheetBuild level10 = *decodeBuildCode(good);
    level10.inputs.texts[1] = "10";
    const std::string code = *encodeBuildCode(level10);
    ASSERT_EQ((code.size() - 5) % 4, 2u);
    EXPECT_EQ(decodeBuildCode(code + "=="), level10);
    EXPECT_EQ(decodeBuildCode(code + "=\n="), level10);
    EXPECT_FALSE(decodeBuildCode(code + "="));
    EXPECT_FALSE(decodeBuildCode(good + "=="));
}

// A code is at most 4,096 characters, blanks and line breaks not counted and padding counted: a
// longer text is refused before it is decoded, however good a code it is. Here the start-up sheet
// with blanks after its name, its bytes written out by hand: 45 bytes and the blanks, four
// characters for each three bytes, and the prefix.
TEST(BuildCodes, ACodeLongerThan4096CharactersIsRefused) {
    const auto longName = [](size_t blanks) {
        return "Philar" + std::string(blanks, ' ') + "\n1\n0\n0\n0\n0\n0\n" + std::string("\x01\x04\x04", 3) +
               std::string(12, '\0') + std::string("\x01\x00\x00\x00\x00\xff\x0f", 7);
    };
    ASSERT_EQ(codeOf(longName(0)), kStartUpCode);
    const std::string at4096 = codeOf(longName(3023)); // 3,068 bytes: 4,091 characters and the prefix
    const std::string at4097 = codeOf(longName(3024)); // 3,069 bytes: 4,092 characters and the prefix
    ASSERT_EQ(at4096.size(), 4096u);
    ASSERT_EQ(at4097.size(), 4097u);
    std::string inLines;
    for (size_t at = 0; at < at4096.size(); at += 64)
        inLines += "  " + at4096.substr(at, 64) + "\r\n";

    struct Case {
        const char* what;
        std::string code;
        bool read;
    };
    const Case cases[] = {
        {"4,096 characters", at4096, true},
        {"4,096 characters in lines of 64, with blanks", inLines, true},
        {"4,096 characters and a padding character", at4096 + "=", false},
        {"4,097 characters", at4097, false},
        {"4,097 characters in lines", at4097.substr(0, 2000) + "\n" + at4097.substr(2000), false},
        {"5 KiB", codeOf(longName(3791)), false},                   // 3,836 bytes: 5,120 characters
        {"4 million characters", codeOf(longName(2999955)), false}, // 3,000,000 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SheetBuild> build = decodeBuildCode(c.code);
        ASSERT_EQ(build.has_value(), c.read);
        if (build) {
            EXPECT_EQ(build->inputs.texts[0], "Philar" + std::string(3023, ' '));
        }
    }
    EXPECT_EQ(codeOf(longName(3791)).size(), 5120u);
}

// Applying a build: the file part as File > Open does it, then worn flags, boosters and the weapon
// variant as the code says, then two passes.
TEST(BuildCodes, ABuildBringsWhatAFileLeavesOut) {
    auto calc = shownCalc();
    SheetBuild b = calc->build();
    b.inputs.texts[0] = "Kitara";
    b.inputs.texts[1] = "600";
    b.inputs.weaponType = WeaponSword;
    b.weaponOption = 2;
    b.boosters = {true, false, false, true};
    b.worn[index(Worn::Helm)] = false;
    calc->applyBuild(b);
    EXPECT_EQ(calc->characterId(), kKitara);
    EXPECT_EQ(calc->weaponOption(), 2);
    EXPECT_TRUE(calc->booster(1));
    EXPECT_TRUE(calc->booster(4));
    EXPECT_FALSE(calc->worn(Worn::Helm));
    EXPECT_EQ(calc->item(SlotId::Helm), sItem{});
    EXPECT_EQ(calc->item(SlotId::Weapon).Name, "Full Moon Blade");
}

} // namespace
} // namespace vsc::test
