#pragma once
// A step of a test run right after the process made a new file of a drawn name (mkstemp, as a
// store's carry-over makes its copy): what another process could do between two steps. The test
// program's own mkstemp stands in for the C library's and hands every call on.
#include <functional>

namespace tw::test {

class AfterNewFile {
public:
    /** `name` is the file made. */
    using Step = std::function<void(const char* name)>;

    /** While this lives, `step` runs after each mkstemp that succeeded, on the calling thread. One
     *  at a time. */
    explicit AfterNewFile(Step step);
    ~AfterNewFile();
    AfterNewFile(const AfterNewFile&) = delete;
    AfterNewFile& operator=(const AfterNewFile&) = delete;
};

} // namespace tw::test
