/*
 * Checks what a recalculation pass leaves behind when a position is empty or a picture cannot be
 * loaded, and how picture paths are resolved. Tests that damage the pictures work on a PictureCopy
 * of their own and start the calculator on it, so the generated pictures stay whole for the
 * others. Writing a field runs the pass, and a PictureError comes out of that same writeText call.
 */
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

TEST(EquipmentPass, APositionTakenOffIsClearedAndShowsTheBackground) {
    auto calc = shownCalc();
    // Without armour at the start, the cleared record below would prove nothing.
    ASSERT_FALSE(calc->item(SlotId::Armor).Name.empty());
    const QRgb background = QImage(generatedPictures() + "/statcalc.bmp").pixel(120, 130);
    calc->Image1MouseUp(MouseButton::Left, 120, 130);
    EXPECT_EQ(calc->item(SlotId::Armor), sItem{});
    // The OR sets the alpha byte to opaque, so the comparison depends on red, green and blue
    // alone.
    EXPECT_EQ(calc->paperDoll().image().pixel(120, 130), background | 0xFF000000u);
    // 114 is the y of the armour's icon. The search goes by y alone, so it relies on no other
    // position drawing at that height.
    for (const DollDrawing& d : calc->paperDoll().drawings())
        EXPECT_NE(d.y, 114) << d.file;
}

TEST(EquipmentPass, WeaponTypeNoneLeavesTheWeaponEmpty) {
    auto calc = shownCalc();
    EXPECT_EQ(calc->item(SlotId::Weapon), sItem{});
    // With no weapon the variant count is 1, not 0.
    EXPECT_EQ(calc->weaponVariantCount(), 1);
}

TEST(EquipmentPass, AMissingIconStopsThePassWhereItFails) {
    PictureCopy pictures;
    auto calc = shownCalc(pictures.path());
    // This first pass, with the pictures complete, provides the old values that are compared after
    // the failure.
    calc->writeText(FieldId::Level, "30");
    const sItem oldBoots = calc->item(SlotId::Boots);
    const std::string oldAttack = calc->text(FieldId::Attack);
    ASSERT_FALSE(oldBoots.Name.empty());

    // The same icon was loaded at level 30, so the failure at 31 also shows that a pass reads its
    // pictures from the folder again.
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
    EXPECT_EQ(calc->item(SlotId::Pants), sItem{.Name = "Silk Pants"});
    EXPECT_EQ(calc->item(SlotId::Boots), oldBoots);
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "62"); // written before the pass
    EXPECT_EQ(calc->text(FieldId::Attack), oldAttack);
    const auto& drawn = calc->paperDoll().drawings();
    // The size is asserted before element 1 is read. The trousers' icon is not in the list, as
    // loading it failed.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].file, "images\\armor003.bmp");

    // The next change runs a whole pass again.
    QFile::copy(generatedPictures() + "/images/pants002.bmp", pictures.file("images/pants002.bmp"));
    calc->writeText(FieldId::Level, "32");
    EXPECT_EQ(calc->item(SlotId::Pants).Defence, 15);
}

TEST(EquipmentPass, AMissingBackgroundKeepsTheOldPicture) {
    PictureCopy pictures;
    auto calc = shownCalc(pictures.path());
    const QImage before = calc->paperDoll().image();
    // A copy, not a reference, so that the next pass cannot change what it is compared with.
    const auto drawingsBefore = calc->paperDoll().drawings();
    pictures.remove("statcalc.bmp");
    EXPECT_THROW(calc->writeText(FieldId::Level, "2"), PictureError);
    EXPECT_EQ(calc->paperDoll().image(), before);
    EXPECT_EQ(calc->paperDoll().drawings(), drawingsBefore);
}

TEST(Pictures, BackslashPathsResolveInTheGivenFolderOnly) {
    PictureCopy pictures;
    const PictureSource source(pictures.path());
    EXPECT_EQ(source.resolve("statcalc.bmp"), pictures.file("statcalc.bmp"));
    // resolve() reports a missing file with an empty path, whereas load() throws and names the
    // path as it was given, backslash included.
    EXPECT_TRUE(source.resolve("images\\nothing.bmp").isEmpty());
    try {
        source.load("images\\nothing.bmp");
        FAIL();
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Cannot open file images\\nothing.bmp");
    }
}

TEST(Pictures, TheFirstFolderHoldingTheFileIsTheOneItComesFrom) {
    PictureCopy later;
    QTemporaryDir first;
    QDir(first.path()).mkpath("statcalc.bmp"); // a folder of that name is no picture file
    const PictureSource source({first.path(), later.path()});
    // The loaded picture is in RGB32, and QImages of different formats do not compare equal, so
    // the expected one is converted first.
    EXPECT_EQ(source.load("statcalc.bmp"), QImage(later.file("statcalc.bmp")).convertToFormat(QImage::Format_RGB32));

    // A file that is there but is no picture is an error; the later folders are not asked.
    QDir(first.path()).mkpath("images");
    QFile junk(QDir(first.path()).filePath("images/cap001.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("BM but nothing else");
    junk.close();
    EXPECT_THROW(source.load("images\\cap001.bmp"), PictureError);
}

TEST(Pictures, AFileThatIsNoPictureFailsLikeAMissingOne) {
    PictureCopy pictures;
    QFile junk(pictures.file("statcalc.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    junk.write("not a bitmap");
    // Closing writes out the buffered bytes; before that the file could still be empty on disk.
    junk.close();
    EXPECT_THROW(PictureSource(pictures.path()).load("statcalc.bmp"), PictureError);
}

} // namespace
} // namespace vsc::test
