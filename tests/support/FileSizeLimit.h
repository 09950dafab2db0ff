#pragma once
// A full disk for the steps of a test: while a FileSizeLimit lives, no file of the process may grow
// past the given size, and a write beyond it fails (with EFBIG) as one on a full disk does, with no
// signal. The limit holds for every thread of the process: keep it to steps no other thread writes
// files during.

#include <csignal>
#include <sys/resource.h>

namespace tw::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lowered = before_;
        lowered.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool set() const { return set_; }

private:
    struct rlimit before_ {};
    void (*previous_)(int) = nullptr;
    bool set_ = false;
};

} // namespace tw::test
