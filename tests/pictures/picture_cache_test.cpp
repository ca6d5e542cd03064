// SPDX-License-Identifier: GPL-3.0-or-later
// The decoded pictures kept with their files' identities: given back only for the same file, and
// never more pixels than the room, the least recently used going first.
#include "pictures/picture_cache.h"

#include <gtest/gtest.h>

namespace vsc::test {
namespace {

const FileIdentity kFile{8, 1234, 54, 1'700'000'000'000000001, 1'700'000'000'000000002};

TEST(PictureCache, GivesAPictureBackOnlyForTheSameFile) {
    PictureCache cache;
    cache.keep("images/cap001.bmp", kFile, Image(2, 1, 0xFF102030u));
    Image picture(1, 1, 0xFF0000FFu);
    EXPECT_TRUE(cache.copyIfSame("images/cap001.bmp", kFile, picture));
    EXPECT_EQ(picture, Image(2, 1, 0xFF102030u));

    // Any one part of the identity that differs is another file, or the file changed.
    FileIdentity device = kFile, inode = kFile, size = kFile, modified = kFile, changed = kFile;
    device.device = 9;
    inode.inode = 1235;
    size.size = 55;
    modified.modifiedNs += 1;
    changed.changedNs += 1;
    for (const FileIdentity& other : {device, inode, size, modified, changed}) {
        Image untouched(1, 1, 0xFF0000FFu);
        EXPECT_FALSE(cache.copyIfSame("images/cap001.bmp", other, untouched));
        EXPECT_EQ(untouched, Image(1, 1, 0xFF0000FFu));
    }
    Image untouched(1, 1, 0xFF0000FFu);
    EXPECT_FALSE(cache.copyIfSame("images/cap002.bmp", kFile, untouched));
    EXPECT_EQ(untouched, Image(1, 1, 0xFF0000FFu));

    cache.forget("images/cap001.bmp");
    EXPECT_FALSE(cache.copyIfSame("images/cap001.bmp", kFile, untouched));
    EXPECT_EQ(cache.bytes(), 0u);
}

// Room for 64 bytes: four pixels of 2 x 2 are 16 bytes, 4 x 2 are 32.
TEST(PictureCache, KeepsNoMoreThanItsRoomDroppingTheLeastRecentlyUsed) {
    PictureCache cache(64);
    Image picture;
    cache.keep("a", kFile, Image(2, 2, 0xFFAAAAAAu));
    cache.keep("b", kFile, Image(2, 2, 0xFFBBBBBBu));
    ASSERT_TRUE(cache.copyIfSame("a", kFile, picture)); // "a" now used after "b"
    cache.keep("c", kFile, Image(4, 2, 0xFFCCCCCCu));
    EXPECT_EQ(cache.bytes(), 64u);
    cache.keep("d", kFile, Image(2, 2, 0xFFDDDDDDu));
    EXPECT_EQ(cache.bytes(), 64u);
    EXPECT_FALSE(cache.copyIfSame("b", kFile, picture));
    for (const char* kept : {"a", "c", "d"})
        EXPECT_TRUE(cache.copyIfSame(kept, kFile, picture)) << kept;

    // A picture kept again takes its old one's place.
    cache.keep("d", kFile, Image(2, 2, 0xFFEEEEEEu));
    EXPECT_EQ(cache.bytes(), 64u);
    ASSERT_TRUE(cache.copyIfSame("d", kFile, picture));
    EXPECT_EQ(picture, Image(2, 2, 0xFFEEEEEEu));

    // One larger than the whole room is not kept, and its path's old one goes.
    cache.keep("d", kFile, Image(5, 4, 0xFFFFFFFFu));
    EXPECT_FALSE(cache.copyIfSame("d", kFile, picture));
    EXPECT_EQ(cache.bytes(), 48u);
}

} // namespace
} // namespace vsc::test
