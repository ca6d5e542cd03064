// SPDX-License-Identifier: GPL-3.0-or-later
// A player's picture set may hold PNG files under the pictures' names: vanthir-sheet reads them
// as Qt's reader did, to the same pixels.
#include <QBuffer>
#include <QImage>

#include "headless/sheet_run.h"
#include "pictures/png_file.h"

namespace vsc::test {
namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pngOf(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "PNG"));
    return bytes;
}

// A picture whose every pixel differs from its neighbours in each channel, and whose alpha runs
// from clear to opaque.
QImage pattern() {
    QImage picture(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 7, y * 11, (x * y * 5) % 256, (x * 13 + y * 3) % 256));
    return picture;
}

TEST(PngPictures, EveryKindReadsToThePixelsQtReadsItTo) {
    const struct {
        const char* kind;
        QImage::Format format;
    } kinds[] = {
        {"8-bit RGB", QImage::Format_RGB32},
        {"8-bit RGB and alpha", QImage::Format_ARGB32},
        {"palette", QImage::Format_Indexed8},
        {"grey", QImage::Format_Grayscale8},
        {"16-bit grey", QImage::Format_Grayscale16},
        {"16-bit RGB and alpha", QImage::Format_RGBA64},
        {"one bit", QImage::Format_Mono},
    };
    for (const auto& k : kinds) {
        const QByteArray png = pngOf(pattern().convertToFormat(k.format));
        const QImage theirs = QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(theirs.isNull()) << k.kind;
        Image ours;
        ASSERT_TRUE(
            decodePng(reinterpret_cast<const unsigned char*>(png.constData()), size_t(png.size()), ours))
            << k.kind;
        ASSERT_EQ(ours.width, theirs.width()) << k.kind;
        ASSERT_EQ(ours.height, theirs.height()) << k.kind;
        int differing = 0;
        for (int y = 0; y < ours.height; ++y)
            for (int x = 0; x < ours.width; ++x)
                differing += ours.pixel(x, y) != theirs.pixel(x, y);
        EXPECT_EQ(differing, 0) << k.kind;
    }
}

// Bytes cut short, or that only start like a PNG, are no picture, and `into` keeps what it held.
TEST(PngPictures, APngCutShortIsNoPicture) {
    const QByteArray png = pngOf(pattern());
    for (const qsizetype keep : {qsizetype(8), qsizetype(40), png.size() / 2, png.size() - 13}) {
        Image into(2, 2, 0xFF010203u);
        EXPECT_FALSE(decodePng(reinterpret_cast<const unsigned char*>(png.constData()), size_t(keep), into))
            << keep;
        EXPECT_EQ(into, Image(2, 2, 0xFF010203u)) << keep;
    }
}

// The background and an icon of the set as PNG files under their bitmap names: the paper doll is
// drawn as from the bitmaps; a PNG cut short is the picture's own message and nothing else.
TEST(PngPictures, APictureSetOfPngFilesDrawsTheSamePaperDoll) {
    PictureCopy asPng;
    for (const char* name : {"statcalc.bmp", "images/cap001.bmp"}) {
        const QString path = QString::fromStdString(asPng.file(name));
        const QImage bitmap(path, "BMP");
        ASSERT_FALSE(bitmap.isNull()) << name;
        ASSERT_TRUE(bitmap.save(path, "PNG")) << name;
        ASSERT_TRUE(bytesOf(path).startsWith("\x89PNG")) << name;
    }
    SheetFolder folder;
    const SheetResult fromPng =
        folder.run({"--pictures", QString::fromStdString(asPng.path()), "--paper-doll", "png.png", "--json"});
    EXPECT_EQ(fromPng.exitCode, 0) << fromPng.err.toStdString();
    const SheetResult fromBitmaps = folder.run(
        {"--pictures", QString::fromStdString(generatedPictures()), "--paper-doll", "bmp.png", "--json"});
    EXPECT_EQ(fromBitmaps.exitCode, 0);
    EXPECT_EQ(fromPng.json()["paperDoll"], fromBitmaps.json()["paperDoll"]);
    EXPECT_EQ(QImage(folder.file("png.png")), QImage(folder.file("bmp.png")));

    QFile background(QString::fromStdString(asPng.file("statcalc.bmp")));
    ASSERT_TRUE(background.open(QIODevice::ReadWrite));
    ASSERT_TRUE(background.resize(background.size() / 2));
    background.close();
    const SheetResult cut = folder.run({"--pictures", QString::fromStdString(asPng.path())});
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_EQ(cut.errLines(), QStringList{"Cannot open file statcalc.bmp"});
}

} // namespace
} // namespace vsc::test
