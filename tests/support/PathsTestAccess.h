#pragma once
// What platform::Paths keeps to itself, as the tests ask it.

#include <platform/Paths.h>

namespace platform {

struct PathsTestAccess {
    // A test process makes several starts: a store folder that stayed as it was in one is
    // carried over at the next, as in a process of its own.
    static void forgetKeptStoreFolders() { Paths::forgetKeptStoreFolders(); }
};

} // namespace platform
