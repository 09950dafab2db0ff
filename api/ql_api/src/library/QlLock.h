#pragma once
// Named inter-process locks: a one-element System V semaphore set keyed by a file in the key
// folder ("/tmp/" on a real machine). Every object opened under one name shares the semaphore.

#include <cstdint>

struct QlLock {
    int32_t semId;  // -1 while the lock has no semaphore
    char path[128]; // key folder + name
    void (*initLock)(QlLock* self, const char* name);
    void (*lock)(QlLock* self); // without a semaphore it does nothing and the caller goes on; a
                                // semaphore that stays taken is waited for a bounded time, then given up
    void (*unlock)(QlLock* self);
    void (*destructor)(QlLock** holder);
};

/** A new lock without semaphore; nullptr when it cannot be allocated. */
QlLock* QL_LOCK_Class();
/** The static no-op lock whose operations do nothing. */
QlLock* QL_D_LOCK_Class();

/** Makes sure the key file exists as a regular file without following a planted link, so
 *  ftok() can key on it. New files get `mode` (before the umask). */
bool QL_EnsureKeyFile(const char* path, int openFlags, unsigned mode);
