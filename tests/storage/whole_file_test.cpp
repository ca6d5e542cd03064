// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a sheet as a careful editor saves: through symbolic links, never over a read-only sheet,
// with the old permissions kept, and nothing left behind when it fails. What is checked is what
// the player finds on the disk afterwards.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "storage/character_file.h"
#include "support/calc_fixture.h"
#include "support/temporary_folder.h"

namespace vsc::test {
namespace {

namespace fs = std::filesystem;

// The start-up sheet as File > Save writes it.
const std::string kStartFile =
    std::string("Philar\n1\n0\n0\n0\n0\n0\n") + std::string("\x01\x04\x04\x00", 4) + std::string(11, '\0');

class Saving : public ::testing::Test {
protected:
    TemporaryFolder dir;
    std::unique_ptr<StatCalc> calc = shownCalc();

    std::string path(const std::string& name) const { return dir.file(name); }
    FileStatus save(const std::string& name) { return saveCharacterFile(*calc, path(name)); }
    // The names in a folder of the test's, hidden ones included, sorted.
    std::vector<std::string> entries(const std::string& folder = "") const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.empty() ? dir.path() : path(folder)))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    mode_t mode(const std::string& name) const {
        struct stat st {};
        EXPECT_EQ(::stat(path(name).c_str(), &st), 0) << name;
        return st.st_mode & 07777;
    }
};

// The link stays a link, pointing where it did; the file it points to takes the sheet.
TEST_F(Saving, ThroughASymbolicLinkTheFileItPointsToIsReplaced) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name, what it points to
        std::string saved;                                      // the name saved to
        std::string real;                                       // the file that must hold the sheet
    };
    const std::string absolute = path("shared/real.vth");
    const Case cases[] = {
        {"a link to a file in another folder",
         {{"link.vth", "shared/real.vth"}},
         "link.vth",
         "shared/real.vth"},
        {"a link by its full path", {{"link.vth", absolute}}, "link.vth", "shared/real.vth"},
        {"a link to a link",
         {{"first.vth", "second.vth"}, {"second.vth", "shared/real.vth"}},
         "first.vth",
         "shared/real.vth"},
        {"a link from another folder back up", {{"shared/up.vth", "../top.vth"}}, "shared/up.vth", "top.vth"},
        {"a link to a file not made yet", {{"link.vth", "shared/new.vth"}}, "link.vth", "shared/new.vth"},
        {"a link inside a linked folder",
         {{"folder-link", "shared"}},
         "folder-link/real.vth",
         "shared/real.vth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : entries())
            fs::remove_all(path(name));
        fs::create_directory(path("shared"));
        ASSERT_TRUE(writeBytes(path("shared/real.vth"), "old sheet"));
        ASSERT_TRUE(writeBytes(path("top.vth"), "old sheet"));
        for (const auto& [name, target] : c.links)
            fs::create_symlink(target, path(name));

        ASSERT_EQ(save(c.saved), FileStatus::Done);
        EXPECT_EQ(readBytes(path(c.real)), kStartFile);
        for (const auto& [name, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(path(name))) << name;
            EXPECT_EQ(fs::read_symlink(path(name)).string(), target) << name;
        }
        // Nothing else was made or left: the sheet went beside the real file.
        for (const std::string& name : entries("shared"))
            EXPECT_TRUE(name == "real.vth" || name == "new.vth" || name == "up.vth") << name;
        for (const std::string& name : entries())
            EXPECT_FALSE(name.starts_with(".")) << name;
    }
}

// A chain of links is followed as far as the system follows one in a path: 40 links, and a
// chain of 41 is refused with the file at its end left as it was.
TEST_F(Saving, AChainOfFortyLinksIsFollowedAndOfFortyOneRefused) {
    for (const int links : {1, 6, 40, 41}) {
        SCOPED_TRACE(links);
        for (const std::string& name : entries())
            fs::remove_all(path(name));
        ASSERT_TRUE(writeBytes(path("real.vth"), "old sheet"));
        // link0.vth -> link1.vth -> ... -> the last link -> real.vth
        for (int i = 0; i < links; ++i)
            fs::create_symlink(i + 1 == links ? "real.vth" : "link" + std::to_string(i + 1) + ".vth",
                               path("link" + std::to_string(i) + ".vth"));
        const bool followed = links <= 40;
        EXPECT_EQ(save("link0.vth"), followed ? FileStatus::Done : FileStatus::WriteFailed);
        EXPECT_EQ(readBytes(path("real.vth")), followed ? kStartFile : "old sheet");
        for (int i = 0; i < links; ++i)
            EXPECT_TRUE(fs::is_symlink(path("link" + std::to_string(i) + ".vth"))) << i;
        EXPECT_EQ(entries().size(), size_t(links) + 1); // nothing made beside them
    }
}

// A sheet made read-only is refused, whoever saves: root may write any file, but a file without a
// single write permission bit was made read-only on purpose.
TEST_F(Saving, ASheetNobodyMayWriteIsRefusedAndLeftAsItWas) {
    for (const mode_t readOnly : {mode_t(0444), mode_t(0400), mode_t(0000), mode_t(0555)}) {
        SCOPED_TRACE(readOnly);
        fs::remove(path("sheet.vth"));
        ASSERT_TRUE(writeBytes(path("sheet.vth"), "old sheet"));
        ASSERT_EQ(::chmod(path("sheet.vth").c_str(), readOnly), 0);
        fs::create_symlink("sheet.vth", path("link.vth"));
        EXPECT_EQ(save("sheet.vth"), FileStatus::WriteFailed);
        EXPECT_EQ(save("link.vth"), FileStatus::WriteFailed); // the same through a link to it
        EXPECT_EQ(mode("sheet.vth"), readOnly);
        EXPECT_TRUE(fs::is_symlink(path("link.vth")));
        EXPECT_EQ(entries(), (std::vector<std::string>{"link.vth", "sheet.vth"}));
        // To read it back, a user other than root needs the owner's read bit on a sheet of 0000.
        ASSERT_EQ(::chmod(path("sheet.vth").c_str(), readOnly | 0400), 0);
        EXPECT_EQ(readBytes(path("sheet.vth")), "old sheet");
        fs::remove(path("link.vth"));
    }
}

TEST_F(Saving, AReplacedSheetKeepsItsPermissions) {
    for (const mode_t kept : {mode_t(0600), mode_t(0640), mode_t(0604), mode_t(0664), mode_t(0660)}) {
        SCOPED_TRACE(kept);
        fs::remove(path("sheet.vth"));
        ASSERT_TRUE(writeBytes(path("sheet.vth"), "old sheet"));
        ASSERT_EQ(::chmod(path("sheet.vth").c_str(), kept), 0);
        ASSERT_EQ(save("sheet.vth"), FileStatus::Done);
        EXPECT_EQ(mode("sheet.vth"), kept);
        EXPECT_EQ(readBytes(path("sheet.vth")), kStartFile);
        EXPECT_EQ(entries(), std::vector<std::string>{"sheet.vth"});
    }
}

// The system takes names of up to 255 bytes: such a sheet is saved, made and replaced, and its
// new bytes never needed a longer name on the way.
TEST_F(Saving, ANameAsLongAsTheSystemAllowsIsSaved) {
    const std::string longest = std::string(251, 'n') + ".vth";
    ASSERT_EQ(longest.size(), 255u);
    ASSERT_EQ(save(longest), FileStatus::Done);
    EXPECT_EQ(readBytes(path(longest)), kStartFile);
    EXPECT_EQ(entries(), std::vector<std::string>{longest});

    calc->writeText(FieldId::Level, "77");
    ASSERT_EQ(save(longest), FileStatus::Done);
    EXPECT_EQ(readBytes(path(longest)).substr(0, 10), "Philar\n77\n");
    EXPECT_EQ(entries(), std::vector<std::string>{longest});

    // One byte more is a name the system refuses.
    EXPECT_EQ(save(longest + "x"), FileStatus::WriteFailed);
    EXPECT_EQ(entries(), std::vector<std::string>{longest});
}

// Files may grow no larger than a few bytes while it holds: the save's own writing then fails
// after its new file was made, as on a full disk, for root as for anyone.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int);
};

TEST_F(Saving, ASaveThatFailsLeavesNoNewFileAndTheOldSheetAsItWas) {
    ASSERT_TRUE(writeBytes(path("sheet.vth"), "old sheet"));
    fs::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("fifo.vth").c_str(), 0644), 0);
    {
        const FileSizeLimit limit(10);
        EXPECT_EQ(save("sheet.vth"), FileStatus::WriteFailed);
        EXPECT_EQ(save("new.vth"), FileStatus::WriteFailed);
    }
    EXPECT_EQ(readBytes(path("sheet.vth")), "old sheet");
    // Neither a folder nor a FIFO is replaced by a sheet; a folder that is not there takes none.
    EXPECT_EQ(save("folder"), FileStatus::WriteFailed);
    EXPECT_EQ(save("fifo.vth"), FileStatus::WriteFailed);
    EXPECT_EQ(save("no such folder/sheet.vth"), FileStatus::WriteFailed);
    EXPECT_EQ(save("sheet.vth/inside.vth"), FileStatus::WriteFailed);
    EXPECT_TRUE(fs::is_directory(path("folder")));
    EXPECT_TRUE(fs::is_fifo(path("fifo.vth")));
    EXPECT_EQ(entries(), (std::vector<std::string>{"fifo.vth", "folder", "sheet.vth"}));
    EXPECT_EQ(entries("folder"), std::vector<std::string>{});
}

// A process that saves in a loop, killed after a short while: `save` runs until then.
template <typename Save> void killWhileSaving(std::mt19937& random, Save save) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        for (;;)
            save();
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// A save killed at any moment leaves the sheet whole, old or new. A new sheet leaves nothing
// else behind. A sheet replaced can leave a hidden file only when the kill falls between giving the
// finished file a name and renaming it over the old one, two system calls after all the writing
// and syncing: a few kills of hundreds, each leaving the whole new sheet.
TEST_F(Saving, ASaveKilledAtAnyMomentLeavesTheSheetWholeAndNothingHalfWritten) {
    const std::string sheet = path("sheet.vth");
    const std::string first = kStartFile;
    const std::string second = std::string("Kitara\n90\n7\n1\n2\n3\n4\n") + std::string(15, '\x01');
    std::mt19937 random(33);
    constexpr int kRounds = 300;

    for (int round = 0; round < kRounds; ++round) {
        killWhileSaving(random, [&] {
            (void)writeFileAtomically(sheet, first);
            ::unlink(sheet.c_str());
        });
        const std::vector<std::string> left = entries();
        ASSERT_TRUE(left.empty() || left == std::vector<std::string>{"sheet.vth"}) << "round " << round;
        if (!left.empty()) {
            ASSERT_EQ(readBytes(sheet), first) << "round " << round;
            fs::remove(sheet);
        }
    }

    int named = 0;
    ASSERT_TRUE(writeBytes(sheet, "old sheet"));
    for (int round = 0; round < kRounds; ++round) {
        bool flip = false;
        killWhileSaving(random, [&] { (void)writeFileAtomically(sheet, (flip = !flip) ? first : second); });
        const std::string now = readBytes(sheet);
        ASSERT_TRUE(now == "old sheet" || now == first || now == second) << "round " << round;
        for (const std::string& name : entries()) {
            if (name == "sheet.vth")
                continue;
            ASSERT_TRUE(name.starts_with(".sheet.vth.")) << name;
            const std::string held = readBytes(path(name));
            ASSERT_TRUE(held == first || held == second) << "round " << round << ": " << name;
            fs::remove(path(name));
            ++named;
        }
    }
    std::printf("hidden files left by %d saves killed while replacing a sheet: %d\n", kRounds, named);
    // A handful here (none to four on a quiet machine); a busy machine can stop the process between
    // the two calls more often. A file named from the start is left by some four kills in ten.
    EXPECT_LE(named, kRounds / 4);
}

// Root writes into any folder, so this only shows for another user.
TEST_F(Saving, AFolderThisUserMayNotWriteTakesNoSheet) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    fs::create_directory(path("locked"));
    ASSERT_TRUE(writeBytes(path("locked/sheet.vth"), "old sheet"));
    ASSERT_EQ(::chmod(path("locked").c_str(), 0555), 0);
    EXPECT_EQ(save("locked/sheet.vth"), FileStatus::WriteFailed);
    EXPECT_EQ(readBytes(path("locked/sheet.vth")), "old sheet");
    EXPECT_EQ(entries("locked"), std::vector<std::string>{"sheet.vth"});
}

} // namespace
} // namespace vsc::test
