// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the programs read a file from outside whole: the sheets, the pictures, a file to
// compare with. Only a regular file is read, and never more of it than the caller allows, so that a
// FIFO, a device such as /dev/zero, a folder or a runaway file answers at once instead of hanging
// or filling the memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vsc {

// How a read went, and when it failed, why.
enum class FileRead {
    Read,             // the bytes are in the buffer
    NotFound,         // nothing of that name (or a path through something that is not a folder)
    NotRegular,       // a folder, a FIFO, a device or a socket
    PermissionDenied, // there, but this user may not read it
    TooLarge,         // more bytes than the caller allows, when opened or while it was read
    IoError,          // the system failed to open or read it
};

// Whether a picture lookup should try its next folder: nothing usable of that name is there.
// Any other failure is a file that is there and cannot be read.
[[nodiscard]] constexpr bool lookElsewhere(FileRead result) {
    return result == FileRead::NotFound || result == FileRead::NotRegular;
}

// What tells one state of a file from another without reading it: which file it is (device and
// inode), its size, and when its bytes and when anything about it last changed, to the nanosecond.
// Writing it, replacing it, touching it or changing who may read it changes at least one of them.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Looks at what is at the path without opening it. Read means a regular file is there, and then
// `identity` is that file's; every other answer is the one a read of the path would give (a file
// too large is only found out by reading it).
[[nodiscard]] FileRead lookAtFile(const char* path, FileIdentity& identity);

// The system's clock for the times it stamps on files, in nanoseconds. A file whose change time is
// earlier than a reading of this clock, taken before the file was opened, cannot change afterwards
// without its change time moving on; one stamped at the same tick or later might.
[[nodiscard]] int64_t fileClockNs();

// Reads the file whole into the front of the buffer and sets length to the bytes read; at most
// `most` bytes. The buffer only ever grows, so reading many files through one buffer allocates
// (and clears) nothing once it is large enough.
[[nodiscard]] FileRead readRegularFile(const char* path, std::vector<unsigned char>& buffer, size_t& length,
                                       size_t most);
// The same, and the identity of the very file that was opened and read.
[[nodiscard]] FileRead readRegularFile(const char* path, std::vector<unsigned char>& buffer, size_t& length,
                                       size_t most, FileIdentity& identity);
// The same into a string, which holds exactly the bytes read (empty after a failure).
[[nodiscard]] FileRead readRegularFile(const char* path, std::string& bytes, size_t most);

} // namespace vsc
