#pragma once
// A lock between objects, processes and programs that follow the same convention: an advisory
// lock on a small file whose name is the hash of a key (in practice a device's serial number).
// The files live in a lock folder of the user's own in the temporary folder (mode 0700), not in
// the shared folder itself, where serials are public and anyone could hold or block the lock.
// Waits by polling on platform::Clock.

#include <cstdint>
#include <memory>
#include <string>

class FileBasedMutex {
public:
    enum class State {
        Usable,       // the lock file is open
        Unopened,     // the lock file cannot be opened (missing folder, a link or folder under its name, ...)
        ForeignOwner, // the lock file belongs to another user: not used, whoever holds it
        UnsafeFolder, // the lock folder is not a private folder of this user
    };

    /** Opens (or creates) the lock file of the key. A file that cannot be used leaves the object
     *  without one (state() says why, and it is logged): every tryLock then fails at once. */
    explicit FileBasedMutex(const char* key);
    /** Releases a held lock, then closes the file. */
    ~FileBasedMutex();
    FileBasedMutex(const FileBasedMutex&) = delete;
    FileBasedMutex& operator=(const FileBasedMutex&) = delete;

    State state() const;

    /** Tries to take the lock until `timeoutMs` has passed; 0 makes no attempt. */
    bool tryLock(uint32_t timeoutMs);
    /** Releases the lock when this object holds it. */
    void unlock();

    /** The lock file's path for a key. */
    static std::string pathForKey(const std::string& key);
    /** The folder of this user's lock files. */
    static std::string lockFolder();

    class Data;

private:
    std::unique_ptr<Data> d;
};
