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

// The new contents go into a file of their own in the same folder, reach the disk, and only then
// take the name over; the folder then reaches the disk too, so that after a power cut the name
// holds the new file and not the old one. Any failure before the rename removes the new file and
// leaves the old one alone.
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
    const char* name = place->name.c_str();

    // What the name holds now. Root may write any file, so a file without a single write bit is
    // refused by its bits alone: someone made that sheet read-only on purpose.
    struct stat old {};
    bool replacing = false;
    if (::fstatat(folder.fd, name, &old, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(old.st_mode) || !anyWriteBit(old.st_mode) ||
            ::faccessat(folder.fd, name, W_OK, AT_EACCESS) != 0)
            return false;
        replacing = true;
    } else if (errno != ENOENT) {
        return false;
    }

    const long folderLongest = ::fpathconf(folder.fd, _PC_NAME_MAX);
    const size_t longestName = folderLongest >= 16 ? static_cast<size_t>(folderLongest) : NAME_MAX;
    // Made with 0666, so that the kernel takes off what the user's umask says for a new file.
    Descriptor file;
    std::string temporary;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temporary = temporaryName(place->name, longestName);
        file.fd = ::openat(folder.fd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST)
            return false;
    }
    if (file.fd < 0)
        return false;

    // A replaced file keeps its permissions.
    const bool written = (!replacing || ::fchmod(file.fd, old.st_mode & 07777) == 0) &&
                         writeAll(file.fd, bytes) && ::fsync(file.fd) == 0;
    const int closed = ::close(file.fd);
    file.fd = -1;
    if (!written || closed != 0 || ::renameat(folder.fd, temporary.c_str(), folder.fd, name) != 0) {
        ::unlinkat(folder.fd, temporary.c_str(), 0);
        return false;
    }
    // EINVAL: a file system that cannot sync a folder, where the rename is as safe as it gets.
    return ::fsync(folder.fd) == 0 || errno == EINVAL;
}

} // namespace vsc
