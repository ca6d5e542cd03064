// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a character file whole, and replacing a file only once the new contents are safely
// written.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/character_file.h"

namespace vsc {

namespace {

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The system's own limit on links followed in one path.
constexpr int kMostLinks = 40;

// The path a save replaces: a symbolic link, or a chain of them, is followed to the path it names,
// which need not exist yet (a link to a file not yet made: the save makes it). Links among the
// folders on the way are the system's to follow when the folder is opened. Nothing when a link
// cannot be read or the chain does not end.
std::optional<std::string> followLinks(std::string path) {
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            return errno == ENOENT ? std::optional<std::string>(path) : std::nullopt;
        if (!S_ISLNK(st.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size())
            return std::nullopt;
        target.resize(static_cast<size_t>(n));
        // A relative link names its target from the folder the link is in.
        const size_t slash = path.rfind('/');
        path =
            target.front() == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    return std::nullopt;
}

struct Place {
    std::string folder;
    std::string name;
};

std::optional<Place> splitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    Place place;
    if (slash == std::string::npos) {
        place = {".", path};
    } else {
        place = {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
    }
    if (place.name.empty() || place.name == "." || place.name == "..")
        return std::nullopt;
    return place;
}

// A name for the new file, hidden beside the one it replaces: ".<name>.XXXXXX" with the name cut
// so that the whole fits the folder's longest name. The six letters only need to differ from
// what is there: the file is made with O_EXCL, and a name taken is tried again with other letters.
std::string temporaryName(const std::string& name, size_t longestName) {
    static std::atomic<uint64_t> made{0};
    uint64_t bits = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                    static_cast<uint64_t>(::getpid()) << 40 ^ (made++ * 0x9E3779B97F4A7C15u);
    // A round of splitmix64, so that names made one after another share no letters.
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    bits ^= bits >> 31;
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr size_t kAround = 8; // the dot before, the dot after and six letters
    std::string temporary = "." + name.substr(0, longestName - kAround) + ".";
    for (int i = 0; i < 6; ++i) {
        temporary += kLetters[bits % kLetters.size()];
        bits /= kLetters.size();
    }
    return temporary;
}

bool anyWriteBit(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

} // namespace

FileRead readCharacterFileBytes(const std::string& path, std::string& bytes) {
    return readRegularFile(path.c_str(), bytes, kMostCharacterFileBytes);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::string bytes;
    if (readCharacterFileBytes(path, bytes) != FileRead::Read)
        return std::nullopt;
    return bytes;
}

namespace {

// What a save knows once it has looked at the name it replaces.
struct Save {
    int folder = -1;
    const std::string& name;
    std::string_view bytes;
    bool replacing = false;
    struct stat old {};
    size_t longestName = NAME_MAX;
};

// The new file's contents, reaching the disk: a replaced file's permissions first, so that the file
// never holds the sheet with other permissions than the old one had.
bool fill(const Save& save, int fd) {
    return (!save.replacing || ::fchmod(fd, save.old.st_mode & 07777) == 0) && writeAll(fd, save.bytes) &&
           ::fsync(fd) == 0;
}

// Gives the unnamed file `fd` the name `name` in the folder; fails with EEXIST where the name is
// taken. Through /proc, which any user may do; without /proc, AT_EMPTY_PATH, which the system
// may keep for the privileged.
bool linkUnnamed(int fd, int folder, const char* name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    return ::linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0;
}

enum class Outcome { Saved, Failed, NotThisWay };

// Where the file system makes unnamed files, the new contents are written into one, which takes a
// name only once it is whole on the disk: a process killed while writing leaves nothing behind.
// A new sheet takes its name at once. A sheet replaced cannot (a link never replaces a name), so
// the file is linked to a hidden name beside it and renamed over the old one right away: a
// process killed between those two calls, and only then, leaves that hidden file, holding the
// whole new sheet.
Outcome saveThroughUnnamedFile(const Save& save) {
    Descriptor file{::openat(save.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)};
    if (file.fd < 0)
        // EOPNOTSUPP where the file system makes none, EISDIR from a kernel that does not know
        // them; any other failure is the named way's to meet and report.
        return Outcome::NotThisWay;
    if (!fill(save, file.fd))
        return Outcome::Failed;
    if (!save.replacing) {
        if (linkUnnamed(file.fd, save.folder, save.name.c_str()))
            return Outcome::Saved;
        if (errno != EEXIST)
            return Outcome::NotThisWay;
        // A file took the name meanwhile: it is replaced, as the hidden name's rename would.
    }
    std::string temporary;
    bool linked = false;
    for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        temporary = temporaryName(save.name, save.longestName);
        linked = linkUnnamed(file.fd, save.folder, temporary.c_str());
        if (!linked && errno != EEXIST)
            return Outcome::NotThisWay;
    }
    if (!linked)
        return Outcome::Failed;
    if (::renameat(save.folder, temporary.c_str(), save.folder, save.name.c_str()) != 0) {
        ::unlinkat(save.folder, temporary.c_str(), 0);
        return Outcome::Failed;
    }
    return Outcome::Saved;
}

// Elsewhere the new file has a hidden name beside the old one from the start, and a process killed
// before the rename leaves it behind.
bool saveThroughNamedFile(const Save& save) {
    // Made with 0666, so that the kernel takes off what the user's umask says for a new file.
    Descriptor file;
    std::string temporary;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temporary = temporaryName(save.name, save.longestName);
        file.fd = ::openat(save.folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST)
            return false;
    }
    if (file.fd < 0)
        return false;
    const bool written = fill(save, file.fd);
    const int closed = ::close(file.fd);
    file.fd = -1;
    if (!written || closed != 0 ||
        ::renameat(save.folder, temporary.c_str(), save.folder, save.name.c_str()) != 0) {
        ::unlinkat(save.folder, temporary.c_str(), 0);
        return false;
    }
    return true;
}

} // namespace

// The new contents go into a file of their own in the same folder, reach the disk, and only then
// take the name over; the folder then reaches the disk too, so that after a power cut the name
// holds the new file and not the old one. Any failure before the rename leaves the old file alone
// and no new one.
bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty())
        return false;
    const std::optional<std::string> target = followLinks(path);
    const std::optional<Place> place = target ? splitPath(*target) : std::nullopt;
    if (!place)
        return false;
    Descriptor folder{::open(place->folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0)
        return false;
    Save save{folder.fd, place->name, bytes};
    const char* name = place->name.c_str();

    // What the name holds now. Root may write any file, so a file without a single write bit is
    // refused by its bits alone: someone made that sheet read-only on purpose.
    if (::fstatat(folder.fd, name, &save.old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(save.old.st_mode) || !anyWriteBit(save.old.st_mode) ||
            ::faccessat(folder.fd, name, W_OK, AT_EACCESS) != 0)
            return false;
        save.replacing = true;
    } else if (errno != ENOENT) {
        return false;
    }

    const long folderLongest = ::fpathconf(folder.fd, _PC_NAME_MAX);
    save.longestName = folderLongest >= 16 ? static_cast<size_t>(folderLongest) : NAME_MAX;
    const Outcome unnamed = saveThroughUnnamedFile(save);
    if (unnamed == Outcome::Failed || (unnamed == Outcome::NotThisWay && !saveThroughNamedFile(save)))
        return false;
    // EINVAL: a file system that cannot sync a folder, where the rename is as safe as it gets.
    return ::fsync(folder.fd) == 0 || errno == EINVAL;
}

} // namespace vsc
