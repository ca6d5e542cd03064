// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tells a picture lookup, without a system call per folder, that nothing it went through has
// changed: the kernel's word (inotify) on every folder of the way from the root down, each looked at
// for the names the lookups need, and on the mounts. A lookup records the witnesses of the folders
// it went through before it looks; while none of them has seen a change to one of its names, the
// lookup would find just what it found, in every folder, and need not be made again.
//
// What the kernel does not report is left out of what can be witnessed: a way through a symbolic
// link (its target could change elsewhere), a file with more than one name (it could be written
// through another), a folder the system gives no watch for. The working directory is taken to
// stay the one the program was started in (the program never changes it). Nor does the kernel
// report bytes changed through a shared mapping of the file before it is closed, or a change made
// by another machine to a network file system; a picture edited so is seen at its next close or
// once anything else on its way changes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pictures/file_bytes.h"

namespace vsc {

class FolderWatch {
public:
    struct Watched; // one folder, with the count of the changes seen in it
    struct Witness {
        const Watched* folder = nullptr;
        uint64_t changes = 0;
    };
    // The witnesses of one lookup, and the count of the changes to the mounts when it was made.
    struct Witnesses {
        std::vector<Witness> folders;
        uint64_t mountChanges = 0;
    };

    // The one watch of the process, or null where the system offers none (or no more watches).
    static FolderWatch* shared();
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Takes in what the kernel has reported since the last time: one system call when nothing has.
    void catchUp();
    // Witnesses for a lookup about to be made, with none of its folders yet.
    Witnesses start() const { return {{}, mountChanges_}; }
    // Whether anything the witnesses were taken for has changed since; catchUp() first.
    bool unchanged(const Witnesses& witnesses) const;

    // Watches every folder on the way to the path's last part and adds their witnesses; true when
    // the way can be witnessed to its end or to the first part that is not there or is no folder
    // (the last part itself is only named, to its folder). The path is absolute.
    bool witnessWay(const std::string& path, Witnesses& into);
    // Whether what a lookup met at the path's last part is told by its folder alone: nothing at all
    // (not even a symbolic link to nothing), something that is no symbolic link, or, when `found`
    // is given, that very file under its only name.
    static bool toldByItsFolder(const char* path, const FileIdentity* found);

    // Guards the witnesses' counts: catchUp(), unchanged() and witnessWay() are called under it.
    std::mutex& lock() { return mutex_; }

private:
    FolderWatch(int notify, int mounts);
    Watched* watch(const std::string& folder, bool& absent, bool& throughLink);
    // What a folder path of a way was found to be, and the witness of the folder above it at the
    // time: while that folder saw no change to the name, the path leads where it led. Asking the
    // kernel for a watch costs far more than a look-up (in a folder of many entries, a long time),
    // so each folder is asked for once while it stays.
    struct Known {
        Watched* folder = nullptr; // null: absent, no folder, or not to be witnessed
        bool absent = false;
        bool throughLink = false;
        Witness above;
        uint64_t mountChanges = 0;
    };
    std::unordered_map<std::string, Known> known_;

    int notify_;
    int mounts_;
    uint64_t mountChanges_ = 0;
    std::mutex mutex_;
    std::unordered_map<int, std::unique_ptr<Watched>> folders_;
    std::vector<char> events_;
};

struct FolderWatch::Watched {
    uint64_t changes = 0;
    std::unordered_set<std::string> names; // the names in it that lookups went to
};

} // namespace vsc
