// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "support/calc_fixture.h"
#include "support/fifo_hang_guard.h"
#include "support/temporary_folder.h"

namespace vsc::test {
namespace {

TEST(EquipmentPass, APositionTakenOffIsClearedAndShowsTheBackground) {
    auto calc = shownCalc();
    ASSERT_FALSE(calc->item(SlotId::Armor).Name.empty());
    Image picture;
    DiskPictures({generatedPictures()}).load("statcalc.bmp", picture);
    const Pixel background = picture.pixel(120, 130);
    calc->Image1MouseUp(MouseButton::Left, 120, 130);
    EXPECT_EQ(calc->item(SlotId::Armor), sItem{});
    EXPECT_EQ(calc->paperDoll().image().pixel(120, 130), background);
    for (const DollDrawing& d : calc->paperDoll().drawings())
        EXPECT_NE(d.y, 114) << d.file;
}

TEST(EquipmentPass, WeaponTypeNoneLeavesTheWeaponEmpty) {
    auto calc = shownCalc();
    EXPECT_EQ(calc->item(SlotId::Weapon), sItem{});
    EXPECT_EQ(calc->weaponVariantCount(), 1);
}

TEST(EquipmentPass, AMissingIconStopsThePassWhereItFails) {
    PictureCopy pictures;
    auto calc = shownCalc(pictures.path());
    calc->writeText(FieldId::Level, "30");
    const sItem oldBoots = calc->item(SlotId::Boots);
    const std::string oldAttack = calc->text(FieldId::Attack);
    ASSERT_FALSE(oldBoots.Name.empty());

    pictures.remove("images/pants002.bmp"); // Philar's trousers from level 15 on
    try {
        calc->writeText(FieldId::Level, "31");
        FAIL() << "the pass should have stopped";
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Cannot open file images\\pants002.bmp");
    }
    // Armour was finished before the failure, trousers hold their name with no figures,
    // the boots and the later fields keep the previous pass's.
    EXPECT_EQ(calc->item(SlotId::Armor).Name, "Leather Shirt");
    EXPECT_EQ(calc->item(SlotId::Pants), named("Silk Pants"));
    EXPECT_EQ(calc->item(SlotId::Boots), oldBoots);
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "62"); // written before the pass
    EXPECT_EQ(calc->text(FieldId::Attack), oldAttack);
    const auto& drawn = calc->paperDoll().drawings();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].file, "images\\armor003.bmp");

    // The next change runs a whole pass again.
    std::filesystem::copy(generatedPictures() + "/images/pants002.bmp", pictures.file("images/pants002.bmp"));
    calc->writeText(FieldId::Level, "32");
    EXPECT_EQ(calc->item(SlotId::Pants).Defence, 15);
}

TEST(EquipmentPass, AMissingBackgroundKeepsTheOldPicture) {
    PictureCopy pictures;
    auto calc = shownCalc(pictures.path());
    const Image before = calc->paperDoll().image();
    const auto drawingsBefore = calc->paperDoll().drawings();
    pictures.remove("statcalc.bmp");
    EXPECT_THROW(calc->writeText(FieldId::Level, "2"), PictureError);
    EXPECT_EQ(calc->paperDoll().image(), before);
    EXPECT_EQ(calc->paperDoll().drawings(), drawingsBefore);
}

TEST(Pictures, BackslashPathsResolveInTheGivenFolderOnly) {
    PictureCopy pictures;
    const DiskPictures source({pictures.path()});
    EXPECT_EQ(source.resolve("statcalc.bmp"), pictures.file("statcalc.bmp"));
    EXPECT_EQ(source.resolve("images\\cap001.bmp"), pictures.file("images/cap001.bmp"));
    EXPECT_TRUE(source.resolve("images\\nothing.bmp").empty());
    Image picture;
    try {
        source.load("images\\nothing.bmp", picture);
        FAIL();
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Cannot open file images\\nothing.bmp");
    }
}

TEST(Pictures, TheFirstFolderHoldingTheFileIsTheOneItComesFrom) {
    PictureCopy later;
    TemporaryFolder first;
    std::filesystem::create_directories(first.file("statcalc.bmp")); // a folder of that name is no picture
    const DiskPictures source({first.path(), later.path()});
    Image ours, theirs;
    source.load("statcalc.bmp", ours);
    DiskPictures({later.path()}).load("statcalc.bmp", theirs);
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(ours.width, 231);

    // A file that is there but is no picture is an error; the later folders are not asked.
    std::filesystem::create_directories(first.file("images"));
    ASSERT_TRUE(writeBytes(first.file("images/cap001.bmp"), "BM but nothing else"));
    EXPECT_THROW(source.load("images\\cap001.bmp", ours), PictureError);
}

// A FIFO, a device or a folder of a picture's name is no picture: the lookup goes on to the next
// folder at once, without waiting for the FIFO's writer. A file far too large to be a picture
// (over 64 MiB) stops it, as a broken picture does, without being read.
TEST(Pictures, NothingButARegularFileOfSaneSizeIsReadAsAPicture) {
    PictureCopy later;
    TemporaryFolder first;
    ASSERT_EQ(::mkfifo(first.file("statcalc.bmp").c_str(), 0600), 0);
    std::filesystem::create_directories(first.file("images"));
    std::filesystem::create_symlink("/dev/zero", first.file("images/cap001.bmp"));
    const DiskPictures source({first.path(), later.path()});
    Image fromFifo, fromDevice, theirs;
    {
        FifoHangGuard guard(first.file("statcalc.bmp"));
        source.load("statcalc.bmp", fromFifo);
    }
    DiskPictures({later.path()}).load("statcalc.bmp", theirs);
    EXPECT_EQ(fromFifo, theirs);
    source.load("images\\cap001.bmp", fromDevice);
    DiskPictures({later.path()}).load("images\\cap001.bmp", theirs);
    EXPECT_EQ(fromDevice, theirs);

    // A file that says it holds 64 MiB and one byte (and holds nothing on the disk).
    ASSERT_EQ(::truncate(later.file("images/cap001.bmp").c_str(), (off_t(64) << 20) + 1), 0);
    EXPECT_THROW(DiskPictures({later.path()}).load("images\\cap001.bmp", theirs), PictureError);
}

// A picture the core does not read itself goes to the reader the view hands over.
TEST(Pictures, OtherKindsGoToTheGivenReader) {
    PictureCopy pictures;
    ASSERT_TRUE(writeBytes(pictures.file("statcalc.bmp"), "not a bitmap"));
    Image picture;
    EXPECT_THROW(DiskPictures({pictures.path()}).load("statcalc.bmp", picture), PictureError);
    int asked = 0;
    const DiskPictures withReader({pictures.path()}, [&](const unsigned char*, size_t size, Image& into) {
        ++asked;
        into = Image(2, 3, 0xFF123456u);
        return size == 12;
    });
    withReader.load("statcalc.bmp", picture);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(picture, Image(2, 3, 0xFF123456u));
}

// In memory, "\\" and "/" name the same picture; a missing one fails as on disk.
TEST(Pictures, AMemorySetServesByTablePath) {
    MemoryPictures set;
    set.add("images/cap001.bmp", Image(32, 32, 0xFF0000FFu));
    Image picture;
    set.load("images\\cap001.bmp", picture);
    EXPECT_EQ(picture.pixel(0, 0), 0xFF0000FFu);
    set.remove("images\\cap001.bmp");
    EXPECT_THROW(set.load("images/cap001.bmp", picture), PictureError);
}

// A sheet on the figures-only source reads and draws nothing and gets every figure a complete
// picture set gives, even with pictures that would fail.
TEST(Pictures, FiguresOnlyGivesTheFiguresOfACompleteSet) {
    auto full = shownCalc();
    StatCalc bare(figuresOnly());
    bare.FormShow();
    for (StatCalc* c : {full.get(), &bare}) {
        c->writeText(FieldId::Character, "Kitara");
        c->writeText(FieldId::Level, "602");
        c->Ring1Click(3);
        c->Recalculate();
    }
    EXPECT_EQ(bare.state().fields, full->state().fields);
    EXPECT_EQ(bare.state().items, full->state().items);
    EXPECT_TRUE(bare.paperDoll().drawings().empty());
}

} // namespace
} // namespace vsc::test
