// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/file_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
} // namespace

FileRead readRegularFile(const char* path, std::vector<unsigned char>& buffer, size_t& length) {
    length = 0;
    FileHandle file{::open(path, O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        return errno == ENOENT || errno == ENOTDIR || errno == EISDIR ? FileRead::Missing : FileRead::Failed;
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        return FileRead::Failed;
    if (!S_ISREG(st.st_mode))
        return FileRead::Missing;
    // The size is only a first guess: a file that grows or shrinks meanwhile is read to its end.
    // One byte more than the size, so that the read which finds the end needs no second buffer.
    if (buffer.size() < static_cast<size_t>(st.st_size) + 1)
        buffer.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        if (got == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t n = ::read(file.fd, buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileRead::Failed;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    length = got;
    return FileRead::Read;
}

} // namespace vsc
