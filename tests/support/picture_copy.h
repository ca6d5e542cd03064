// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generated pictures for tests: a copy on disk that a test may change or take files away
// from, and the whole set held in memory, read once.
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "pictures/pictures.h"
#include "support/temporary_folder.h"

namespace vsc::test {

inline std::string generatedPictures() { return VSC_TEST_PICTURE_DIR; }

class PictureCopy {
public:
    PictureCopy() {
        namespace fs = std::filesystem;
        fs::copy(generatedPictures(), dir_.path(), fs::copy_options::recursive);
        fs::remove(dir_.file(".generated"));
    }
    std::string path() const { return dir_.path(); }
    std::string file(const std::string& relative) const { return dir_.file(relative); }
    // Takes a picture away, named either way: "images/cap001.bmp" or as the tables write it.
    bool remove(const std::string& relative) const {
        return std::filesystem::remove(file(slashPath(relative)));
    }

private:
    TemporaryFolder dir_;
};

// Every generated picture, read from disk once and then served from memory.
inline std::shared_ptr<const MemoryPictures> picturesInMemory() {
    static const std::shared_ptr<const MemoryPictures> set = [] {
        auto pictures = std::make_shared<MemoryPictures>();
        const DiskPictures disk({generatedPictures()});
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(generatedPictures())) {
            if (!entry.is_regular_file() || entry.path().extension() != ".bmp")
                continue;
            const std::string relative = fs::relative(entry.path(), generatedPictures()).generic_string();
            Image picture;
            disk.load(relative, picture);
            pictures->add(relative, std::move(picture));
        }
        return pictures;
    }();
    return set;
}

} // namespace vsc::test
