// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to Edit > Paste Build Code: the bytes are the clipboard's text, pasted on a fresh
// sheet, shown, on the pictures held in memory. A text that is not a build code must leave the sheet
// exactly as it was. A code is applied as one event; then the sheet's rules must hold, the build the
// sheet holds must write a code that reads back as the pasted build, the pasted build must write
// back the very code it came from (less blanks and padding), Compare with Build Code on the same
// code must see the same figures the paste shows, and the chart must stay within its bars once the
// page is entered and each skill button clicked. A text of more than 4,096 characters other than
// blanks is never a code, however good its bytes.
//
// A build code carries a checksum, so random changes to its text almost never give another valid
// code. The mutator below mostly changes the bytes inside a code and seals them with a fresh
// checksum, so that most inputs reach the sheet; the rest of the time it changes the text itself.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <zlib.h>

#include "engine/comparison.h"
#include "engine/stat_calc.h"
#include "rules/sheet_fields.h"
#include "start_up_sheet.h"
#include "storage/build_code.h"
#include "support/sheet_invariants.h"

namespace {

using namespace vsc;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "build code fuzz: %s\n", what.c_str());
    std::abort();
}

constexpr std::string_view kPrefix = "VTH1:";
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr size_t kChecksumSize = 4;
constexpr size_t kMostCharacters = 4096;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text as a code is written: no blanks, tabs or line breaks, no '=' padding at its end.
std::string written(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!isBlank(c))
            out += c;
    while (!out.empty() && out.back() == '=')
        out.pop_back();
    return out;
}

bool holdsLineFeed(const SheetInputs& inputs) {
    return std::any_of(inputs.texts.begin(), inputs.texts.end(),
                       [](const std::string& t) { return t.find('\n') != std::string::npos; });
}

// Whether a build's code would be longer than any reader takes: its file (each text and a line
// feed, then fifteen bytes), seven bytes of extra and four of CRC, four letters for every three
// bytes (the last group cut short), after the five letters of the prefix.
bool codeTooLong(const SheetInputs& inputs) {
    size_t bytes = 15 + 7 + 4;
    for (const std::string& t : inputs.texts)
        bytes += t.size() + 1;
    return 5 + (bytes * 4 + 2) / 3 > kMostBuildCodeCharacters;
}

// What the sheet holds after the paste: the pasted build, except that a ring choice outside 1..4
// leaves that ring as the sheet had it.
SheetBuild expectedAfterPaste(const SheetBuild& pasted, const SheetBuild& before) {
    SheetBuild expected = pasted;
    for (size_t r = 0; r < expected.inputs.ringStats.size(); ++r)
        if (expected.inputs.ringStats[r] < 1 || expected.inputs.ringStats[r] > 4)
            expected.inputs.ringStats[r] = before.inputs.ringStats[r];
    return expected;
}

std::string describe(const SheetBuild& b) {
    std::string out = "[";
    for (const std::string& t : b.inputs.texts)
        out += "\"" + t + "\" ";
    out += "rings";
    for (int32_t r : b.inputs.ringStats)
        out += " " + std::to_string(r);
    out += " weapon type " + std::to_string(b.inputs.weaponType) + " options";
    for (int32_t o : b.inputs.options)
        out += " " + std::to_string(o);
    out += " variant " + std::to_string(b.weaponOption) + " boosters ";
    for (bool on : b.boosters)
        out += on ? '1' : '0';
    out += " worn ";
    for (bool on : b.worn)
        out += on ? '1' : '0';
    return out + "]";
}

void checkSameBuild(const char* what, const SheetBuild& got, const SheetBuild& wanted) {
    if (!(got == wanted))
        fail(std::string(what) + ": " + describe(got) + " where " + describe(wanted) + " was wanted");
}

// --- The mutator's own reading and writing of codes, kept apart from the code under test ---

// The bytes inside a code with its checksum left off; nothing when the text does not have a code's
// shape (its checksum is not looked at).
std::optional<std::string> innerBytes(std::string_view text) {
    const std::string code = written(text);
    if (!std::string_view(code).starts_with(kPrefix))
        return std::nullopt;
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char c : std::string_view(code).substr(kPrefix.size())) {
        const size_t at = kAlphabet.find(c);
        if (at == std::string_view::npos)
            return std::nullopt;
        bits = (bits << 6 | uint32_t(at)) & 0xFFFFFFu;
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(static_cast<uint8_t>(bits >> count));
        }
    }
    if (bytes.size() < kChecksumSize)
        return std::nullopt;
    bytes.resize(bytes.size() - kChecksumSize);
    return bytes;
}

// A code of the bytes, with the checksum they call for.
std::string sealed(std::string bytes) {
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                            static_cast<uInt>(bytes.size()));
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(static_cast<uint8_t>(crc >> (8 * i)));
    std::string code(kPrefix);
    uint32_t bits = 0;
    int count = 0;
    for (char c : bytes) {
        bits = (bits << 8 | static_cast<uint8_t>(c)) & 0xFFFFFFu;
        count += 8;
        while (count >= 6) {
            count -= 6;
            code += kAlphabet[(bits >> count) & 63];
        }
    }
    if (count > 0)
        code += kAlphabet[(bits << (6 - count)) & 63];
    return code;
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    // Four mutations in five work inside a code, when the input is one.
    if (seed % 5 != 0 && maxSize > kPrefix.size()) {
        const std::optional<std::string> inner =
            innerBytes(std::string_view(reinterpret_cast<const char*>(data), size));
        // Every three bytes take four characters.
        const size_t room = (maxSize - kPrefix.size()) / 4 * 3;
        if (inner && room > kChecksumSize) {
            std::string bytes = *inner;
            const size_t capacity = room - kChecksumSize;
            const size_t length = std::min(bytes.size(), capacity);
            bytes.resize(capacity);
            bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), length, capacity));
            const std::string code = sealed(std::move(bytes));
            if (code.size() <= maxSize) {
                std::memcpy(data, code.data(), code.size());
                return code.size();
            }
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<SheetBuild> pasted = decodeBuildCode(text);
    if (pasted && static_cast<size_t>(std::count_if(text.begin(), text.end(),
                                                    [](char c) { return !isBlank(c); })) > kMostCharacters)
        fail("a text of more than 4,096 characters was read as a code");

    // A fresh sheet as the window shows it at start-up.
    static fuzz::StartUpSheets sheets;
    StatCalc& calc = sheets.next();
    // No copy of the sheet is kept across the paste: one would share the paper doll's picture, and
    // the paste's first pass would then draw into a fresh one (see start_up_sheet.h).
    const SheetBuild buildBefore = calc.build();

    if (!pasted) {
        // Paste Build Code refuses the text and the sheet stays the start-up sheet.
        if (!(calc.state() == sheets.shown()))
            fail("a text that is not a build code changed the sheet");
        return 0;
    }

    // A valid code is the only code of its build.
    const std::optional<std::string> again = encodeBuildCode(*pasted);
    if ((holdsLineFeed(pasted->inputs) || codeTooLong(pasted->inputs)) != !again)
        fail("a pasted build's texts and whether it can be written disagree");
    if (again) {
        if (*again != written(text))
            fail("the pasted build writes the code \"" + *again + "\", not the one pasted");
        const std::optional<SheetBuild> reread = decodeBuildCode(*again);
        if (!reread)
            fail("the code the pasted build writes does not read back");
        checkSameBuild("the pasted build written and read back", *reread, *pasted);
    }

    calc.applyBuild(*pasted);
    if (const std::string broken = test::sheetViolation(calc); !broken.empty())
        fail("after pasting: " + broken);

    const SheetBuild wanted = expectedAfterPaste(*pasted, buildBefore);
    const SheetBuild now = calc.build();
    const std::optional<std::string> code = encodeBuildCode(now);
    if (holdsLineFeed(now.inputs)) {
        if (code)
            fail("a build whose texts hold a line feed was written as a code");
        checkSameBuild("the sheet after pasting", now, wanted);
    } else if (codeTooLong(now.inputs)) {
        if (code)
            fail("a build whose code no reader takes was written as a code");
        checkSameBuild("the sheet after pasting", now, wanted);
    } else {
        if (!code)
            fail("the build after pasting cannot be written as a code");
        const std::optional<SheetBuild> copied = decodeBuildCode(*code);
        if (!copied)
            fail("the code of the build after pasting does not read back");
        checkSameBuild("the code of the build after pasting", *copied, wanted);
    }

    // Compare with Build Code computes the same sheet without pictures: no figure may differ.
    Comparison comparison;
    comparison.pinPasted(*pasted);
    const auto& reference = comparison.reference()->fields;
    for (size_t f = 0; f < kFieldCount; ++f)
        if (reference[f] != calc.state().fields[f])
            fail(std::string("the reference of the same code holds \"") + reference[f] + "\" in " +
                 std::string(fieldInfo(FieldId(f)).name) + ", the pasted sheet \"" + calc.state().fields[f] +
                 "\"");

    if (const std::string broken = test::chartAfterEverySkill(calc); !broken.empty())
        fail("on the chart: " + broken);
    return 0;
}
