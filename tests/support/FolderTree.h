#pragma once
// What lies below a folder, found without following a link: for tests that compare a folder with
// what it held before a step, or with what another run left.
#include "TestEnvironment.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tw::test {

/** The names in a folder, hidden ones too, sorted. */
inline std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/** Everything below `folder`, by path relative to it: each entry's owner and mode (the type bits
 *  too), what a file holds and where a link points; with `inodes`, which entry it is as well. */
inline std::map<std::string, std::string> treeOf(const std::string& folder, bool inodes = true,
                                                 const std::string& prefix = "")
{
    std::map<std::string, std::string> tree;
    for (const std::string& name : namesIn(folder)) {
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            continue;
        char description[64];
        std::snprintf(description, sizeof description, "owner %u mode %o", static_cast<unsigned>(info.st_uid),
                      static_cast<unsigned>(info.st_mode));
        std::string what = inodes ? "inode " + std::to_string(info.st_ino) + " " + description : description;
        if (S_ISREG(info.st_mode))
            what += " holding " + readFile(path);
        if (S_ISLNK(info.st_mode)) {
            char target[4096];
            const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
            what += " to " + std::string(target, length > 0 ? static_cast<size_t>(length) : 0);
        }
        tree[prefix + name] = what;
        if (S_ISDIR(info.st_mode))
            tree.merge(treeOf(path, inodes, prefix + name + "/"));
    }
    return tree;
}

} // namespace tw::test
