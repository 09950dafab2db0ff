// The store-folder part of platform::Paths: plain POSIX, the same on every system.
//
// An earlier version, run with the administrator's rights, left the store folders in the user's
// folders as the administrator's, open to every account. Such a folder cannot be given to the user,
// and while it stays on a store's path anyone may swap what lies in it. So the folder is carried
// over as a store file is: a new folder of the user's own is filled with copies of the stores the
// old one holds (and nothing else: anyone may have filled it) and takes its name; the old folder
// moves aside under a hidden name beside it (".<name>.tarnwell-carry-over-earlier-XXXXXX") with
// what was not copied, and each file copied goes from it, as the old file of a carried-over store
// goes. All of it is done relative to open folders, with no link followed, so nothing another
// account swaps in meanwhile can steer a step elsewhere; a link in a folder's place moves aside
// unfollowed. A carry-over the process did not finish (it was killed) is undone at the next start,
// from what lies on the disk under the names it alone makes (storecopy::kCarryOverMark) and the
// record it writes into its new folder before anything else, and done again. Another account that
// may write the folder beside may rename any folder of the user's to those names: a folder without
// the record, what the carry-over did not write, and a folder the record does not name are the
// user's, and stay as they are.
#include "platform/Paths.h"

#include "StoreCopy.h"

#include "platform/FileIdentity.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using storecopy::Copied;
using storecopy::logStore;

// How many entries of an old folder are looked at for the log, and how many it names.
constexpr size_t kMaxListed = 10000;
constexpr size_t kNamedLeft = 10;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// An open folder, closed with its holder.
class OpenFolder {
public:
    explicit OpenFolder(int fd = -1) : fd_(fd) {}
    ~OpenFolder() { reset(); }
    OpenFolder(OpenFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    OpenFolder& operator=(OpenFolder&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

std::string errorText(int error)
{
    return std::strerror(error);
}

// A file copied out of an old folder: where it lay below it, and which file it was.
struct CopiedFile {
    std::vector<std::string> folders;
    std::string name;
    dev_t device;
    ino_t inode;
};

// What the copy of one old folder met.
struct Carrying {
    std::vector<Paths::StoreName> stores; // relative to the old folder
    std::vector<std::string> left;        // stores that stay in the old folder only
    std::vector<std::string> others;      // what else it holds
    std::vector<CopiedFile> copied;
    std::string failure; // why a copy could not be written
    std::string made;    // the path of the new folder
};

void leave(Carrying& carrying, const std::string& where, const std::string& why)
{
    carrying.left.push_back(where + " (" + why + ")");
}

// Copies the regular file `name` of the old folder `from` into the new folder `to`, at most
// `store`'s limit bytes, readied by its `prepare`. False when the copy could not be written or
// readied; anything else the file is not stays, noted.
bool copyFile(int from, int to, const std::string& name, const std::string& where, const Paths::StoreName& store,
              const std::vector<std::string>& folders, Carrying& carrying)
{
    const uint64_t limit = store.limit;
    // Not blocking: a FIFO swapped in meanwhile must not hold the start.
    const int file = ::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        leave(carrying, where, "cannot be read: " + errorText(errno));
        return true;
    }
    struct stat info {};
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        leave(carrying, where, "is not a file");
        return true;
    }
    if (static_cast<uint64_t>(info.st_size) > limit) {
        ::close(file);
        leave(carrying, where, "is too large");
        return true;
    }
    const int copy = ::openat(to, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (copy < 0) {
        carrying.failure = where + ": " + errorText(errno);
        ::close(file);
        return false;
    }
    int error = 0;
    Copied copied = storecopy::copyContent(file, copy, limit, &error);
    ::close(file);
    if (::close(copy) != 0 && copied == Copied::Whole) {
        error = errno;
        copied = Copied::Unwritable;
    }
    if (copied == Copied::Unwritable) {
        carrying.failure = where + ": " + errorText(error);
        return false;
    }
    if (copied != Copied::Whole) {
        ::unlinkat(to, name.c_str(), 0);
        leave(carrying, where, copied == Copied::TooLarge ? "grew too large" : "cannot be read: " + errorText(error));
        return true;
    }
    std::string copyPath = carrying.made;
    for (const std::string& folder : folders)
        copyPath += "/" + folder;
    const std::string unready = storecopy::ready(store.prepare, copyPath + "/" + name);
    if (!unready.empty()) {
        carrying.failure = where + ": " + unready;
        return false;
    }
    carrying.copied.push_back(CopiedFile{folders, name, info.st_dev, info.st_ino});
    return true;
}

// Notes, for the log, what the old folder `from` holds besides the names the copy looks for.
void noteTheRest(int from, const std::string& where, const std::set<std::string>& wanted, Carrying& carrying)
{
    bool more = false;
    for (const std::string& name : storecopy::namesIn(from, kMaxListed, &more)) {
        if (wanted.count(name) == 0)
            carrying.others.push_back(where + "/" + name);
    }
    if (more)
        carrying.others.push_back("more in " + where);
}

// Copies the stores the old folder `from` holds, and the folders on their paths, into the new
// folder `to`, ours and owner-only; `folders` leads from the old top folder to `from`. Nothing
// else is copied: another account may have put any number of files of any size there. What cannot
// be copied stays in the old folder only, noted; false when a copy could not be written.
bool copyFolder(int from, int to, const std::string& where, const std::vector<std::string>& folders, Carrying& carrying)
{
    std::string below;
    for (const std::string& folder : folders)
        below += folder + "/";
    std::map<std::string, const Paths::StoreName*> files;
    std::set<std::string> inner;
    for (const Paths::StoreName& store : carrying.stores) {
        if (store.relative.compare(0, below.size(), below) != 0)
            continue;
        const std::string rest = store.relative.substr(below.size());
        const size_t slash = rest.find('/');
        if (slash == std::string::npos)
            files[rest] = &store;
        else
            inner.insert(rest.substr(0, slash));
    }
    std::set<std::string> wanted(inner);
    for (const auto& file : files)
        wanted.insert(file.first);
    noteTheRest(from, where, wanted, carrying);

    for (const auto& [name, store] : files) {
        struct stat info {};
        if (::fstatat(from, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // not there
        const std::string path = where + "/" + name;
        if (!S_ISREG(info.st_mode))
            leave(carrying, path, S_ISLNK(info.st_mode) ? "is a link" : "is not a file");
        else if (!copyFile(from, to, name, path, *store, folders, carrying))
            return false;
    }
    for (const std::string& name : inner) {
        struct stat info {};
        if (::fstatat(from, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const std::string path = where + "/" + name;
        if (!S_ISDIR(info.st_mode)) {
            leave(carrying, path, S_ISLNK(info.st_mode) ? "is a link" : "is not a folder");
            continue;
        }
        const OpenFolder old(::openat(from, name.c_str(), kFolderFlags));
        if (!old) {
            leave(carrying, path, "cannot be opened: " + errorText(errno));
            continue;
        }
        if (::mkdirat(to, name.c_str(), 0700) != 0) {
            carrying.failure = path + ": " + errorText(errno);
            return false;
        }
        const OpenFolder made(::openat(to, name.c_str(), kFolderFlags));
        if (!made) {
            carrying.failure = path + ": " + errorText(errno);
            return false;
        }
        std::vector<std::string> deeper(folders);
        deeper.push_back(name);
        if (!copyFolder(old.fd(), made.fd(), path, deeper, carrying))
            return false;
    }
    return true;
}

// Removes from the old folder `old` each file whose copy is now ours, as a carried-over store
// file goes: what it held must not stay where others can read or write it. Only the file that
// was copied goes, not one put under its name meanwhile. Answers what could not be removed.
std::vector<std::string> removeCopied(int old, const std::string& where, const std::vector<CopiedFile>& copied)
{
    std::vector<std::string> stayed;
    for (const CopiedFile& file : copied) {
        std::string path = where;
        OpenFolder in(::openat(old, ".", kFolderFlags));
        for (const std::string& folder : file.folders) {
            if (in)
                in = OpenFolder(::openat(in.fd(), folder.c_str(), kFolderFlags));
            path += "/" + folder;
        }
        path += "/" + file.name;
        struct stat info {};
        if (!in || ::fstatat(in.fd(), file.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            info.st_dev != file.device || info.st_ino != file.inode)
            continue; // gone, or no longer the file copied
        if (::unlinkat(in.fd(), file.name.c_str(), 0) != 0)
            stayed.push_back(path + " (" + errorText(errno) + ")");
    }
    return stayed;
}

// True for a folder of the user's own that no one else may write: only such a folder can be one a
// carry-over made.
bool isOurClosedFolder(const struct stat& info)
{
    return S_ISDIR(info.st_mode) && info.st_uid == FileIdentity::fileUser() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The file in a new folder that says which carry-over made it: written before anything is copied
// into it, and gone once the folder has taken the store folder's name.
std::string recordName()
{
    return std::string(".") + storecopy::kCarryOverMark + "-record";
}

// What the record of the new folder `made` holds: its own name and which folder the carry-over
// moves aside (the only one it may later give the store folder's name back).
std::string recordOf(const std::string& made, const struct stat& old)
{
    return made + "\n" + std::to_string(old.st_dev) + " " + std::to_string(old.st_ino) + "\n";
}

// Writes the record `text` into the new folder `made`; the error number when it cannot.
int writeRecord(int made, const std::string& text)
{
    const int file = ::openat(made, recordName().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return errno;
    const bool written = Paths::writeAll(file, text) && ::fsync(file) == 0;
    int error = written ? 0 : errno != 0 ? errno : EIO;
    if (::close(file) != 0 && error == 0)
        error = errno;
    return error;
}

// The record in the folder `in`, when it is our own file with a single name; else nothing.
std::optional<std::string> readRecord(int in)
{
    constexpr uint64_t kMaxRecordBytes = 4096;
    const int file = ::openat(in, recordName().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    std::string text;
    const bool read = Paths::isOwnStoreFile(file) &&
                      storecopy::readChunks(file, kMaxRecordBytes, [&text](const char* chunk, size_t length) {
                          text.append(chunk, length);
                          return true;
                      }) == storecopy::Read::Whole;
    ::close(file);
    return read ? std::optional<std::string>(text) : std::nullopt;
}

// Removes from the folder `in` of a new folder (`where` for the log) what the carry-over wrote
// there: the copies of the `stores` (relative to `in`), what readying a copy made under the copy's
// name, a dot and more, each our own file with a single name, and the folders on the stores' paths,
// once emptied so. Anything else stays, named in `others`; so does the record of the new folder
// itself (`top`), which the caller removes last.
void removeWritten(int in, const std::string& where, const std::vector<Paths::StoreName>& stores,
                   std::vector<std::string>& others, bool top)
{
    std::set<std::string> files;
    std::set<std::string> inner;
    for (const Paths::StoreName& store : stores) {
        const size_t slash = store.relative.find('/');
        if (slash == std::string::npos)
            files.insert(store.relative);
        else
            inner.insert(store.relative.substr(0, slash));
    }
    const auto written = [&files](const std::string& name) {
        return std::any_of(files.begin(), files.end(), [&name](const std::string& file) {
            return name == file || name.compare(0, file.size() + 1, file + ".") == 0;
        });
    };
    bool more = false;
    for (const std::string& name : storecopy::namesIn(in, kMaxListed, &more)) {
        if (top && name == recordName())
            continue;
        struct stat info {};
        const bool looked = ::fstatat(in, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        if (looked && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == FileIdentity::fileUser() &&
            written(name)) {
            if (::unlinkat(in, name.c_str(), 0) != 0)
                others.push_back(where + "/" + name + " (" + errorText(errno) + ")");
            continue;
        }
        if (looked && inner.count(name) != 0 && isOurClosedFolder(info)) {
            const OpenFolder folder(::openat(in, name.c_str(), kFolderFlags));
            if (folder) {
                std::vector<Paths::StoreName> below;
                for (const Paths::StoreName& store : stores) {
                    if (store.relative.compare(0, name.size() + 1, name + "/") == 0)
                        below.push_back(Paths::StoreName{store.relative.substr(name.size() + 1), store.limit});
                }
                const size_t before = others.size();
                removeWritten(folder.fd(), where + "/" + name, below, others, false);
                if (others.size() == before && ::unlinkat(in, name.c_str(), AT_REMOVEDIR) != 0)
                    others.push_back(where + "/" + name + " (" + errorText(errno) + ")");
                continue;
            }
        }
        others.push_back(where + "/" + name);
    }
    if (more)
        others.push_back("more in " + where);
}

// Removes the new folder `made` of `parent`, open as `folder`, with what the carry-over wrote in it
// and its record: a folder that holds anything else stays, with it. What stayed goes to `others`.
bool removeNewFolder(int parent, const std::string& made, int folder, const std::string& where,
                     const std::vector<Paths::StoreName>& stores, std::vector<std::string>& others)
{
    removeWritten(folder, where, stores, others, true);
    if (!others.empty())
        return false;
    ::unlinkat(folder, recordName().c_str(), 0);
    if (::unlinkat(parent, made.c_str(), AT_REMOVEDIR) == 0)
        return true;
    others.push_back(where + " (" + errorText(errno) + ")");
    return false;
}

// The hidden name beside the folder `name` that a carry-over makes of `kind` ("new", "earlier")
// and the random part `drawn`.
std::string besideName(const std::string& name, const char* kind, const std::string& drawn)
{
    return "." + name + "." + storecopy::kCarryOverMark + "-" + kind + "-" + drawn;
}

// A new owner-only folder of ours in `parent` under a hidden name made from `name`, `kind` and
// random letters (`drawn` when given), as mkdtemp makes one; its name goes to `made`.
OpenFolder makeFolderBeside(int parent, const std::string& name, const char* kind, std::string* made,
                            const std::string& drawn = {})
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < (drawn.empty() ? 100 : 1); ++attempt) {
        std::string part = drawn;
        while (part.size() < storecopy::kDrawnLetters)
            part += letters[random() % (sizeof letters - 1)];
        const std::string candidate = besideName(name, kind, part);
        if (::mkdirat(parent, candidate.c_str(), 0700) == 0) {
            *made = candidate;
            return OpenFolder(::openat(parent, candidate.c_str(), kFolderFlags));
        }
        if (errno != EEXIST)
            break;
    }
    return OpenFolder();
}

std::string listed(const std::vector<std::string>& left)
{
    std::string text;
    for (size_t i = 0; i < left.size() && i < kNamedLeft; ++i)
        text += (i == 0 ? "" : ", ") + left[i];
    if (left.size() > kNamedLeft)
        text += " and " + std::to_string(left.size() - kNamedLeft) + " more";
    return text;
}

// Carries the folder `name` of `parent` over into a new one of ours, `old` being it opened (or
// not, for a folder this user may not open), copying the `stores` in it (relative to it). See the
// top of this file.
Paths::StoreFound carryOverFolder(int parent, const std::string& name, const OpenFolder& old, const std::string& path,
                                  const struct stat& found, const std::vector<Paths::StoreName>& stores)
{
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(found.st_mode & 07777));
    const std::string was = "was another's folder (owner " + std::to_string(found.st_uid) + ", mode " + mode + ")";
    const auto keep = [&](const std::string& why) {
        logStore(path, was + " and " + why +
                           "; it stays as it was, with the stores in it, and is tried again at the next start");
        return Paths::StoreFound::Kept;
    };
    std::string fresh;
    const OpenFolder made = makeFolderBeside(parent, name, "new", &fresh);
    if (!made)
        return keep("no new folder can be made beside it: " + errorText(errno));
    Carrying carrying;
    carrying.stores = stores;
    carrying.made = path.substr(0, path.size() - name.size()) + fresh;
    const auto dropMade = [&] {
        std::vector<std::string> others;
        removeNewFolder(parent, fresh, made.fd(), carrying.made, stores, others);
    };
    // A next start undoes only a carry-over it finds a record of (undoCutShort).
    if (const int error = writeRecord(made.fd(), recordOf(fresh, found))) {
        dropMade();
        return keep("the new folder's record cannot be written: " + errorText(error));
    }
    const bool written =
        old ? copyFolder(old.fd(), made.fd(), path, {}, carrying) : (leave(carrying, path, "cannot be opened"), true);
    if (!written) {
        dropMade();
        return keep("a copy of what it holds cannot be written (" + carrying.failure + ")");
    }
    // The old folder takes the place of an empty one made for it, so that no other name is
    // replaced; then the new folder takes the name. The two hidden names share their random part:
    // a next start that finds the new folder, cut short, knows the old one by it (undoCutShort).
    std::string aside;
    if (!makeFolderBeside(parent, name, "earlier", &aside, fresh.substr(fresh.size() - storecopy::kDrawnLetters))) {
        const int error = errno;
        dropMade();
        return keep("no name beside it can be made for it: " + errorText(error));
    }
    if (::renameat(parent, name.c_str(), parent, aside.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(parent, aside.c_str(), AT_REMOVEDIR);
        dropMade();
        return keep("it cannot be moved aside: " + errorText(error));
    }
    if (::renameat(parent, fresh.c_str(), parent, name.c_str()) != 0) {
        const int error = errno;
        ::renameat(parent, aside.c_str(), parent, name.c_str());
        dropMade();
        return keep("the new folder cannot take its name: " + errorText(error));
    }
    // Now the store folder: its record goes before anything is removed from the old folder, so that
    // a next start never takes it for an unfinished one while it is the only copy.
    ::unlinkat(made.fd(), recordName().c_str(), 0);
    const std::string where = path.substr(0, path.size() - name.size()) + aside;
    const std::vector<std::string> stayed =
        old ? removeCopied(old.fd(), where, carrying.copied) : std::vector<std::string>();
    logStore(
        path,
        was +
            "; its stores now lie in a folder of the user's own under its name, and the old folder, "
            "without them, lies at " +
            where + (carrying.left.empty() ? "" : "; only there: " + listed(carrying.left)) +
            (carrying.others.empty() ? "" : "; there too, none of the program's stores: " + listed(carrying.others)) +
            (stayed.empty() ? "" : "; copied but not removed from there: " + listed(stayed)));
    return Paths::StoreFound::CarriedOver;
}

// True when the entry `entry` of `parent` is a folder of the user's own that no one else may write.
bool isOurClosedFolder(int parent, const std::string& entry)
{
    struct stat info {};
    return ::fstatat(parent, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && isOurClosedFolder(info);
}

// Undoes what a carry-over of the folder `name` of `parent` left when the process ended part way;
// `stores` are those below the folder, relative to it. The new folder it was filling (a folder of
// ours no one else may write, holding the record the carry-over wrote in it first) is removed, never
// used: nothing on the disk says it was whole and readied. Only what the carry-over wrote there goes:
// a folder that holds anything else stays, said in the log. When the old folder had moved aside and
// the new one had not yet taken the name, the old one takes its name back, to be carried over again
// as any other's folder is: the folder the record names, under the name that shares its random part
// with the new folder's. A folder under the new folder's name without the record is none of ours
// (another account may have renamed any folder of the user's to it), unless it holds nothing but a
// part of one: the carry-over was cut short before its record was whole. An empty folder of ours made
// to move something aside into goes too. Nothing else beside the folder is touched.
void undoCutShort(int parent, const std::string& name, const std::string& path,
                  const std::vector<Paths::StoreName>& stores)
{
    const std::string fresh = besideName(name, "new", "");
    const std::string aside = besideName(name, "earlier", "");
    const std::string above = path.substr(0, path.size() - name.size());
    std::vector<std::string> unfinished; // the random parts of the new folders
    std::vector<std::string> earlier;    // and of the names beside it something moved aside to
    for (const std::string& entry : storecopy::namesIn(parent, kMaxListed)) {
        if (entry.compare(0, fresh.size(), fresh) == 0 && storecopy::isDrawn(entry.substr(fresh.size())) &&
            isOurClosedFolder(parent, entry))
            unfinished.push_back(entry.substr(fresh.size()));
        else if (entry.compare(0, aside.size(), aside) == 0 && storecopy::isDrawn(entry.substr(aside.size())))
            earlier.push_back(entry.substr(aside.size()));
    }
    for (const std::string& drawn : unfinished) {
        const std::string made = fresh + drawn;
        const OpenFolder folder(::openat(parent, made.c_str(), kFolderFlags));
        struct stat info {};
        if (!folder || ::fstat(folder.fd(), &info) != 0 || !isOurClosedFolder(info))
            continue;
        const std::optional<std::string> record = readRecord(folder.fd());
        std::vector<std::string> others;
        if (!record || record->compare(0, made.size() + 1, made + "\n") != 0) {
            // Ours only when cut short before its record was whole: it holds nothing else then.
            if (removeNewFolder(parent, made, folder.fd(), above + made, {}, others))
                logStore(path, "was being carried over when the process ended; its new folder " + made +
                                   ", still empty, is removed");
            else
                logStore(path, "has a folder beside it under the name a carry-over of it gives its new folder, " +
                                   made + ", without the program's record of making it; it stays as it is");
            continue;
        }
        // The old folder takes its name back only when it is the one the record names.
        struct stat old {};
        const std::string oldName = aside + drawn;
        bool restored = ::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
                        std::find(earlier.begin(), earlier.end(), drawn) != earlier.end() &&
                        ::fstatat(parent, oldName.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(old.st_mode) &&
                        *record == recordOf(made, old) &&
                        ::renameat(parent, oldName.c_str(), parent, name.c_str()) == 0;
        // What another account swapped in meanwhile goes back.
        if (restored && (::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                         info.st_dev != old.st_dev || info.st_ino != old.st_ino)) {
            ::renameat(parent, name.c_str(), parent, oldName.c_str());
            restored = false;
        }
        const bool removed = removeNewFolder(parent, made, folder.fd(), above + made, stores, others);
        logStore(
            path,
            "was being carried over when the process ended; the unfinished copy " + made +
                (removed ? " is removed" : " stays, holding what the carry-over did not write: " + listed(others)) +
                (restored ? ", and the old folder takes its name back from " + oldName + " to be carried over again"
                          : ""));
    }
    for (const std::string& drawn : earlier) {
        // Only when it is empty: the old folder, or what moved aside, stays.
        if (isOurClosedFolder(parent, aside + drawn) && ::unlinkat(parent, (aside + drawn).c_str(), AT_REMOVEDIR) == 0)
            logStore(path, "had an empty folder made beside it, " + aside + drawn +
                               ", by a step that was cut short; it is removed");
    }
}

// A carry-over the process ended right after its new folder took the name of `name` left the
// record in it, now the store folder `folder`: it goes, and the carry-over is finished. Left there,
// it would let a folder renamed to the new folder's name pass for an unfinished one.
void finishCutShort(int folder, const std::string& name, const std::string& path)
{
    const std::optional<std::string> record = readRecord(folder);
    const std::string made = besideName(name, "new", "");
    if (record && record->compare(0, made.size(), made) == 0 && ::unlinkat(folder, recordName().c_str(), 0) == 0)
        logStore(path, "was being carried over when the process ended, its new folder in its place already; the "
                       "carry-over is finished");
}

// What stands in a store folder's place and is no folder (a link another account planted, a file)
// moves aside, unchanged, into a new owner-only folder of ours beside it, and a new folder of the
// user's own takes the name: nothing is ever opened through it. The new folder, opened, or none.
OpenFolder moveAside(int parent, const std::string& name, const std::string& path, const std::string& what)
{
    std::string aside;
    const OpenFolder holder = makeFolderBeside(parent, name, "earlier", &aside);
    std::string failure;
    if (!holder)
        failure = "no folder beside it can be made for it: " + errorText(errno);
    else if (::renameat(parent, name.c_str(), holder.fd(), name.c_str()) != 0)
        failure = "it cannot be moved aside: " + errorText(errno);
    else if (::mkdirat(parent, name.c_str(), 0700) != 0)
        failure = "no folder can be made in its place: " + errorText(errno);
    if (!failure.empty()) {
        if (holder)
            ::unlinkat(parent, aside.c_str(), AT_REMOVEDIR); // only when it is still empty
        logStore(path, "is " + what + ", not a folder, and " + failure +
                           "; nothing is kept there, and the stores in it are kept in memory");
        return OpenFolder();
    }
    logStore(path, "was " + what + ", not a folder; it lies, as it was, at " +
                       path.substr(0, path.size() - name.size()) + aside + "/" + name +
                       ", and a folder of the user's own takes its name");
    return OpenFolder(::openat(parent, name.c_str(), kFolderFlags));
}

std::vector<std::string> namesOf(const std::string& relative)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos)
            end = relative.size();
        names.push_back(relative.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The stores below the folder `folder` (relative to the base), relative to it.
std::vector<Paths::StoreName> storesBelow(const std::vector<Paths::StoreName>& stores, const std::string& folder)
{
    std::vector<Paths::StoreName> below;
    const std::string prefix = folder + "/";
    for (const Paths::StoreName& store : stores) {
        if (store.relative.compare(0, prefix.size(), prefix) == 0)
            below.push_back(Paths::StoreName{store.relative.substr(prefix.size()), store.limit, store.prepare});
    }
    return below;
}

// Makes the user's folder `base` and its missing parents, owner-only, as the user makes them.
bool makeBase(const std::string& base)
{
    for (size_t slash = base.find('/', 1); slash != std::string::npos; slash = base.find('/', slash + 1)) {
        if (::mkdir(base.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return ::mkdir(base.c_str(), 0700) == 0 || errno == EEXIST;
}

// One carry-over at a time: the stores' users may ask from several threads.
std::mutex& oneAtATime()
{
    static std::mutex one;
    return one;
}

// The folders that had to stay as they were: each is tried again at the next start, not at every
// call of this run.
std::set<std::string>& keptFolders()
{
    static std::set<std::string> kept;
    return kept;
}

} // namespace

void Paths::forgetKeptStoreFolders()
{
    const std::lock_guard<std::mutex> lock(oneAtATime());
    keptFolders().clear();
}

Paths::StoreFound Paths::adoptStoreFolders(const std::string& base, const std::string& relative,
                                           const std::vector<StoreName>& stores)
{
    const std::vector<std::string> names = namesOf(relative);
    for (const std::string& name : names) {
        if (name.empty() || name == "." || name == "..")
            return StoreFound::Unusable;
    }
    const std::lock_guard<std::mutex> lock(oneAtATime());
    std::set<std::string>& kept = keptFolders();
    std::string below; // the folder being looked at, relative to the base
    const auto carry = [&](int in, const std::string& name, const OpenFolder& old, const std::string& path,
                           const struct stat& found) {
        if (kept.count(path) != 0)
            return StoreFound::Kept;
        const StoreFound carried = carryOverFolder(in, name, old, path, found, storesBelow(stores, below));
        if (carried == StoreFound::Kept)
            kept.insert(path);
        return carried;
    };
    // The user's own folder that holds the store folders, reached as the user reaches it (through
    // folders he may pass but not list, too).
    OpenFolder parent(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent && errno == ENOENT && makeBase(base))
        parent = OpenFolder(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent) {
        logStore(base, "folder cannot be made or opened; the store folders in it are left as they are");
        return StoreFound::Unusable;
    }
    StoreFound result = StoreFound::Own;
    std::string path = base;
    for (const std::string& name : names) {
        path += "/" + name;
        below += (below.empty() ? "" : "/") + name;
        undoCutShort(parent.fd(), name, path, storesBelow(stores, below));
        OpenFolder child(::openat(parent.fd(), name.c_str(), kFolderFlags));
        if (!child && errno == ENOENT && ::mkdirat(parent.fd(), name.c_str(), 0700) == 0)
            child = OpenFolder(::openat(parent.fd(), name.c_str(), kFolderFlags));
        struct stat info {};
        if (!child) {
            const int error = errno;
            const bool looked = ::fstatat(parent.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
            if (looked && S_ISDIR(info.st_mode) && info.st_uid != FileIdentity::fileUser()) {
                // Another's folder this user may not even open is carried over as one holding nothing.
                const StoreFound carried = carry(parent.fd(), name, child, path, info);
                if (carried != StoreFound::CarriedOver)
                    return carried;
                result = StoreFound::CarriedOver;
                child = OpenFolder(::openat(parent.fd(), name.c_str(), kFolderFlags));
            } else if (looked && !S_ISDIR(info.st_mode)) {
                child = moveAside(parent.fd(), name, path, S_ISLNK(info.st_mode) ? "a link" : "no folder");
                if (!child)
                    return StoreFound::Unusable;
                if (result == StoreFound::Own)
                    result = StoreFound::GaveWay;
            }
            if (!child) {
                logStore(path, "folder cannot be made or opened (" + errorText(error) + "); it is left as it is");
                return StoreFound::Unusable;
            }
        }
        if (::fstat(child.fd(), &info) != 0) {
            logStore(path, "folder cannot be looked at (" + errorText(errno) + "); it is left as it is");
            return StoreFound::Unusable;
        }
        if (info.st_uid != FileIdentity::fileUser()) {
            const StoreFound carried = carry(parent.fd(), name, child, path, info);
            if (carried != StoreFound::CarriedOver)
                return carried;
            result = StoreFound::CarriedOver;
            child = OpenFolder(::openat(parent.fd(), name.c_str(), kFolderFlags));
            if (!child || ::fstat(child.fd(), &info) != 0 || info.st_uid != FileIdentity::fileUser()) {
                logStore(path, "folder was carried over but is not the user's own now; it is left as it is");
                return StoreFound::Unusable;
            }
        }
        finishCutShort(child.fd(), name, path);
        // Ours. Open to others for writing (an earlier version made it so), it would let them swap
        // what lies in it: that is taken from them, and the rest of its mode left as it is.
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 &&
            ::fchmod(child.fd(), info.st_mode & 07777 & ~(S_IWGRP | S_IWOTH)) != 0) {
            logStore(path, "folder cannot be closed to others (" + errorText(errno) + "); it is left as it is");
            return StoreFound::Unusable;
        }
        parent = std::move(child);
    }
    return result;
}

} // namespace platform
