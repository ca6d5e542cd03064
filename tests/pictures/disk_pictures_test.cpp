// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures on disk across passes: a picture found just as it was decoded is not read again,
// and one replaced, touched, taken away or put into an earlier folder is seen so at the next pass.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "pictures/pictures.h"
#include "support/fifo_hang_guard.h"
#include "support/temporary_folder.h"

namespace vsc::test {
namespace {

// A 24-bit bitmap of one colour, 0xRRGGBB; two of the same size are files of the same size.
std::string plainBitmap(int width, int height, uint32_t colour) {
    const int stride = (width * 24 + 31) / 32 * 4;
    std::string b(54 + size_t(stride) * size_t(height), '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + size_t(i)] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, uint32_t(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    b[26] = 1;
    b[28] = 24;
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x) {
            char* p = &b[54 + size_t(r) * size_t(stride) + size_t(x) * 3];
            p[0] = static_cast<char>(colour);
            p[1] = static_cast<char>(colour >> 8);
            p[2] = static_cast<char>(colour >> 16);
        }
    return b;
}

struct timespec changeTime(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_ctim;
}

// A file changed within the system's current tick of file time could change again with the very
// same times, so the source does not keep what it decoded from it. The tests that show what is
// kept wait for the tick to pass first (a few milliseconds; no measure of anything).
void waitUntilSettled(const std::string& path) {
    const struct timespec changed = changeTime(path);
    for (;;) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > changed.tv_sec || (now.tv_sec == changed.tv_sec && now.tv_nsec > changed.tv_nsec))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Sets a file's time of last change of its bytes (its change time moves on regardless).
void setModified(const std::string& path, struct timespec modified) {
    const struct timespec times[2] = {modified, modified};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

struct timespec modifiedTime(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mtim;
}

// A kind of picture of the tests' own, "pixel RRGGBB", read by a reader that counts what it
// decodes: every decode means the file was read again.
struct CountingReader {
    std::shared_ptr<std::atomic<int>> decoded = std::make_shared<std::atomic<int>>(0);
    PictureDecoder decoder() const {
        return [count = decoded](const unsigned char* data, size_t size, Image& into) {
            const std::string text(reinterpret_cast<const char*>(data), size);
            unsigned colour = 0;
            if (std::sscanf(text.c_str(), "pixel %6x", &colour) != 1)
                return false;
            ++*count;
            into = Image(1, 1, 0xFF000000u | colour);
            return true;
        };
    }
};

class PicturesAcrossPasses : public ::testing::Test {
protected:
    TemporaryFolder first;
    TemporaryFolder later;

    void SetUp() override {
        std::filesystem::create_directories(first.file("images"));
        std::filesystem::create_directories(later.file("images"));
    }
    static Image loaded(const PictureSource& source, std::string_view tablePath) {
        Image picture;
        source.load(tablePath, picture);
        return picture;
    }
};

TEST_F(PicturesAcrossPasses, AFileFoundAsItWasIsNotReadAgain) {
    CountingReader reader;
    ASSERT_TRUE(writeBytes(later.file("images/cap001.bmp"), "pixel 123456"));
    ASSERT_TRUE(writeBytes(later.file("statcalc.bmp"), "pixel abcdef"));
    waitUntilSettled(later.file("images/cap001.bmp"));
    waitUntilSettled(later.file("statcalc.bmp"));
    const DiskPictures source({first.path(), later.path()}, reader.decoder());
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF123456u));
        EXPECT_EQ(loaded(source, "statcalc.bmp"), Image(1, 1, 0xFFABCDEFu));
        EXPECT_EQ(reader.decoded->load(), 2) << "each file decoded at the first pass only";
    }
    // "images/cap001.bmp" and "images\\cap001.bmp" are one file.
    EXPECT_EQ(loaded(source, "images/cap001.bmp"), Image(1, 1, 0xFF123456u));
    EXPECT_EQ(reader.decoded->load(), 2);
}

// Touched, or only its change time moved on: read again, and then kept again.
TEST_F(PicturesAcrossPasses, ATouchedFileIsReadAgain) {
    CountingReader reader;
    const std::string file = later.file("images/cap001.bmp");
    ASSERT_TRUE(writeBytes(file, "pixel 123456"));
    waitUntilSettled(file);
    const DiskPictures source({first.path(), later.path()}, reader.decoder());
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF123456u));
    ASSERT_EQ(reader.decoded->load(), 1);

    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), nullptr, 0), 0); // as touch does
    waitUntilSettled(file);
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF123456u));
    EXPECT_EQ(reader.decoded->load(), 2);
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF123456u));
    EXPECT_EQ(reader.decoded->load(), 2);

    // Its modification time set back to what it was: only the change time tells.
    setModified(file, modifiedTime(file));
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF123456u));
    EXPECT_EQ(reader.decoded->load(), 3);
}

// The same size and new pixels, written over the file in place or put in its place as another file,
// with its modification time set back to the old one each time: the new pixels show.
TEST_F(PicturesAcrossPasses, AReplacedPictureShowsItsNewPixels) {
    const std::string file = later.file("images/cap001.bmp");
    ASSERT_TRUE(writeBytes(file, plainBitmap(3, 2, 0x102030)));
    waitUntilSettled(file);
    const struct timespec modified = modifiedTime(file);
    const DiskPictures source({first.path(), later.path()});
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(3, 2, 0xFF102030u));
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(3, 2, 0xFF102030u));

    ASSERT_TRUE(writeBytes(file, plainBitmap(3, 2, 0x405060)));
    setModified(file, modified);
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(3, 2, 0xFF405060u));
    waitUntilSettled(file);
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(3, 2, 0xFF405060u));

    const std::string beside = later.file("images/cap001.bmp.new");
    ASSERT_TRUE(writeBytes(beside, plainBitmap(3, 2, 0x708090)));
    setModified(beside, modified);
    waitUntilSettled(beside);
    std::filesystem::rename(beside, file);
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(3, 2, 0xFF708090u));
}

// Taken away: the very error of a picture never there, with the picture given to load untouched;
// put back, it loads again.
TEST_F(PicturesAcrossPasses, ARemovedPictureCannotBeOpenedAtTheNextPass) {
    const std::string file = later.file("images/cap001.bmp");
    ASSERT_TRUE(writeBytes(file, plainBitmap(2, 2, 0x102030)));
    waitUntilSettled(file);
    const DiskPictures source({first.path(), later.path()});
    Image picture;
    source.load("images\\cap001.bmp", picture);
    ASSERT_EQ(picture, Image(2, 2, 0xFF102030u));

    ASSERT_TRUE(std::filesystem::remove(file));
    Image kept(5, 1, 0xFF0000FFu);
    try {
        source.load("images\\cap001.bmp", kept);
        FAIL() << "a removed picture loaded";
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Cannot open file images\\cap001.bmp");
    }
    EXPECT_EQ(kept, Image(5, 1, 0xFF0000FFu));
    EXPECT_THROW(source.load("images\\cap001.bmp", kept), PictureError);

    ASSERT_TRUE(writeBytes(file, plainBitmap(2, 2, 0x102030)));
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(2, 2, 0xFF102030u));
}

// The folders are looked at in their order at every pass, however long the later one's picture has
// been kept: a picture in an earlier folder is taken from there, one there that is no picture
// stops the lookup, and with it gone the later folder's serves again.
TEST_F(PicturesAcrossPasses, APictureAddedToAnEarlierFolderIsTakenFromThere) {
    CountingReader reader;
    ASSERT_TRUE(writeBytes(later.file("images/cap001.bmp"), "pixel 111111"));
    waitUntilSettled(later.file("images/cap001.bmp"));
    const DiskPictures source({first.path(), later.path()}, reader.decoder());
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF111111u));
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF111111u));

    ASSERT_TRUE(writeBytes(first.file("images/cap001.bmp"), "pixel 222222"));
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF222222u));

    ASSERT_TRUE(writeBytes(first.file("images/cap001.bmp"), "no picture"));
    EXPECT_THROW(source.load("images\\cap001.bmp", *std::make_unique<Image>()), PictureError);

    // A folder of that name is nothing usable: the lookup goes on, to the picture still kept.
    ASSERT_TRUE(std::filesystem::remove(first.file("images/cap001.bmp")));
    std::filesystem::create_directory(first.file("images/cap001.bmp"));
    const int before = reader.decoded->load();
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(1, 1, 0xFF111111u));
    EXPECT_EQ(reader.decoded->load(), before);
}

// Whatever changes on the way to a picture between two passes, however many passes went by
// before without a change, the next pass takes the picture a lookup in every folder finds now:
// folders made, renamed, replaced or mounted over, symbolic links pointed elsewhere, a file written
// through another of its names.
TEST(PicturesOnTheWay, EveryChangeOnTheWayIsSeenAtTheNextPass) {
    // A picture of the tests' own kind at the path, its folders made, settled in the file clock.
    const auto put = [](const std::string& file, const char* text) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        ASSERT_TRUE(writeBytes(file, text));
        waitUntilSettled(file);
    };
    struct Case {
        const char* what;
        // Makes what is there before and gives the folders, looked at in this order.
        std::function<std::vector<std::string>(const TemporaryFolder&)> before;
        // False when this system cannot make the change (no right to mount).
        std::function<bool(const TemporaryFolder&)> change;
        uint32_t after;
        std::function<void(const TemporaryFolder&)> undo = [](const TemporaryFolder&) {};
    };
    const std::string cap = "images/cap001.bmp";
    const Case cases[] = {
        {"the earlier folder's images folder made, with the picture",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("first"));
             put(t.file("later/" + cap), "pixel 111111");
             return std::vector{t.file("first"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             put(t.file("first/" + cap), "pixel 222222");
             return true;
         },
         0xFF222222u},
        {"the earlier folder itself made, two folders down",
         [&](const TemporaryFolder& t) {
             put(t.file("later/" + cap), "pixel 111111");
             return std::vector{t.file("first/deep/er"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             put(t.file("first/deep/er/" + cap), "pixel 222222");
             return true;
         },
         0xFF222222u},
        {"the earlier folder renamed away and another of its name put in with the picture",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("first/a/images"));
             put(t.file("later/" + cap), "pixel 111111");
             return std::vector{t.file("first/a"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             std::filesystem::rename(t.file("first/a"), t.file("first/gone"));
             put(t.file("first/a/" + cap), "pixel 222222");
             return true;
         },
         0xFF222222u},
        {"the found picture's folder renamed away and another put in its place",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("first"));
             put(t.file("later/" + cap), "pixel 111111");
             return std::vector{t.file("first"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             std::filesystem::rename(t.file("later/images"), t.file("later/old"));
             put(t.file("later/" + cap), "pixel 333333");
             return true;
         },
         0xFF333333u},
        {"the earlier folder a symbolic link, the picture put into the folder it leads to",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("elsewhere/images"));
             std::filesystem::create_directories(t.file("first"));
             std::filesystem::create_directory_symlink(t.file("elsewhere"), t.file("first/link"));
             put(t.file("later/" + cap), "pixel 111111");
             return std::vector{t.file("first/link"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             put(t.file("elsewhere/" + cap), "pixel 222222");
             return true;
         },
         0xFF222222u},
        {"the earlier folder a symbolic link, pointed at a folder with the picture",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("first/empty/images"));
             put(t.file("first/full/" + cap), "pixel 222222");
             std::filesystem::create_directory_symlink(t.file("first/empty"), t.file("first/link"));
             put(t.file("later/" + cap), "pixel 111111");
             return std::vector{t.file("first/link"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             std::filesystem::remove(t.file("first/link"));
             std::filesystem::create_directory_symlink(t.file("first/full"), t.file("first/link"));
             return true;
         },
         0xFF222222u},
        {"the earlier folder's picture a symbolic link to nothing, then the file it names made",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("first/images"));
             std::filesystem::create_symlink(t.file("store/cap.bmp"), t.file("first/" + cap));
             put(t.file("later/" + cap), "pixel 111111");
             return std::vector{t.file("first"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             put(t.file("store/cap.bmp"), "pixel 222222");
             return true;
         },
         0xFF222222u},
        {"the picture a symbolic link, the file it leads to written over",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("first"));
             put(t.file("store/cap.bmp"), "pixel 111111");
             std::filesystem::create_directories(t.file("later/images"));
             std::filesystem::create_symlink(t.file("store/cap.bmp"), t.file("later/" + cap));
             return std::vector{t.file("first"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             put(t.file("store/cap.bmp"), "pixel 444444");
             return true;
         },
         0xFF444444u},
        {"the picture with a second name in another folder, written over through it",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("first"));
             put(t.file("store/cap.bmp"), "pixel 111111");
             std::filesystem::create_directories(t.file("later/images"));
             std::filesystem::create_hard_link(t.file("store/cap.bmp"), t.file("later/" + cap));
             waitUntilSettled(t.file("later/" + cap)); // a second name is a change of the file
             return std::vector{t.file("first"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             put(t.file("store/cap.bmp"), "pixel 444444");
             return true;
         },
         0xFF444444u},
        {"a file system mounted over the earlier folder's images, with the picture",
         [&](const TemporaryFolder& t) {
             std::filesystem::create_directories(t.file("first/images"));
             put(t.file("later/" + cap), "pixel 111111");
             return std::vector{t.file("first"), t.file("later")};
         },
         [&](const TemporaryFolder& t) {
             if (::system(("mount -t tmpfs none " + t.file("first/images") + " 2>/dev/null").c_str()) != 0)
                 return false;
             put(t.file("first/" + cap), "pixel 222222");
             return true;
         },
         0xFF222222u,
         [](const TemporaryFolder& t) {
             EXPECT_EQ(::system(("umount " + t.file("first/images") + " 2>/dev/null").c_str()), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryFolder root;
        CountingReader reader;
        const DiskPictures source(c.before(root), reader.decoder());
        Image picture;
        for (int pass = 1; pass <= 3; ++pass) {
            source.load("images\\cap001.bmp", picture);
            EXPECT_EQ(picture, Image(1, 1, 0xFF111111u));
        }
        EXPECT_EQ(reader.decoded->load(), 1) << "decoded at the first pass only";
        if (!c.change(root)) {
            std::printf("cannot be done here: %s\n", c.what);
            continue;
        }
        for (int pass = 1; pass <= 2; ++pass) {
            source.load("images\\cap001.bmp", picture);
            EXPECT_EQ(picture, Image(1, 1, c.after));
        }
        c.undo(root);
    }
}

// A folder replaced by another of its name is watched anew: what then changes in the new one is
// seen too, however many passes took the picture from it.
TEST(PicturesOnTheWay, AFolderPutInThePlaceOfAnotherIsWatchedItself) {
    TemporaryFolder root;
    std::filesystem::create_directories(root.file("first/a/images"));
    std::filesystem::create_directories(root.file("later/images"));
    ASSERT_TRUE(writeBytes(root.file("later/images/cap001.bmp"), "pixel 111111"));
    waitUntilSettled(root.file("later/images/cap001.bmp"));
    CountingReader reader;
    const DiskPictures source({root.file("first/a"), root.file("later")}, reader.decoder());
    const auto passes = [&](uint32_t expected) {
        for (int pass = 1; pass <= 3; ++pass) {
            Image picture;
            source.load("images\\cap001.bmp", picture);
            EXPECT_EQ(picture, Image(1, 1, expected)) << "pass " << pass;
        }
    };
    passes(0xFF111111u);

    std::filesystem::rename(root.file("first/a"), root.file("first/gone"));
    std::filesystem::create_directories(root.file("first/a/images"));
    ASSERT_TRUE(writeBytes(root.file("first/a/images/cap001.bmp"), "pixel 222222"));
    waitUntilSettled(root.file("first/a/images/cap001.bmp"));
    passes(0xFF222222u);

    ASSERT_TRUE(std::filesystem::remove(root.file("first/a/images/cap001.bmp")));
    passes(0xFF111111u);
}

// A kept picture whose file becomes no picture is refused at the next pass, at once: grown past
// 64 MiB (without a byte of it read), a FIFO (without waiting for a writer), the endless /dev/zero.
TEST_F(PicturesAcrossPasses, AKeptPictureWhoseFileBecomesNoPictureIsRefused) {
    const std::string file = later.file("images/cap001.bmp");
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"grown past 64 MiB", [&] { ASSERT_EQ(::truncate(file.c_str(), (off_t(64) << 20) + 1), 0); }},
        {"a FIFO",
         [&] {
             ASSERT_TRUE(std::filesystem::remove(file));
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         }},
        {"a link to /dev/zero",
         [&] {
             ASSERT_TRUE(std::filesystem::remove(file));
             std::filesystem::create_symlink("/dev/zero", file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        ASSERT_TRUE(writeBytes(file, plainBitmap(2, 2, 0x102030)));
        waitUntilSettled(file);
        const DiskPictures source({first.path(), later.path()});
        ASSERT_EQ(loaded(source, "images\\cap001.bmp"), Image(2, 2, 0xFF102030u));
        c.change();
        FifoHangGuard guard(file);
        Image kept(1, 1, 0xFF0000FFu);
        try {
            source.load("images\\cap001.bmp", kept);
            ADD_FAILURE() << "loaded";
        } catch (const PictureError& e) {
            EXPECT_STREQ(e.what(), "Cannot open file images\\cap001.bmp");
        }
        EXPECT_EQ(kept, Image(1, 1, 0xFF0000FFu));
    }
}

// A file this user may no longer read is refused, though its pixels were kept.
TEST_F(PicturesAcrossPasses, APictureThisUserMayNoLongerReadIsRefused) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any file";
    const std::string file = later.file("statcalc.bmp");
    ASSERT_TRUE(writeBytes(file, plainBitmap(2, 2, 0x102030)));
    waitUntilSettled(file);
    const DiskPictures source({first.path(), later.path()});
    EXPECT_EQ(loaded(source, "statcalc.bmp"), Image(2, 2, 0xFF102030u));
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    EXPECT_THROW(source.load("statcalc.bmp", *std::make_unique<Image>()), PictureError);
}

// One source serves several threads at once (the sheet's copies on workers), pictures changing
// underneath: every load gives one whole picture of those the file held.
TEST_F(PicturesAcrossPasses, OneSourceServesSeveralThreads) {
    const std::string file = later.file("images/cap001.bmp");
    ASSERT_TRUE(writeBytes(file, plainBitmap(40, 30, 0x102030)));
    ASSERT_TRUE(writeBytes(later.file("statcalc.bmp"), plainBitmap(20, 10, 0x405060)));
    waitUntilSettled(file);
    waitUntilSettled(later.file("statcalc.bmp"));
    const DiskPictures source({first.path(), later.path()});
    std::atomic<bool> wrong{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            Image picture;
            for (int i = 0; i < 300; ++i) {
                source.load(i % 2 ? "statcalc.bmp" : "images\\cap001.bmp", picture);
                const bool whole =
                    i % 2 ? picture == Image(20, 10, 0xFF405060u)
                          : picture == Image(40, 30, 0xFF102030u) || picture == Image(40, 30, 0xFF708090u);
                if (!whole)
                    wrong = true;
            }
        });
    const std::string beside = later.file("images/cap001.bmp.new");
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(writeBytes(beside, plainBitmap(40, 30, i % 2 ? 0x102030 : 0x708090)));
        std::filesystem::rename(beside, file);
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_FALSE(wrong);
    EXPECT_EQ(loaded(source, "images\\cap001.bmp"), Image(40, 30, 0xFF102030u));
}

} // namespace
} // namespace vsc::test
