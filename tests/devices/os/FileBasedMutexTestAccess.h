#pragma once
// The tests' way to a lock file's path, which the mutex keeps to itself.

#include "devices/core/FileBasedMutex.h"

#include <string>

class FileBasedMutexTestAccess {
public:
    static std::string pathForKey(const std::string& key) { return FileBasedMutex::pathForKey(key); }
};
