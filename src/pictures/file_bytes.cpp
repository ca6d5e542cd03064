// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace vsc {

namespace {

// Closes the file on every way out.
struct FileHandle {
    int fd;
    ~FileHandle() {
        if (fd >= 0)
            ::close(fd);
    }
};

FileRead openFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return FileRead::NotFound;
    case EISDIR: return FileRead::NotRegular;
    case EACCES:
    case EPERM: return FileRead::PermissionDenied;
    default: return FileRead::IoError;
    }
}

int64_t nanoseconds(const struct timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

FileIdentity identityOf(const struct stat& st) {
    return {uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size), nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim)};
}

// Reads into any buffer of bytes that can be resized: the pictures' vector and the sheets' string.
template <typename Buffer>
FileRead readInto(const char* path, Buffer& buffer, size_t& length, size_t most, FileIdentity* identity) {
    length = 0;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come; the check
    // below turns it away as soon as it is open. O_NOCTTY keeps a terminal from becoming ours.
    FileHandle file{::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0)
        return openFailure(errno);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        return FileRead::IoError;
    if (!S_ISREG(st.st_mode))
        return FileRead::NotRegular;
    if (identity)
        *identity = identityOf(st);
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > most)
        return FileRead::TooLarge;
    // The size is only a first guess: a file may grow or shrink while it is read (and a file of
    // /proc says 0 and then has bytes), so it is read to its end, and refused as soon as it holds
    // more than allowed. One byte more than the size, so that the read which finds the end needs no
    // larger buffer; never more than one byte past what is allowed.
    const size_t room = most == static_cast<size_t>(-1) ? most : most + 1;
    const size_t first = std::min(static_cast<size_t>(st.st_size) + 1, room);
    if (buffer.size() < first)
        buffer.resize(first);
    size_t got = 0;
    for (;;) {
        if (got > most)
            return FileRead::TooLarge;
        if (got == buffer.size())
            buffer.resize(std::min(std::max<size_t>(buffer.size(), 4096) * 2, room));
        const ssize_t n = ::read(file.fd, buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileRead::IoError;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    length = got;
    return FileRead::Read;
}

} // namespace

FileRead lookAtFile(const char* path, FileIdentity& identity) {
    struct stat st {};
    if (::stat(path, &st) != 0)
        return openFailure(errno);
    if (!S_ISREG(st.st_mode))
        return FileRead::NotRegular;
    identity = identityOf(st);
    return FileRead::Read;
}

int64_t fileClockNs() {
    struct timespec now {};
    // The kernel stamps files from its coarse clock; where there is none, the fine one is as good.
#ifdef CLOCK_REALTIME_COARSE
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
    ::clock_gettime(CLOCK_REALTIME, &now);
#endif
    return nanoseconds(now);
}

FileRead readRegularFile(const char* path, std::vector<unsigned char>& buffer, size_t& length, size_t most) {
    return readInto(path, buffer, length, most, nullptr);
}

FileRead readRegularFile(const char* path, std::vector<unsigned char>& buffer, size_t& length, size_t most,
                         FileIdentity& identity) {
    return readInto(path, buffer, length, most, &identity);
}

FileRead readRegularFile(const char* path, std::string& bytes, size_t most) {
    size_t length = 0;
    const FileRead result = readInto(path, bytes, length, most, nullptr);
    bytes.resize(length);
    return result;
}

} // namespace vsc
