// Feeds any bytes to the character-file reader as File > Open does: a fresh sheet, shown, then
// the file read from disk and applied (every pass reloads the pictures), then the chart page
// entered and each skill button clicked. Whatever the bytes, nothing may crash, the sheet's rules
// must hold afterwards, a file that cannot be read must change nothing, and saving right after
// loading must write back what was read.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/stat_calc.h"
#include "storage/character_file.h"
#include "support/sheet_invariants.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "character file fuzz: %s\n", what.c_str());
    std::abort();
}

QString scratchFile() {
    static QTemporaryDir dir;
    if (!dir.isValid())
        fail("no temporary folder");
    return dir.filePath("fuzz.vth");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vsc;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<CharacterFile> file = decodeCharacterFile(bytes);

    const QString path = scratchFile();
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes.data(), qint64(size)) != qint64(size))
            fail("cannot write the scratch file");
    }

    StatCalc calc{PictureSource(QStringLiteral(VSC_FUZZ_PICTURE_DIR))};
    calc.FormShow();
    const std::string before = encodeCharacterFile(captureCharacterFile(calc));
    const FileResult result = openCharacterFile(calc, path);
    if (result.ok != file.has_value())
        fail("the reader and the decoder disagree about the file");
    const CharacterFile after = captureCharacterFile(calc);

    if (!file) {
        if (result.message != kReadError || result.caption != kFileErrorCaption)
            fail("an unreadable file gave the message \"" + result.message + "\"");
        if (encodeCharacterFile(after) != before)
            fail("an unreadable file changed the sheet");
    } else {
        const std::string again = encodeCharacterFile(*file);
        if (bytes.substr(0, again.size()) != again)
            fail("the fields read do not write back to the bytes they came from");
        CharacterFile expected = *file;
        const std::optional<CharacterFile> old = decodeCharacterFile(before);
        for (size_t r = 0; r < expected.ringStats.size(); ++r)
            if (expected.ringStats[r] < 1 || expected.ringStats[r] > 4)
                expected.ringStats[r] = old->ringStats[r]; // a choice outside 1..4 is ignored
        if (encodeCharacterFile(after) != encodeCharacterFile(expected))
            fail("saving after loading would not write back what was read");
    }
    if (const std::string broken = test::sheetViolation(calc); !broken.empty())
        fail("after loading: " + broken);

    calc.TabSheet2Enter();
    for (int button = 13; button <= 16; ++button)
        calc.clickSkillButton(button);
    if (const std::string broken = test::chartViolation(calc); !broken.empty())
        fail("on the chart: " + broken);
    return 0;
}
