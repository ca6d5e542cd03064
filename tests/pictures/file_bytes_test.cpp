// SPDX-License-Identifier: GPL-3.0-or-later
// The one file reader: regular files only, never more than the caller allows, and why it failed.
#include "pictures/file_bytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#include "support/fifo_hang_guard.h"
#include "support/temporary_folder.h"

namespace vsc::test {
namespace {

class FileBytes : public ::testing::Test {
protected:
    TemporaryFolder dir;
    std::string path(const std::string& name) const { return dir.file(name); }
};

TEST_F(FileBytes, EachKindOfPathGivesItsAnswerAtOnce) {
    ASSERT_TRUE(writeBytes(path("small.vth"), "Philar\n"));
    ASSERT_TRUE(writeBytes(path("at-cap.vth"), std::string(100, 'a')));
    ASSERT_TRUE(writeBytes(path("over-cap.vth"), std::string(101, 'a')));
    ASSERT_TRUE(writeBytes(path("empty.vth"), ""));
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder"));
    std::filesystem::create_symlink("small.vth", path("link.vth"));
    std::filesystem::create_symlink("nowhere.vth", path("dangling.vth"));

    struct Case {
        std::string path;
        FileRead result;
        std::string bytes;
    };
    const Case cases[] = {
        {path("small.vth"), FileRead::Read, "Philar\n"},
        {path("at-cap.vth"), FileRead::Read, std::string(100, 'a')},
        {path("empty.vth"), FileRead::Read, ""},
        {path("link.vth"), FileRead::Read, "Philar\n"},
        {path("over-cap.vth"), FileRead::TooLarge, ""},
        {path("missing.vth"), FileRead::NotFound, ""},
        {path("dangling.vth"), FileRead::NotFound, ""},
        {path("small.vth/inside.vth"), FileRead::NotFound, ""},
        {"", FileRead::NotFound, ""},
        {path("folder"), FileRead::NotRegular, ""},
        {path("fifo"), FileRead::NotRegular, ""},
        {"/dev/zero", FileRead::NotRegular, ""},
        {"/dev/null", FileRead::NotRegular, ""},
    };
    FifoHangGuard guard(path("fifo"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string bytes = "left over";
        EXPECT_EQ(readRegularFile(c.path.c_str(), bytes, 100), c.result);
        EXPECT_EQ(bytes, c.bytes);

        std::vector<unsigned char> buffer;
        size_t length = 99;
        EXPECT_EQ(readRegularFile(c.path.c_str(), buffer, length, 100), c.result);
        EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + std::ptrdiff_t(length)), c.bytes);
        EXPECT_LE(buffer.size(), 101u) << "never more room than one byte past what is allowed";

        // Looking without opening answers as reading does, but for a size it does not judge.
        FileIdentity identity;
        EXPECT_EQ(lookAtFile(c.path.c_str(), identity),
                  c.result == FileRead::TooLarge ? FileRead::Read : c.result);
    }
}

// The file looked at and the file read are known as the same one; written again, it is another.
TEST_F(FileBytes, AFileLookedAtAndReadIsKnownAsTheSame) {
    ASSERT_TRUE(writeBytes(path("a.bmp"), "twelve bytes"));
    ASSERT_TRUE(writeBytes(path("b.bmp"), "twelve bytes"));
    FileIdentity looked, read, other;
    ASSERT_EQ(lookAtFile(path("a.bmp").c_str(), looked), FileRead::Read);
    std::vector<unsigned char> buffer;
    size_t length = 0;
    ASSERT_EQ(readRegularFile(path("a.bmp").c_str(), buffer, length, 100, read), FileRead::Read);
    EXPECT_EQ(looked, read);
    EXPECT_EQ(read.size, 12);
    ASSERT_EQ(lookAtFile(path("b.bmp").c_str(), other), FileRead::Read);
    EXPECT_NE(other, read) << "another file of the same size and bytes";
    EXPECT_NE(other.inode, read.inode);

    // Its bytes written again, as they were, with its times set back: its change time moved on
    // (once the system's clock for file times has moved past the first writing).
    for (;;) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec > read.changedNs)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    struct stat st {};
    ASSERT_EQ(::stat(path("a.bmp").c_str(), &st), 0);
    ASSERT_TRUE(writeBytes(path("a.bmp"), "twelve bytes"));
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path("a.bmp").c_str(), times, 0), 0);
    ASSERT_EQ(lookAtFile(path("a.bmp").c_str(), other), FileRead::Read);
    EXPECT_EQ(other.modifiedNs, read.modifiedNs);
    EXPECT_NE(other, read);
    EXPECT_GT(other.changedNs, read.changedNs);
}

// A file of /proc says it holds nothing and then has bytes: the cap holds while it is read, and a
// file within it is read to its end.
TEST_F(FileBytes, AFileThatHoldsMoreThanItSaidIsStillCapped) {
    struct stat st {};
    ASSERT_EQ(::stat("/proc/self/status", &st), 0);
    ASSERT_EQ(st.st_size, 0);
    std::string bytes;
    EXPECT_EQ(readRegularFile("/proc/self/status", bytes, 16), FileRead::TooLarge);
    EXPECT_EQ(bytes, "");
    std::vector<unsigned char> buffer;
    size_t length = 0;
    EXPECT_EQ(readRegularFile("/proc/self/status", buffer, length, 16), FileRead::TooLarge);
    EXPECT_LE(buffer.size(), 17u);

    EXPECT_EQ(readRegularFile("/proc/self/status", bytes, 1 << 20), FileRead::Read);
    EXPECT_TRUE(bytes.starts_with("Name:")) << bytes;
    EXPECT_NE(bytes.find("\nPid:"), std::string::npos);
}

// A large file is refused by its size, before a byte of it is read or room made for it.
TEST_F(FileBytes, AFileOverTheCapIsRefusedBeforeItIsRead) {
    {
        std::ofstream out(path("two-mib.vth"), std::ios::binary);
        out << std::string(2 << 20, 'x');
    }
    std::vector<unsigned char> buffer;
    size_t length = 0;
    EXPECT_EQ(readRegularFile(path("two-mib.vth").c_str(), buffer, length, 1 << 20), FileRead::TooLarge);
    EXPECT_EQ(buffer.size(), 0u);
    EXPECT_EQ(length, 0u);
    std::string bytes;
    EXPECT_EQ(readRegularFile(path("two-mib.vth").c_str(), bytes, (2 << 20) - 1), FileRead::TooLarge);
    EXPECT_EQ(readRegularFile(path("two-mib.vth").c_str(), bytes, 2 << 20), FileRead::Read);
    EXPECT_EQ(bytes, std::string(2 << 20, 'x'));
}

// One buffer serves many files: it only grows, and the length says where each file ends.
TEST_F(FileBytes, OneBufferServesLargerAndSmallerFiles) {
    ASSERT_TRUE(writeBytes(path("long"), std::string(5000, 'L')));
    ASSERT_TRUE(writeBytes(path("short"), "S"));
    std::vector<unsigned char> buffer;
    size_t length = 0;
    ASSERT_EQ(readRegularFile(path("long").c_str(), buffer, length, 1 << 20), FileRead::Read);
    EXPECT_EQ(length, 5000u);
    ASSERT_EQ(readRegularFile(path("short").c_str(), buffer, length, 1 << 20), FileRead::Read);
    EXPECT_EQ(length, 1u);
    EXPECT_EQ(buffer[0], 'S');
    EXPECT_GE(buffer.size(), 5000u);
}

// Root reads anything, so this only shows for another user.
TEST_F(FileBytes, AFileThisUserMayNotReadSaysSo) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any file";
    ASSERT_TRUE(writeBytes(path("secret.vth"), "Philar\n"));
    ASSERT_EQ(::chmod(path("secret.vth").c_str(), 0200), 0);
    std::string bytes;
    EXPECT_EQ(readRegularFile(path("secret.vth").c_str(), bytes, 100), FileRead::PermissionDenied);
}

TEST(FileReadResults, OnlyNothingUsableSendsAPictureLookupElsewhere) {
    EXPECT_TRUE(lookElsewhere(FileRead::NotFound));
    EXPECT_TRUE(lookElsewhere(FileRead::NotRegular));
    for (FileRead r : {FileRead::Read, FileRead::PermissionDenied, FileRead::TooLarge, FileRead::IoError})
        EXPECT_FALSE(lookElsewhere(r)) << int(r);
}

} // namespace
} // namespace vsc::test
