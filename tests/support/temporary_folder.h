// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of its own for one test, removed with everything in it when the test ends.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace vsc::test {

// The constructor makes the folder and the destructor removes it, so its path is good for as long
// as the object lives. Copying is deleted because two objects holding one path would both remove
// it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the unique name over the six X's in place, so it needs a string it may
        // change.
        std::string pattern = (std::filesystem::temp_directory_path() / "vanthir-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // Gives the owner's rights back first, as a test may have taken them from this folder.
        // Errors go into a code because a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};

// A file that cannot be opened reads as an empty string, just as an empty file does.
inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the state is read makes a failed write of buffered bytes count too.
    return static_cast<bool>(out.flush());
}

} // namespace vsc::test
