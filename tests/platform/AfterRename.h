#pragma once
// A step of a test run right after the process renames an entry relative to an open folder
// (renameat, as the store folders' carry-over does): what another account could do between two
// steps of the carry-over. The test program's own renameat stands in for the C library's and
// hands every call on.
#include <functional>

namespace tw::test {

class AfterRename {
public:
    /** `from` and `to` as the renaming call named them (relative to its folders). */
    using Step = std::function<void(const char* from, const char* to)>;

    /** While this lives, `step` runs after each renameat that succeeded, on the renaming thread.
     *  One at a time. */
    explicit AfterRename(Step step);
    ~AfterRename();
    AfterRename(const AfterRename&) = delete;
    AfterRename& operator=(const AfterRename&) = delete;
};

} // namespace tw::test
