// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_cache.h"

namespace vsc {

bool PictureCache::copyIfSame(const std::string& path, const FileIdentity& file, Image& into) {
    std::shared_ptr<const Image> picture;
    {
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(path);
        if (found == entries_.end() || found->second.file != file)
            return false;
        found->second.lastUse = ++uses_;
        picture = found->second.picture;
    }
    // The copy is made outside the lock: the kept picture is never changed, only replaced.
    into = *picture;
    return true;
}

void PictureCache::keep(const std::string& path, const FileIdentity& file, const Image& picture) {
    if (sizeOf(picture) > room_) {
        forget(path);
        return;
    }
    auto kept = std::make_shared<const Image>(picture);
    const std::lock_guard lock(mutex_);
    Entry& entry = entries_[path];
    if (entry.picture)
        bytes_ -= sizeOf(*entry.picture);
    entry = Entry{file, std::move(kept), ++uses_};
    bytes_ += sizeOf(*entry.picture);
    while (bytes_ > room_)
        dropOldest();
}

void PictureCache::forget(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(path);
    if (found == entries_.end())
        return;
    bytes_ -= sizeOf(*found->second.picture);
    entries_.erase(found);
}

size_t PictureCache::bytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

// Only when the room is full, so a walk over every entry is cheap enough.
void PictureCache::dropOldest() {
    auto oldest = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse)
            oldest = it;
    bytes_ -= sizeOf(*oldest->second.picture);
    entries_.erase(oldest);
}

} // namespace vsc
