#pragma once
// A lock between objects, processes, users and programs that follow the same convention: an
// advisory lock on a small file in the temporary folder every user shares (/tmp, never the
// per-user TMPDIR) whose name is the hash of a key (in practice a device's serial number). The file is shared by every
// user's process (mode 0777), so two users' sessions with one device exclude each other; it is opened without following
// a link. Waits by polling on platform::Clock.

#include <cstdint>
#include <memory>
#include <string>

class FileBasedMutex {
public:
    /** Opens (or creates) the lock file of the key. A file that cannot be used leaves the object
     *  without one: every tryLock then waits out its time-out and fails. */
    explicit FileBasedMutex(const char* key);
    /** Releases a held lock, then closes the file. */
    ~FileBasedMutex();
    FileBasedMutex(const FileBasedMutex&) = delete;
    FileBasedMutex& operator=(const FileBasedMutex&) = delete;

    /** Tries to take the lock until `timeoutMs` has passed; 0 makes no attempt. */
    bool tryLock(uint32_t timeoutMs);
    /** Releases the lock when this object holds it. */
    void unlock();

    class Data;

private:
    friend class FileBasedMutexTestAccess;
    /** The lock file's path for a key. */
    static std::string pathForKey(const std::string& key);

    std::unique_ptr<Data> d;
};
