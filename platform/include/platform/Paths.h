#pragma once
// Where files live. The home folder and the temporary folder are real; the macOS system
// locations the code names ("/Library/...", "/etc/db.xml", "/twl/storage/...") are mapped under
// a machine root, so a run writes nothing outside the home folder, /tmp and the build tree.
//
// Environment: HOME, TMPDIR, TARNWELL_MACHINE_ROOT (default ~/.tarnwell/machine),
// TARNWELL_IPC_KEY_DIR (the folder of the System V key files, default "/tmp/") and
// TARNWELL_SHARED_TMP_DIR (the temporary folder every user shares, default "/tmp").

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Paths {
public:
    /** The user's home folder, without a trailing slash. */
    static std::string home();
    /** The temporary folder (TMPDIR or /tmp), without a trailing slash. */
    static std::string tempDir();
    /** The folder under which system locations are mapped, without a trailing slash. */
    static std::string machineRoot();
    /** Maps an absolute system path such as "/etc/db.xml" under the machine root. */
    static std::string system(const std::string& absolutePath);
    /** Folder of the System V key files, with a trailing slash ("/tmp/" by default). */
    static std::string ipcKeyDir();
    /** The temporary folder every user's processes share ("/tmp" by default), without a trailing
     *  slash: for files that other users' processes must find. TMPDIR may be per user. */
    static std::string sharedTempDir();
    /** The administrator's own temporary folder, which no other user may change: what an instance
     *  with the administrator's rights unpacks and then starts lies there, not in the user's. */
    static std::string administratorTempDir();
    /** Folder for machine state that other processes must see (simulated tools). */
    static std::string stateDir();
    /** The program's application bundle, with a trailing slash: the folder whose
     *  "Contents/Drivers" holds the controller's kernel extensions and the driver extension
     *  installer. */
    static std::string mainBundle();
    /** The running program's own file, as the system names it; empty when it cannot tell. */
    static std::string executable();

    /** Creates a folder and its parents (mode 0700 for new ones); true when it exists. Links
     *  are never followed inside the machine root, and elsewhere only those of the superuser or
     *  the effective user; a machine root owned by neither the effective nor the real user is
     *  refused. */
    static bool makeDirs(const std::string& path);

    // Our stores and their folders are owner-only. An instance elevated on a user's behalf works
    // in the file system as that user (FileIdentity), so what it makes there is the user's already.
    // Links are never followed, and no file or folder changes its owner.

    /** The user our stores belong to: the real user and group of the process. */
    struct StoreOwner {
        uint32_t uid;
        uint32_t gid;
    };
    static StoreOwner realUser();
    /** True when the process runs with another effective user than its real one. */
    static bool runsOnBehalfOfAnotherUser();
    /** Sets `mode` on our own file or folder at `path` (one owned by this thread's file user; a
     *  file with a single link). False when the path is missing, a link, neither a file nor a
     *  folder, another's, or cannot be changed. */
    static bool restrictOwnStore(const std::string& path, unsigned mode);
    /** True when the open `fd` is a store file we may keep using: a regular file with a single
     *  link, owned by this thread's file user. A hard link to someone else's file fails. */
    static bool isOwnStoreFile(int fd);
    /** Creates the file owner-only (0600) when it does not exist, without following a link;
     *  true when a regular file is there. */
    static bool createPrivateFile(const std::string& path);

    /** What a store's name held when it was taken over (adoptStore, adoptStoreFolders). */
    enum class StoreFound {
        Missing,     // nothing: the store starts empty
        Own,         // our own file, used as it is
        CarriedOver, // another's readable file (or folder): its content is now in one of our own
        GaveWay,     // a name that could not be carried over (another's file this user may not read at
                     // all, too large, not a file): a new store takes the name
        Kept,        // not made ours this time (the copy could not be written, or our own file cannot
                     // be read): it stays as it was, is read if it can be and never replaced in this
                     // run, and the next start tries again
        Unusable,    // a folder, or a name that could not be changed: the store cannot be kept there
    };
    /** Readies the copy of another's store file at `copy` before it takes the store's name (drops
     *  what another account may have put in it); answers why it could not, or nothing. A copy
     *  that could not be readied never takes the name: the store is Kept. What it makes beside the
     *  copy is named after it (the copy's name, a dot and more), so that a carry-over cut short
     *  leaves nothing the next one does not remove. */
    using PrepareCopy = std::function<std::string(const std::string& copy)>;
    /** Makes the store at `path` our own before it is used. Our own regular file with a single link
     *  stays as it is. Another regular file under the name (earlier versions made the stores as the
     *  administrator, for every account to read and write; or a second name of a file elsewhere) is
     *  read with this thread's identity, so only what the user may read himself is read, copied
     *  whole (at most `limit` bytes) into a new owner-only file beside it, and that file takes the
     *  name: the old file itself is never written or changed. A copy that cannot be written (a full
     *  disk), or that `prepare` could not ready, leaves the old file under its name as it was
     *  (Kept), and so does our own file that cannot be read. Another's file the user cannot read at
     *  all, a larger file or anything but a file (a link, a FIFO, a device) gives way, so that a
     *  new store takes the name. Before another's file is carried over, what a carry-over of it
     *  that the process did not finish left beside it goes: the copy, under a name of the program's
     *  own ("<name>.tarnwell-carry-over-XXXXXX"), and what `prepare` made after its name, each only
     *  when it is our own regular file with a single link. Nothing else beside the store goes,
     *  whatever its name: the user's own copies of it are his. Every case but Missing and Own
     *  writes a system-log line. */
    static StoreFound adoptStore(const std::string& path, uint64_t limit, const PrepareCopy& prepare = {});
    /** Makes a cache at `path` (a copy of a server's answer that is fetched again when missing) ours
     *  before it is read. Unlike a store it is never carried over: only our own regular file with
     *  a single link that no one else may write is kept (Own). Anything else under the name gives
     *  way (GaveWay, with a system-log line): another's file, or one others could write, may hold
     *  whatever they put there, and what a cache names (links, checksums) is later trusted. Our
     *  own file that cannot be read stays (Kept); a folder is Unusable. */
    static StoreFound adoptCache(const std::string& path);

    /** A store file in the store folders: its path below the folders' `base`, the most bytes a
     *  copy of it may hold, and what readies a copy before it is taken. */
    struct StoreName {
        std::string relative;
        uint64_t limit;
        PrepareCopy prepare = {};
    };
    /** Makes the store folders on `relative` ("kelvor/Tarnwell/kelvor") below the user's folder
     *  `base` ours before any store in them is used: missing ones (and `base`) are made owner-only,
     *  and one of ours that others may write loses their write rights (the rest of its mode is the
     *  caller's). Earlier versions made them as the administrator, open to every account; such a
     *  folder, another's, cannot be given to the user, so it is carried over: a new folder of the
     *  user's own takes its name, holding copies, made as adoptStore makes them, of the `stores` in
     *  it (each at most its limit, readied by its `prepare`) and the folders on their paths, and
     *  the old folder moves aside under a hidden name beside it
     *  (".<name>.tarnwell-carry-over-earlier-XXXXXX"), with what was not copied (what is none of
     *  `stores`, links, FIFOs, what the user may not read, what is too large). Each file copied is
     *  then removed from the old folder, as a carried-over store file goes, so that what others
     *  could read there is gone; nothing else of it is removed. Nothing is followed through a link.
     *  A copy that cannot be written or readied leaves the old folder under its name as it was
     *  (Kept, and so it stays for the rest of the process: the next start tries again). A link, a
     *  file or anything else in a folder's place moves aside the same way, into a new owner-only
     *  folder beside it, and a new folder of the user's own takes the name (GaveWay); where that
     *  cannot be done, or a folder cannot be made, nothing on the path is to be used (Unusable):
     *  its stores are kept in memory. A carry-over the process did not finish is undone before its
     *  folder is looked at, by the record it writes first into its new folder (a folder of the
     *  user's own no one else may write under ".<name>.tarnwell-carry-over-new-XXXXXX"), which names
     *  that folder and the old one: the new folder is removed with what the carry-over wrote in it
     *  (the copies, what readying them made, the folders on their paths), never used, and stays,
     *  said in the log, when it holds anything else; the old folder, when it had moved aside and the
     *  new one had not yet taken its name, takes it back (it shares the random part of its hidden
     *  name with the new one, and is the folder the record names) and is carried over again; an
     *  empty folder of ours under ".<name>.tarnwell-carry-over-earlier-XXXXXX" goes. A folder under
     *  the new folder's name without the record (another account that may write beside it may have
     *  renamed any folder of the user's to it) stays as it is, unless it holds nothing but a part of
     *  one. The record goes from the new folder once it has the name, before anything is removed
     *  from the old one. Nothing else beside the folder is moved, emptied or removed, whatever its
     *  name. CarriedOver when a folder was carried over, else GaveWay or Own. Every case but Own
     *  writes a system-log line. */
    static StoreFound adoptStoreFolders(const std::string& base, const std::string& relative,
                                        const std::vector<StoreName>& stores);

    // Files that others can plant or swap (shared folders, volumes, the machine's system
    // locations) are read without following a link, symbolic or hard, and only up to a bound.

    /** A regular file of at most `limit` bytes, read whole; nothing when it is missing, a link,
     *  not a regular file, a file with more than one name (a hard link), larger, or cannot be
     *  read. */
    static std::optional<std::string> readBoundedFile(const std::string& path, size_t limit);
    /** The same for the file at `relative` below the folder `base`, none of whose names below
     *  `base` is followed when it is a link: nothing when one is, or when `relative` is not a plain
     *  relative path ("a/b", without empty names, "." or ".."). */
    static std::optional<std::string> readBoundedFileBelow(const std::string& base, const std::string& relative,
                                                           size_t limit);
    /** Writes all of `bytes` to the open file `fd`, going on after partial and interrupted writes;
     *  false on a failed write. */
    static bool writeAll(int fd, const std::string& bytes);

    /** True for a folder the system opens as one application (a bundle): a folder, not a link,
     *  whose name ends in ".app" and which holds "Contents/Info.plist". */
    static bool isBundle(const std::string& path);

    /** True when the system location `systemPath` ("/Library/Extensions/X.kext") and every
     *  folder above it belong to the superuser and no one else may write them: each one there,
     *  none a link, none with a group or other write bit. What steers a step run with
     *  administrator rights (a driver to remove, its version) is taken only from such a place.
     *  False for a relative path or one with ".." in it. */
    static bool isSystemProtected(const std::string& systemPath);

private:
    friend struct PathsTestAccess;
    /** Forgets the store folders that had to stay as they were in this process, as a next start
     *  finds none (a test process makes several starts). */
    static void forgetKeptStoreFolders();
};

} // namespace platform
