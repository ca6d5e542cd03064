// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/folder_watch.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__linux__)
#include <poll.h>
#include <sys/inotify.h>
#define VSC_FOLDER_WATCH 1
#else
#define VSC_FOLDER_WATCH 0
#endif

namespace vsc {

namespace {
#if VSC_FOLDER_WATCH
// Everything that adds, takes away or renames a name in a folder, changes a file's bytes or what
// anyone may do with it, or moves or removes the folder itself.
constexpr uint32_t kChanges = IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_DELETE_SELF |
                              IN_MODIFY | IN_MOVE_SELF | IN_MOVED_FROM | IN_MOVED_TO;
#endif
} // namespace

FolderWatch* FolderWatch::shared() {
#if VSC_FOLDER_WATCH
    // Made once and never taken down, so that a source still loading as the program ends finds it.
    static FolderWatch* const watch = []() -> FolderWatch* {
        const int notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notify < 0)
            return nullptr;
        // The kernel marks this file for poll() whenever a file system is mounted or unmounted.
        const int mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        if (mounts < 0) {
            ::close(notify);
            return nullptr;
        }
        return new FolderWatch(notify, mounts);
    }();
    return watch;
#else
    return nullptr;
#endif
}

FolderWatch::FolderWatch(int notify, int mounts) : notify_(notify), mounts_(mounts), events_(16384) {}

FolderWatch::~FolderWatch() {
    ::close(notify_);
    ::close(mounts_);
}

void FolderWatch::catchUp() {
#if VSC_FOLDER_WATCH
    struct pollfd ready[2] = {{notify_, POLLIN, 0}, {mounts_, POLLPRI, 0}};
    if (::poll(ready, 2, 0) <= 0)
        return;
    if (ready[1].revents & (POLLPRI | POLLERR))
        ++mountChanges_;
    if (!(ready[0].revents & POLLIN))
        return;
    for (;;) {
        const ssize_t got = ::read(notify_, events_.data(), events_.size());
        if (got <= 0)
            return; // EAGAIN: all read
        for (ssize_t at = 0; at < got;) {
            struct inotify_event event;
            std::memcpy(&event, events_.data() + at, sizeof event);
            const char* name = events_.data() + at + sizeof event;
            at += ssize_t(sizeof event + event.len);
            if (event.mask & IN_Q_OVERFLOW) {
                ++mountChanges_; // events were lost: whatever was witnessed is changed
                continue;
            }
            const auto found = folders_.find(event.wd);
            if (found == folders_.end())
                continue;
            Watched& folder = *found->second;
            if (event.len == 0 || folder.names.count(std::string(name, ::strnlen(name, event.len))))
                ++folder.changes;
        }
    }
#endif
}

bool FolderWatch::unchanged(const Witnesses& witnesses) const {
    if (witnesses.mountChanges != mountChanges_)
        return false;
    for (const Witness& w : witnesses.folders)
        if (w.folder->changes != w.changes)
            return false;
    return true;
}

FolderWatch::Watched* FolderWatch::watch(const std::string& folder, bool& absent, bool& throughLink) {
    absent = false;
    throughLink = false;
#if VSC_FOLDER_WATCH
    // The last part is not followed: a symbolic link is told from a folder.
    const int wd = ::inotify_add_watch(notify_, folder.c_str(), kChanges | IN_DONT_FOLLOW | IN_ONLYDIR);
    if (wd < 0) {
        if (errno == ENOENT) {
            absent = true;
        } else if (errno == ENOTDIR) {
            struct stat st {};
            throughLink = ::lstat(folder.c_str(), &st) != 0 || S_ISLNK(st.st_mode);
            absent = !throughLink;
        }
        return nullptr;
    }
    std::unique_ptr<Watched>& watched = folders_[wd];
    if (!watched)
        watched = std::make_unique<Watched>();
    return watched.get();
#else
    (void)folder;
    return nullptr;
#endif
}

bool FolderWatch::witnessWay(const std::string& path, Witnesses& into) {
    if (path.empty() || path.front() != '/')
        return false;
    thread_local std::string folder;
    thread_local std::string name;
    folder.assign("/");
    size_t from = 1;
    Witness above; // the folder the last one is in, none for the root
    for (;;) {
        while (from < path.size() && path[from] == '/')
            ++from;
        const size_t end = std::min(path.find('/', from), path.size());
        if (from >= path.size())
            return false; // the path ends in a folder, not a name
        Known& known = known_[folder];
        const bool stands = known.mountChanges == mountChanges_ && known.above.folder == above.folder &&
                            (!above.folder || known.above.changes == above.folder->changes) &&
                            (known.folder || known.absent || known.throughLink);
        if (!stands) {
            bool absent = false;
            bool throughLink = false;
            Watched* watched = watch(folder, absent, throughLink);
            known = Known{watched, absent, throughLink, above, mountChanges_};
            if (above.folder)
                known.above.changes = above.folder->changes;
        }
        if (known.absent)
            return true; // nothing under it can appear without its folder above seeing the name
        if (!known.folder)
            return false;
        Watched* watched = known.folder;
        // The name goes in before the witness is taken, so that a change to it from now on counts.
        name.assign(path, from, end - from);
        if (!watched->names.count(name))
            watched->names.insert(name);
        above = {watched, watched->changes};
        into.folders.push_back(above);
        if (end == path.size())
            return true;
        if (folder.back() != '/')
            folder.push_back('/');
        folder.append(path, from, end - from);
        from = end + 1;
    }
}

bool FolderWatch::toldByItsFolder(const char* path, const FileIdentity* found) {
    struct stat st {};
    if (::lstat(path, &st) != 0)
        return (errno == ENOENT || errno == ENOTDIR) && !found;
    if (S_ISLNK(st.st_mode))
        return false;
    if (!found)
        return true;
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && uint64_t(st.st_dev) == found->device &&
           uint64_t(st.st_ino) == found->inode;
}

} // namespace vsc
