// SPDX-License-Identifier: GPL-3.0-or-later
// A save reaches the disk before it counts: the new file's contents are synced before the name is
// given to it, and the folder after, so that a power cut leaves the old sheet or the new one. The
// test program's own fsync (and fdatasync) stands in front of the system's and notes, at each
// call, what the descriptor is and what the sheet's name holds at that moment.
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "storage/character_file.h"
#include "support/calc_fixture.h"
#include "support/temporary_folder.h"

namespace vsc::test {
namespace {

struct Synced {
    bool folder = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    ino_t nameHeld = 0; // the file the sheet's name held then (0: none)
};

// What the calls saw, while a test watches a name.
std::string watched;
std::vector<Synced> synced;

void note(int fd) {
    if (watched.empty())
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    struct stat name {};
    const ino_t held = ::stat(watched.c_str(), &name) == 0 ? name.st_ino : 0;
    synced.push_back({S_ISDIR(st.st_mode), st.st_dev, st.st_ino, st.st_size, held});
}

template <typename Call> Call real(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

} // namespace
} // namespace vsc::test

extern "C" int fsync(int fd) {
    static const auto call = vsc::test::real<int (*)(int)>("fsync");
    vsc::test::note(fd);
    return call(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto call = vsc::test::real<int (*)(int)>("fdatasync");
    vsc::test::note(fd);
    return call(fd);
}

namespace vsc::test {
namespace {

namespace fs = std::filesystem;

// The start-up sheet as File > Save writes it: "Philar" and six lines of one digit, then 15 bytes.
constexpr off_t kStartFileSize = 7 + 6 * 2 + 15;

TEST(SavingToDisk, TheFileIsSyncedWholeBeforeItTakesTheNameAndTheFolderAfter) {
    TemporaryFolder dir;
    const std::unique_ptr<StatCalc> calc = shownCalc();
    for (const bool replacing : {false, true}) {
        SCOPED_TRACE(replacing ? "over an old sheet" : "a new sheet");
        const std::string path = dir.file("sheet.vth");
        if (replacing) {
            ASSERT_TRUE(writeBytes(path, "old sheet"));
        }
        struct stat folder {};
        ASSERT_EQ(::stat(dir.path().c_str(), &folder), 0);
        struct stat old {};
        const ino_t oldInode = ::stat(path.c_str(), &old) == 0 ? old.st_ino : 0;

        watched = path;
        synced.clear();
        ASSERT_EQ(saveCharacterFile(*calc, path), FileStatus::Done);
        watched.clear();

        struct stat saved {};
        ASSERT_EQ(::stat(path.c_str(), &saved), 0);
        ASSERT_EQ(saved.st_size, kStartFileSize);
        // The new file, whole, while the name still held the old one (or nothing).
        bool fileFirst = false;
        size_t fileAt = 0;
        for (size_t i = 0; i < synced.size() && !fileFirst; ++i)
            if (!synced[i].folder && synced[i].device == saved.st_dev && synced[i].inode == saved.st_ino) {
                fileFirst = true;
                fileAt = i;
                EXPECT_EQ(synced[i].size, kStartFileSize);
                EXPECT_EQ(synced[i].nameHeld, oldInode);
            }
        EXPECT_TRUE(fileFirst) << "the new file was never synced";
        // Then the folder, once the name holds the new file.
        bool folderAfter = false;
        for (size_t i = fileAt; i < synced.size(); ++i)
            folderAfter =
                folderAfter || (synced[i].folder && synced[i].device == folder.st_dev &&
                                synced[i].inode == folder.st_ino && synced[i].nameHeld == saved.st_ino);
        EXPECT_TRUE(folderAfter) << "the folder was not synced after the name was given";
    }
}

} // namespace
} // namespace vsc::test
