// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the pictures come from, by the paths the tables write them ("images\cap001.bmp"). A
// pass asks its source for every picture it draws; the source may be the disk, a set held in
// memory, or nothing at all for copies of the sheet that only need their figures. Loading changes
// nothing that anyone sees (the disk's source keeps what it decoded behind a lock), so one source
// can serve copies of the sheet on several threads.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/image.h"

namespace vsc {

// A picture that could not be loaded. The text is what the player sees:
// "Cannot open file images\cap001.bmp".
class PictureError : public std::runtime_error {
public:
    explicit PictureError(std::string_view tablePath);
};

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // False for a source that reads and draws nothing: every picture counts as loaded.
    virtual bool drawsPictures() const { return true; }
    // Loads the picture into `into` or throws PictureError, leaving `into` as it was.
    virtual void load(std::string_view tablePath, Image& into) const = 0;
};

// Reads bytes that are not a plain bitmap (another kind of picture); false when it cannot.
using PictureDecoder = std::function<bool(const unsigned char* data, size_t size, Image& into)>;

class PictureCache;
class FolderWatch;

// The files on disk, looked up folder by folder; the first folder where a regular file of that
// name opens is the one the picture comes from. Every load finds what a lookup in every folder
// would find now: where the kernel witnesses that nothing on the way changed since the last
// lookup of that picture, its answer stands; otherwise the folders are looked up again, and a file
// found just as it was when last decoded (the same file, size and times) is not read again.
class DiskPictures final : public PictureSource {
public:
    // Folders as file-system paths; an empty one stands for the working directory.
    explicit DiskPictures(std::vector<std::string> folders, PictureDecoder otherKinds = {});
    ~DiskPictures() override;
    void load(std::string_view tablePath, Image& into) const override;
    // The file a table path resolves to, or an empty string when there is none.
    std::string resolve(std::string_view tablePath) const;
    const std::vector<std::string>& folders() const { return folders_; }

    // The working directory, the data folder beside an installed program (programDir/../share/
    // vanthir-stat-calc, when programDir is given), the installed data folder and the build
    // tree's generated pictures (unless the build leaves them out, as a package's does).
    static std::vector<std::string> defaultFolders(const std::string& programDir = {});
    static std::string installedFolder();
    static std::string buildTreeFolder(); // empty when the build leaves it out

private:
    std::vector<std::string> folders_;
    std::vector<std::string> prefixes_; // the folders ending in '/', the working directory as ""
    PictureDecoder otherKinds_;
    std::unique_ptr<PictureCache> decoded_;
    FolderWatch* watch_; // null where the system witnesses nothing
    struct Ways;         // where the last lookup of each table path ended, and its witnesses
    std::unique_ptr<Ways> ways_;
};

// Pictures held in memory under their table paths ("\" and "/" alike); for tests and fuzzing.
class MemoryPictures final : public PictureSource {
public:
    void add(std::string_view tablePath, Image picture);
    void remove(std::string_view tablePath);
    void load(std::string_view tablePath, Image& into) const override;

private:
    std::map<std::string, Image, std::less<>> pictures_;
};

// For copies of the sheet that only need figures: reads nothing, draws nothing, and every
// picture counts as loaded, so the figures are those of a complete picture set.
class FiguresOnlyPictures final : public PictureSource {
public:
    bool drawsPictures() const override { return false; }
    void load(std::string_view, Image&) const override {}
};

// The one figures-only source every copy can share.
std::shared_ptr<const PictureSource> figuresOnly();

// A table path with "\" read as "/".
std::string slashPath(std::string_view tablePath);

} // namespace vsc
