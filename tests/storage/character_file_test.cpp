// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/character_file.h"

#include <filesystem>
#include <sys/stat.h>
#include <vector>

#include "pictures/pictures.h"
#include "rules/characters.h"
#include "support/calc_fixture.h"
#include "support/fifo_hang_guard.h"
#include "support/temporary_folder.h"

namespace vsc::test {
namespace {

const std::string kStartFile =
    std::string("Philar\n1\n0\n0\n0\n0\n0\n") + std::string("\x01\x04\x04\x00", 4) + std::string(11, '\0');

// Everything a load may touch, to tell whether a sheet changed at all.
struct SheetSnapshot {
    std::vector<std::string> fields;
    std::vector<int32_t> state;
    std::vector<bool> flags;
    bool operator==(const SheetSnapshot&) const = default;
};

SheetSnapshot snapshot(const StatCalc& c) {
    SheetSnapshot s;
    for (const FieldInfo& f : fieldTable())
        s.fields.push_back(c.text(f.id));
    s.state = {c.characterId(), c.weaponType(), c.allocatedTotal(), c.weaponOption(),
               c.ringStat(1),   c.ringStat(2),  c.ringStat(3)};
    for (size_t o = 0; o < kOptionCount; ++o)
        s.state.push_back(c.option(OptionId(o)));
    for (size_t w = 0; w < kWornCount; ++w)
        s.flags.push_back(c.worn(Worn(w)));
    s.flags.push_back(c.bonusPointsRed());
    return s;
}

class Counting : public CoreObserver {
public:
    void fieldChanged(FieldId) override { ++count; }
    void changed(Change) override { ++count; }
    int count = 0;
};

class CharacterFiles : public ::testing::Test {
protected:
    TemporaryFolder dir;
    std::unique_ptr<StatCalc> calc = shownCalc();

    std::string path(const std::string& name = "sheet.vth") const { return dir.file(name); }
    // The names in the folder, hidden ones included.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            names.push_back(e.path().filename().string());
        return names;
    }
    // A file of the start-up sheet with some lines and bytes replaced.
    static std::string fileWith(std::array<std::string, 7> lines, std::array<uint8_t, 15> bytes) {
        std::string s;
        for (const std::string& l : lines)
            s += l + "\n";
        for (uint8_t b : bytes)
            s += char(b);
        return s;
    }
    FileStatus load(const std::string& bytes) {
        writeBytes(path("in.vth"), bytes);
        return openCharacterFile(*calc, path("in.vth"));
    }
};

TEST_F(CharacterFiles, TheStartUpSheetIsThirtyFourBytes) {
    const FileStatus r = saveCharacterFile(*calc, path());
    EXPECT_EQ(r, FileStatus::Done);
    EXPECT_EQ(readBytes(path()), kStartFile);

    // Loading it back leaves the sheet as it was.
    const SheetSnapshot before = snapshot(*calc);
    EXPECT_TRUE(openCharacterFile(*calc, path()) == FileStatus::Done);
    EXPECT_EQ(snapshot(*calc), before);
}

TEST_F(CharacterFiles, AVariedSheetComesBackWithItsWeaponType) {
    calc->writeText(FieldId::Character, "Kitara");
    calc->writeText(FieldId::Level, "57");
    calc->writeText(FieldId::PowerPellets, "3");
    calc->writeText(FieldId::AllocStr, "20");
    calc->writeText(FieldId::AllocSpr, "7");
    calc->writeText(FieldId::AllocDex, "-2");
    calc->writeText(FieldId::AllocPow, "12x");
    calc->clickRingButton(3); // ring 1: Dex
    // Rings 2 and 3 are disabled for Kitara; set as a loaded file would.
    setState(*calc, [](SheetState& s) { s.ringStats = {s.ringStats[0], 2, 1}; });
    calc->Image1MouseUp(MouseButton::Left, 60, 170); // sword -> gun
    ASSERT_EQ(calc->weaponType(), WeaponGun);
    for (size_t i = 0; i < kFileOptionOrder.size(); ++i)
        calc->chooseOption(kFileOptionOrder[i], int32_t(i % 5));
    ASSERT_TRUE(saveCharacterFile(*calc, path()) == FileStatus::Done);
    const std::string saved = readBytes(path());
    EXPECT_EQ(saved, "Kitara\n57\n3\n20\n7\n-2\n12x\n" + std::string("\x03\x02\x01\x03", 4) +
                         std::string("\x00\x01\x02\x03\x04\x00\x01\x02\x03\x04\x00", 11));

    auto other = shownCalc();
    ASSERT_TRUE(openCharacterFile(*other, path()) == FileStatus::Done);
    EXPECT_EQ(other->characterId(), kKitara);
    EXPECT_EQ(other->weaponType(), WeaponGun); // not Kitara's first weapon
    // Formula items may take a few passes to settle; settled, both sheets agree in every figure.
    for (int pass = 0; pass < 4; ++pass) {
        calc->Recalculate();
        other->Recalculate();
    }
    EXPECT_EQ(snapshot(*other), snapshot(*calc));
    ASSERT_TRUE(saveCharacterFile(*other, path("again.vth")) == FileStatus::Done);
    EXPECT_EQ(readBytes(path("again.vth")), saved);
}

TEST_F(CharacterFiles, LoadedTextsGoInAsWrittenAndBytesAsSignedValues) {
    struct Case {
        const char* what;
        std::string bytes;
        std::array<std::string, 7> texts;
        int32_t characterId;
        std::array<int32_t, 3> rings;
        int32_t weaponType;
        int32_t necklaceOption;
        int32_t shieldOption;
    };
    const std::array<uint8_t, 15> start{1, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Case cases[] = {
        {"carriage returns stay in the texts",
         "Vuduz\r\n7\r\n1\r\n2\r\n0\r\n0\r\n0\r\n" + std::string("\x02\x03\x01\x00", 4) +
             std::string(11, '\0'),
         {"Vuduz\r", "7\r", "1\r", "2\r", "0\r", "0\r", "0\r"},
         0,
         {2, 3, 1},
         0,
         0,
         0},
        {"a name of no character stays in the box",
         fileWith({"Gandalf", "3", "0", "0", "0", "0", "0"}, {1, 4, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         {"Gandalf", "3", "0", "0", "0", "0", "0"},
         0,
         {1, 4, 4},
         2,
         0,
         0},
        {"empty lines are empty texts",
         fileWith({"", "", "", "", "", "", ""}, start),
         {"", "", "", "", "", "", ""},
         0,
         {1, 4, 4},
         0,
         0,
         0},
        {"an option byte beyond the menu is taken",
         fileWith({"Philar", "1", "0", "0", "0", "0", "0"}, {1, 4, 4, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}),
         {"Philar", "1", "0", "0", "0", "0", "0"},
         kPhilar,
         {1, 4, 4},
         0,
         7,
         9},
        {"bytes above 127 are negative; ring choices outside 1 to 4 are ignored",
         fileWith({"Sadad", "1", "0", "0", "0", "0", "0"},
                  {0xFF, 0, 5, 0x80, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFE}),
         {"Sadad", "1", "0", "0", "0", "0", "0"},
         kSadad,
         {1, 4, 4},
         -128,
         -1,
         -2},
        {"bytes after the last are ignored",
         fileWith({"Philar", "1", "0", "0", "0", "0", "0"}, {2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
             "tail",
         {"Philar", "1", "0", "0", "0", "0", "0"},
         kPhilar,
         {2, 2, 2},
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calc = shownCalc();
        const FileStatus r = load(c.bytes);
        ASSERT_EQ(r, FileStatus::Done);
        for (size_t i = 0; i < kInputFields.size(); ++i)
            EXPECT_EQ(calc->text(kInputFields[i]), c.texts[i]);
        EXPECT_EQ(calc->characterId(), c.characterId);
        EXPECT_EQ((std::array<int32_t, 3>{calc->ringStat(1), calc->ringStat(2), calc->ringStat(3)}), c.rings);
        EXPECT_EQ(calc->weaponType(), c.weaponType);
        EXPECT_EQ(calc->option(OptionId::Necklace), c.necklaceOption);
        EXPECT_EQ(calc->option(OptionId::Shield), c.shieldOption);
        for (size_t w = 0; w < kWornCount; ++w)
            EXPECT_TRUE(calc->worn(Worn(w)));
    }
}

TEST_F(CharacterFiles, LoadedTextsCountAsTheirNumbers) {
    ASSERT_TRUE(load("Vuduz\r\n7\r\n1\r\n2\r\n0\r\n0\r\n0\r\n" + std::string("\x01\x04\x04\x00", 4) +
                     std::string(11, '\0')) == FileStatus::Done);
    EXPECT_EQ(calc->allocatedTotal(), 2);
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "14"); // 7 x 2 + 1 x 2 - 2

    ASSERT_TRUE(load(fileWith({"Philar", "", "", "", "", "", ""},
                              {1, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) == FileStatus::Done);
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "0");
}

// A broken file is read to its end before anything is applied: no field, no state, no notice.
TEST_F(CharacterFiles, AFileCutShortAnywhereChangesNothing) {
    calc->writeText(FieldId::Level, "40");
    calc->writeText(FieldId::AllocPow, "5");
    const std::string valid =
        fileWith({"Kitara", "12", "1", "2", "3", "4", "5"}, {3, 2, 1, 5, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1});
    Counting seen;
    calc->setObserver(&seen);
    const SheetSnapshot before = snapshot(*calc);
    for (size_t n = 0; n < valid.size(); ++n) {
        const FileStatus r = load(valid.substr(0, n));
        EXPECT_EQ(r, FileStatus::ReadFailed) << n;
        EXPECT_EQ(snapshot(*calc), before) << n;
        EXPECT_EQ(seen.count, 0) << n;
    }
    EXPECT_TRUE(load(valid) == FileStatus::Done);
    EXPECT_EQ(calc->characterId(), kKitara);
}

TEST_F(CharacterFiles, AFileThatCannotBeReadChangesNothing) {
    const SheetSnapshot before = snapshot(*calc);
    for (const std::string& p : {path("missing.vth"), dir.path(), std::string()}) {
        const FileStatus r = openCharacterFile(*calc, p);
        EXPECT_EQ(r, FileStatus::ReadFailed) << p;
    }
    EXPECT_EQ(snapshot(*calc), before);
}

// A character file is at most 1 MiB: a sheet with filler after its last byte opens up to that
// size, and one byte more is refused before it is read, whether from a file or as bytes.
TEST_F(CharacterFiles, AFileOfMoreThanOneMebibyteIsRefused) {
    const std::string sheet =
        fileWith({"Kitara", "12", "0", "0", "0", "0", "0"}, {1, 4, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::string atCap = sheet + std::string(1048576 - sheet.size(), 'x');
    ASSERT_EQ(atCap.size(), 1048576u);

    const SheetSnapshot before = snapshot(*calc);
    writeBytes(path("over.vth"), atCap + "x");
    FileRead why = FileRead::Read;
    EXPECT_EQ(openCharacterFile(*calc, path("over.vth"), &why), FileStatus::ReadFailed);
    EXPECT_EQ(why, FileRead::TooLarge);
    EXPECT_EQ(openCharacterBytes(*calc, atCap + "x"), FileStatus::ReadFailed);
    EXPECT_FALSE(decodeCharacterFile(atCap + "x"));
    EXPECT_FALSE(readWholeFile(path("over.vth")));
    EXPECT_EQ(snapshot(*calc), before);

    writeBytes(path("at-cap.vth"), atCap);
    EXPECT_EQ(openCharacterFile(*calc, path("at-cap.vth"), &why), FileStatus::Done);
    EXPECT_EQ(why, FileRead::Read);
    EXPECT_EQ(calc->characterId(), kKitara);
    EXPECT_EQ(readWholeFile(path("at-cap.vth")), atCap);
}

// What cannot be a sheet is refused at once, and the reason is there for whoever shows it.
TEST_F(CharacterFiles, WhyAFileCouldNotBeReadIsKnown) {
    ASSERT_EQ(::mkfifo(path("fifo.vth").c_str(), 0600), 0);
    const std::pair<std::string, FileRead> cases[] = {
        {path("missing.vth"), FileRead::NotFound},
        {dir.path(), FileRead::NotRegular},
        {path("fifo.vth"), FileRead::NotRegular},
        {"/dev/zero", FileRead::NotRegular},
    };
    const SheetSnapshot before = snapshot(*calc);
    FifoHangGuard guard(path("fifo.vth"));
    for (const auto& [file, reason] : cases) {
        FileRead why = FileRead::Read;
        EXPECT_EQ(openCharacterFile(*calc, file, &why), FileStatus::ReadFailed) << file;
        EXPECT_EQ(why, reason) << file;
        std::string bytes = "left over";
        EXPECT_EQ(readCharacterFileBytes(file, bytes), reason) << file;
        EXPECT_EQ(bytes, "") << file;
    }
    EXPECT_EQ(snapshot(*calc), before);
}

TEST_F(CharacterFiles, TheNamedCharacterTakesOverOnlyAtTheEnd) {
    // While the texts arrive, each pass still counts as the character on the sheet before.
    class Watch : public CoreObserver {
    public:
        explicit Watch(const StatCalc& c) : calc(c) {}
        void fieldChanged(FieldId id) override {
            if (id == FieldId::Level)
                idsWhenLevelArrived.push_back(calc.characterId());
        }
        const StatCalc& calc;
        std::vector<int32_t> idsWhenLevelArrived;
    } watch(*calc);
    calc->setObserver(&watch);
    ASSERT_TRUE(load(fileWith({"Kitara", "12", "0", "0", "0", "0", "0"},
                              {1, 4, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) == FileStatus::Done);
    EXPECT_EQ(watch.idsWhenLevelArrived, std::vector<int32_t>{kPhilar});
    EXPECT_EQ(calc->characterId(), kKitara);
    EXPECT_EQ(calc->weaponType(), WeaponGun);
    EXPECT_EQ(calc->text(FieldId::Character), "Kitara");
}

TEST_F(CharacterFiles, ALoadedRingChoiceIsTakenEvenOnADisabledPanel) {
    calc->writeText(FieldId::Level, "600");
    calc->Ring2Click(3); // a special ring 2 at level 600 disables its panel
    ASSERT_FALSE(calc->ringPanelEnabled(2));
    ASSERT_TRUE(load(fileWith({"Philar", "600", "0", "0", "0", "0", "0"},
                              {2, 3, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0})) == FileStatus::Done);
    EXPECT_FALSE(calc->ringPanelEnabled(2));
    EXPECT_EQ(calc->ringStat(1), 2);
    EXPECT_EQ(calc->ringStat(2), 3);
    EXPECT_EQ(calc->ringStat(3), 1);
}

TEST_F(CharacterFiles, LongTextsAreWrittenAndReadWhole) {
    const std::string longLevel(150, '7');
    const std::string longName = "Philar" + std::string(300, ' ');
    calc->writeText(FieldId::Level, longLevel);
    calc->writeText(FieldId::Character, longName);
    ASSERT_TRUE(saveCharacterFile(*calc, path()) == FileStatus::Done);
    const std::string bytes = readBytes(path());
    EXPECT_EQ(bytes.size(), longName.size() + longLevel.size() + 5 + 7 + 15); // five lines "0"
    EXPECT_EQ(bytes.substr(0, longName.size() + 1), longName + "\n");

    auto other = shownCalc();
    ASSERT_TRUE(openCharacterFile(*other, path()) == FileStatus::Done);
    EXPECT_EQ(other->text(FieldId::Level), longLevel);
    EXPECT_EQ(other->text(FieldId::Character), longName);
}

// Each option has a byte of its own, in the file's order: necklace, rings 1 to 3, helmet, armour,
// boots, gloves, belt, trousers, shield. The bytes are written out here with a different value in
// each, so that two positions swapped in either direction show.
TEST_F(CharacterFiles, EachOptionHasItsOwnByteInTheFilesOrder) {
    const std::string file = "Kitara\n602\n3\n0\n40\n0\n2\n" + std::string("\x02\x03\x01\x04", 4) +
                             std::string("\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15", 11);
    const std::pair<OptionId, int32_t> options[] = {
        {OptionId::Necklace, 11}, {OptionId::Ring1, 12}, {OptionId::Ring2, 13}, {OptionId::Ring3, 14},
        {OptionId::Helm, 15},     {OptionId::Armor, 16}, {OptionId::Boots, 17}, {OptionId::Gloves, 18},
        {OptionId::Belt, 19},     {OptionId::Pants, 20}, {OptionId::Shield, 21}};

    SheetInputs inputs;
    inputs.texts = {"Kitara", "602", "3", "0", "40", "0", "2"};
    inputs.ringStats = {2, 3, 1};
    inputs.weaponType = 4;
    for (const auto& [option, value] : options)
        inputs.options[index(option)] = value;
    EXPECT_EQ(encodeCharacterFile(inputs), file);
    EXPECT_EQ(decodeCharacterFile(file), inputs);

    ASSERT_EQ(load(file), FileStatus::Done);
    for (const auto& [option, value] : options)
        EXPECT_EQ(calc->option(option), value) << kOptionNames[index(option)];
}

// What a player sees of it: a file with the helmet's byte 3 opens with the E-Vend helmet and the
// armour of option 0.
TEST_F(CharacterFiles, TheHelmetsByteChoosesTheHelmet) {
    std::array<uint8_t, 15> bytes{1, 4, 4, 0};
    bytes[4 + 4] = 3; // necklace, three rings, then the helmet
    ASSERT_EQ(load(fileWith({"Philar", "650", "0", "0", "0", "0", "0"}, bytes)), FileStatus::Done);
    EXPECT_EQ(calc->item(SlotId::Helm).Name, "E-Vend Helmet");
    EXPECT_EQ(calc->item(SlotId::Armor).Name, "Sun Armor");
}

TEST_F(CharacterFiles, OptionsAndWeaponTypeAreStoredAsTheirLowByte) {
    setState(*calc, [&](SheetState& s) { s.weaponType = 6; });
    calc->chooseOption(OptionId::Shield, 300); // 0x12C
    calc->chooseOption(OptionId::Necklace, -1);
    ASSERT_TRUE(saveCharacterFile(*calc, path()) == FileStatus::Done);
    const std::string bytes = readBytes(path());
    ASSERT_EQ(bytes.size(), 34u);
    EXPECT_EQ(uint8_t(bytes[22]), 6);
    EXPECT_EQ(uint8_t(bytes[23]), 0xFF);
    EXPECT_EQ(uint8_t(bytes[33]), 0x2C);
    auto other = shownCalc();
    ASSERT_TRUE(openCharacterFile(*other, path()) == FileStatus::Done);
    EXPECT_EQ(other->option(OptionId::Shield), 44);
    EXPECT_EQ(other->option(OptionId::Necklace), -1);
}

TEST_F(CharacterFiles, ASaveReplacesTheWholeOldFile) {
    writeBytes(path(), std::string(500, 'x'));
    ASSERT_TRUE(saveCharacterFile(*calc, path()) == FileStatus::Done);
    EXPECT_EQ(readBytes(path()), kStartFile);
    EXPECT_EQ(entries(), std::vector<std::string>{"sheet.vth"});
}

// Tests may run as root, where permission bits stop nothing: the failures are forced by a folder
// that does not exist and by a name that is a folder.
TEST_F(CharacterFiles, ASaveThatCannotBeCompletedSaysSoAndLeavesWhatWasThere) {
    std::filesystem::create_directories(path("taken.vth/inside"));
    writeBytes(path("taken.vth/inside/old.vth"), "old");
    for (const std::string& p : {path("no such folder/sheet.vth"), path("taken.vth"), std::string()}) {
        const FileStatus r = saveCharacterFile(*calc, p);
        EXPECT_EQ(r, FileStatus::WriteFailed) << p;
    }
    EXPECT_TRUE(std::filesystem::is_directory(path("taken.vth")));
    EXPECT_EQ(readBytes(path("taken.vth/inside/old.vth")), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"taken.vth"});
}

// A text with a line feed in it (pasted into a field) cannot be told from the end of its line:
// written out, it would load as another sheet. The save says so and leaves the old file alone.
TEST_F(CharacterFiles, ATextWithALineFeedIsNotSaved) {
    writeBytes(path(), kStartFile);
    for (FieldId id : {FieldId::Character, FieldId::Level, FieldId::AllocPow}) {
        auto sheet = shownCalc();
        sheet->writeText(id, id == FieldId::Character ? "Phil\nar" : "6\n00");
        const FileStatus r = saveCharacterFile(*sheet, path());
        EXPECT_EQ(r, FileStatus::WriteFailed) << fieldInfo(id).name;
        EXPECT_EQ(readBytes(path()), kStartFile);
    }
    calc->writeText(FieldId::Level, "6\r00");
    EXPECT_TRUE(saveCharacterFile(*calc, path()) ==
                FileStatus::Done); // any other byte is written as it stands
}

TEST_F(CharacterFiles, APictureThatCannotBeLoadedStopsTheLoadWhereItIs) {
    PictureCopy pictures;
    calc = shownCalc(pictures.path());
    pictures.remove("statcalc.bmp");
    EXPECT_THROW(load(fileWith({"Vuduz", "9", "0", "0", "0", "0", "0"},
                               {1, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
                 PictureError);
    // The name and the level went in; the level's pass failed, the rest never arrived.
    EXPECT_EQ(calc->text(FieldId::Character), "Vuduz");
    EXPECT_EQ(calc->text(FieldId::Level), "9");
    EXPECT_EQ(calc->characterId(), kPhilar);
}

} // namespace
} // namespace vsc::test
