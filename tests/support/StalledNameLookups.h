#pragma once
// A name server that never answers, for the names a test chooses. While a StalledNameLookups
// lives, a look-up of one of them (getaddrinfo, as libcurl's resolver thread makes it) waits until
// the test lets it go and then fails as a look-up that timed out; other names resolve as usual.
// The test program itself defines getaddrinfo, so every library of the process meets it first.

#include <cstddef>
#include <string>
#include <vector>

namespace tw::test {

class StalledNameLookups {
public:
    explicit StalledNameLookups(std::vector<std::string> names);
    /** Lets go, and waits a bounded while until every stalled look-up has returned. */
    ~StalledNameLookups();
    StalledNameLookups(const StalledNameLookups&) = delete;
    StalledNameLookups& operator=(const StalledNameLookups&) = delete;

    /** Look-ups of the names that began since the scope began. */
    size_t begun() const;
    /** Look-ups waiting now. */
    size_t waiting() const;
    /** Waits until `count` look-ups have begun; false after a generous bound. */
    bool waitForLookups(size_t count) const;
    /** Ends every waiting look-up (it fails) and stalls none from now on. */
    void letGo();
};

} // namespace tw::test
