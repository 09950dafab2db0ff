#pragma once
// A step of a test run just after this process lets go of a file: what another process could do
// the moment a reader that checked the file closed it, before anything else reads it. The test
// program's own close stands in for the C library's and hands every call on.
#include <functional>
#include <string>

namespace tw::test {

class AfterFileClosed {
public:
    /** While this lives, `step` runs once, on the closing thread, just after the first descriptor
     *  of the file now at `path` is closed (the file itself, whatever name it has by then). One at
     *  a time. */
    AfterFileClosed(const std::string& path, std::function<void()> step);
    ~AfterFileClosed();
    AfterFileClosed(const AfterFileClosed&) = delete;
    AfterFileClosed& operator=(const AfterFileClosed&) = delete;

    /** True once the step has run. */
    bool ran() const;
};

} // namespace tw::test
