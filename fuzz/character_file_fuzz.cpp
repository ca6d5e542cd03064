// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the character-file reader as File > Open does: a fresh sheet, shown, then a
// file holding the bytes opened (the bytes as File > Open has read them: nothing goes to disk, and
// every pass draws the pictures, held in memory), then the chart page entered and each skill
// button clicked. Whatever the bytes, nothing may crash, the sheet's rules
// must hold afterwards, a file that cannot be read must change nothing, bytes over 1 MiB are never
// a sheet, and saving right after loading must write back what was read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/stat_calc.h"
#include "start_up_sheet.h"
#include "storage/character_file.h"
#include "support/sheet_invariants.h"

namespace {

// The most bytes a character file may have: 1 MiB.
constexpr size_t kMostBytes = 1048576;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "character file fuzz: %s\n", what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vsc;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<SheetInputs> file = decodeCharacterFile(bytes);

    static fuzz::StartUpSheets sheets;
    StatCalc& calc = sheets.next();
    const std::string before = encodeCharacterFile(calc.inputs());
    const FileStatus result = openCharacterBytes(calc, bytes);
    if ((result == FileStatus::Done) != file.has_value())
        fail("the reader and the decoder disagree about the file");
    if (size > kMostBytes && file)
        fail("bytes over 1 MiB were read as a character file");
    const SheetInputs after = calc.inputs();

    if (!file) {
        if (result != FileStatus::ReadFailed)
            fail("an unreadable file gave another failure than a read error");
        if (encodeCharacterFile(after) != before)
            fail("an unreadable file changed the sheet");
    } else {
        const std::string again = encodeCharacterFile(*file);
        if (bytes.substr(0, again.size()) != again)
            fail("the fields read do not write back to the bytes they came from");
        SheetInputs expected = *file;
        const std::optional<SheetInputs> old = decodeCharacterFile(before);
        for (size_t r = 0; r < expected.ringStats.size(); ++r)
            if (expected.ringStats[r] < 1 || expected.ringStats[r] > 4)
                expected.ringStats[r] = old->ringStats[r]; // a choice outside 1..4 is ignored
        if (encodeCharacterFile(after) != encodeCharacterFile(expected))
            fail("saving after loading would not write back what was read");
    }
    if (const std::string broken = test::sheetViolation(calc); !broken.empty())
        fail("after loading: " + broken);

    if (const std::string broken = test::chartAfterEverySkill(calc); !broken.empty())
        fail("on the chart: " + broken);
    return 0;
}
