#pragma once
// Exclusion between processes around one load-change-save cycle of the store: an advisory lock
// on a file beside the store that is never replaced (the store itself is replaced on every save).

#include <string>

class DBLock {
public:
    explicit DBLock(const std::string& lockPath) : m_path(lockPath) {}
    ~DBLock() { unlock(); }
    DBLock(const DBLock&) = delete;
    DBLock& operator=(const DBLock&) = delete;

    void lock();
    void unlock();

private:
    std::string m_path;
    int m_fd = -1;
};
