// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/pictures.h"

#include <filesystem>
#include <unistd.h>
#include <unordered_map>

#include "pictures/bitmap_file.h"
#include "pictures/file_bytes.h"
#include "pictures/folder_watch.h"
#include "pictures/picture_cache.h"

namespace vsc {

PictureError::PictureError(std::string_view tablePath)
    : std::runtime_error("Cannot open file " + std::string(tablePath)) {}

std::string slashPath(std::string_view tablePath) {
    std::string path(tablePath);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

struct DiskPictures::Ways {
    struct Way {
        bool witnessed = false; // false: only looked up once, plainly
        FolderWatch::Witnesses witnesses;
        std::string path; // the file the lookup found
        FileIdentity file;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    std::unordered_map<std::string, Way, Hash, std::equal_to<>> byTablePath;
};

DiskPictures::DiskPictures(std::vector<std::string> folders, PictureDecoder otherKinds)
    : folders_(std::move(folders)), otherKinds_(std::move(otherKinds)),
      decoded_(std::make_unique<PictureCache>()), watch_(FolderWatch::shared()),
      ways_(std::make_unique<Ways>()) {
    for (const std::string& folder : folders_)
        prefixes_.push_back(folder.empty() || folder.back() == '/' ? folder : folder + '/');
}

DiskPictures::~DiskPictures() = default;

std::vector<std::string> DiskPictures::defaultFolders(const std::string& programDir) {
    std::vector<std::string> folders{std::string()};
    if (!programDir.empty())
        folders.push_back(programDir + "/../share/vanthir-stat-calc");
    folders.push_back(installedFolder());
    if (!buildTreeFolder().empty())
        folders.push_back(buildTreeFolder());
    return folders;
}

std::string DiskPictures::installedFolder() { return VSC_DATA_DIR; }

std::string DiskPictures::buildTreeFolder() { return VSC_PICTURE_DIR; }

std::string DiskPictures::resolve(std::string_view tablePath) const {
    for (const std::string& prefix : prefixes_) {
        const std::string path = prefix + slashPath(tablePath);
        std::error_code error;
        if (std::filesystem::is_regular_file(path.empty() ? "." : path, error))
            return path;
    }
    return {};
}

// Our own pictures are at most a few hundred kilobytes (the paper doll's background, 231 x 315 in
// 24 bits, is the largest). A player's own set may come in another kind (the window reads any that
// Qt reads, vanthir-sheet palette bitmaps and PNG files), uncompressed and larger; 64 MiB holds a
// picture of four thousand pixels square at 32 bits, far beyond what the paper doll can show, and
// keeps a runaway file from taking the memory on every pass.
constexpr size_t kMostPictureBytes = size_t(64) << 20;

namespace {
// A change stamped in the very tick the file was read in might be followed by another in the same
// tick, leaving the same times: such a file is decoded but not kept.
void keepIfSettled(PictureCache& decoded, const std::string& path, const FileIdentity& file, int64_t readFrom,
                   const Image& picture) {
    if (file.changedNs < readFrom)
        decoded.keep(path, file, picture);
}
} // namespace

namespace {
// The path as the kernel's watch names it: from the root.
bool absolutePath(const std::string& path, std::string& into) {
    if (!path.empty() && path.front() == '/') {
        into.assign(path);
        return true;
    }
    into.resize(4096);
    if (!::getcwd(into.data(), into.size()))
        return false;
    into.resize(std::char_traits<char>::length(into.data()));
    into.push_back('/');
    into.append(path);
    return true;
}
} // namespace

// Every pass asks for a dozen pictures. Each folder is looked at in turn, so that a picture put
// into an earlier folder or taken away is found so at once; nothing usable of that name (missing,
// a folder, a FIFO) sends the lookup on to the next folder, and a file that is there but cannot be
// read stops it. The file found is only read (into a buffer each thread keeps from one picture to
// the next) and decoded when it is not the one last decoded from that path. Where the kernel
// witnessed the whole way of the last lookup of the picture and reports no change on it since, the
// lookup would go just as it went, and the picture decoded then is given at once: a pass of
// pictures that stayed as they were makes one system call a picture instead of one a folder.
void DiskPictures::load(std::string_view tablePath, Image& into) const {
    thread_local std::vector<unsigned char> bytes;
    thread_local std::string path;
    thread_local std::string fromRoot;
    thread_local FolderWatch::Witnesses witnesses;
    bool seenBefore = false;
    if (watch_) {
        bool known = false;
        FileIdentity file;
        {
            const std::lock_guard lock(watch_->lock());
            watch_->catchUp();
            const auto way = ways_->byTablePath.find(tablePath);
            seenBefore = way != ways_->byTablePath.end();
            if (seenBefore && way->second.witnessed && watch_->unchanged(way->second.witnesses)) {
                path.assign(way->second.path);
                file = way->second.file;
                known = true;
            }
            witnesses = watch_->start();
        }
        if (known && decoded_->copyIfSame(path, file, into))
            return;
    }
    // Whether every folder so far was witnessed, and so whether this lookup may stand for later ones.
    // A picture's first lookup is made plainly: watching costs more than a lookup, and a program that
    // makes one pass (vanthir-sheet) would only pay for it.
    bool witnessed = seenBefore;
    witnesses.folders.clear();
    const auto standsFor = [&](const FileIdentity& file) {
        if (!watch_)
            return;
        const bool stands = witnessed && FolderWatch::toldByItsFolder(path.c_str(), &file);
        if (!stands && seenBefore)
            return;
        const std::lock_guard lock(watch_->lock());
        ways_->byTablePath.insert_or_assign(
            std::string(tablePath),
            Ways::Way{stands, stands ? witnesses : FolderWatch::Witnesses{}, path, file});
    };
    for (const std::string& prefix : prefixes_) {
        path.assign(prefix);
        for (char c : tablePath)
            path.push_back(c == '\\' ? '/' : c);
        if (witnessed) {
            const std::lock_guard lock(watch_->lock());
            witnessed = absolutePath(path, fromRoot) && watch_->witnessWay(fromRoot, witnesses);
        }
        FileIdentity file;
        const FileRead found = lookAtFile(path.c_str(), file);
        if (lookElsewhere(found)) {
            witnessed = witnessed && FolderWatch::toldByItsFolder(path.c_str(), nullptr);
            continue;
        }
        if (found != FileRead::Read)
            throw PictureError(tablePath);
        if (decoded_->copyIfSame(path, file, into))
            return standsFor(file);
        decoded_->forget(path);
        const int64_t readFrom = fileClockNs();
        size_t length = 0;
        const FileRead read = readRegularFile(path.c_str(), bytes, length, kMostPictureBytes, file);
        if (lookElsewhere(read)) {
            witnessed = false; // it went between the look and the read: no answer to keep
            continue;
        }
        if (read != FileRead::Read)
            throw PictureError(tablePath);
        if (decodePlainBitmap(bytes.data(), length, into) ||
            (otherKinds_ && otherKinds_(bytes.data(), length, into))) {
            keepIfSettled(*decoded_, path, file, readFrom, into);
            return standsFor(file);
        }
        throw PictureError(tablePath);
    }
    throw PictureError(tablePath);
}

void MemoryPictures::add(std::string_view tablePath, Image picture) {
    pictures_[slashPath(tablePath)] = std::move(picture);
}

void MemoryPictures::remove(std::string_view tablePath) { pictures_.erase(slashPath(tablePath)); }

void MemoryPictures::load(std::string_view tablePath, Image& into) const {
    const auto found = pictures_.find(slashPath(tablePath));
    if (found == pictures_.end() || found->second.isNull())
        throw PictureError(tablePath);
    into = found->second;
}

std::shared_ptr<const PictureSource> figuresOnly() {
    static const auto source = std::make_shared<const FiguresOnlyPictures>();
    return source;
}

} // namespace vsc
