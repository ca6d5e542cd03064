// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures a source on disk has decoded, each kept with the identity of the file it came from,
// so that a pass finding the very same file again copies the picture instead of reading and
// decoding it. Several threads may use one cache; the least recently used pictures go first
// once the cache holds more pixels than it is given room for.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "pictures/file_bytes.h"
#include "pictures/image.h"

namespace vsc {

class PictureCache {
public:
    // Room for the whole picture set of ours many times over; a player's set of large pictures
    // keeps the most recently drawn.
    static constexpr size_t kDefaultRoom = size_t(32) << 20;

    explicit PictureCache(size_t roomInBytes = kDefaultRoom) : room_(roomInBytes) {}

    // Copies the picture kept for the path into `into` when it was decoded from this very file and
    // returns true; otherwise leaves `into` as it was.
    bool copyIfSame(const std::string& path, const FileIdentity& file, Image& into);
    // Keeps the picture decoded from the file at the path, in place of what was kept for it; a
    // picture larger than the whole room is not kept.
    void keep(const std::string& path, const FileIdentity& file, const Image& picture);
    // Lets go of what is kept for the path.
    void forget(const std::string& path);

    // Pixels held, in bytes.
    size_t bytes() const;

private:
    struct Entry {
        FileIdentity file;
        std::shared_ptr<const Image> picture;
        uint64_t lastUse = 0;
    };
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    static size_t sizeOf(const Image& picture) { return picture.pixels.size() * sizeof(Pixel); }
    void dropOldest();

    const size_t room_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Entry, PathHash, std::equal_to<>> entries_;
    size_t bytes_ = 0;
    uint64_t uses_ = 0;
};

} // namespace vsc
