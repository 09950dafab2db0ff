/*
 * Wraps a non-blocking pipe as a wake-up signal: wake() writes a byte and take() empties the pipe.
 */
#include "WakePipe.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool setFlags(int descriptor)
{
    const int status = ::fcntl(descriptor, F_GETFL);
    // Non-blocking mode lets take() read until nothing is left and keeps wake() from waiting on a
    // full pipe; the existing status flags are preserved.
    return status >= 0 && ::fcntl(descriptor, F_SETFL, status | O_NONBLOCK) == 0 &&
           ::fcntl(descriptor, F_SETFD, FD_CLOEXEC) == 0;
}

} // namespace

WakePipe::WakePipe()
{
    int ends[2] = {-1, -1};
    if (::pipe(ends) != 0) {
        return;
    }
    if (!setFlags(ends[0]) || !setFlags(ends[1])) {
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    // Both ends are set together or not at all, so checking one descriptor is enough elsewhere.
    m_read = ends[0];
    m_write = ends[1];
}

WakePipe::~WakePipe()
{
    if (m_read >= 0) {
        ::close(m_read);
        ::close(m_write);
    }
}

int WakePipe::readDescriptor() const
{
    return m_read;
}

void WakePipe::wake()
{
    if (m_write < 0) {
        return;
    }
    const char byte = 1;
    // A full pipe already holds a wake-up: nothing is lost when this one is dropped.
    while (::write(m_write, &byte, 1) < 0 && errno == EINTR) {
    }
}

bool WakePipe::take()
{
    if (m_read < 0) {
        return false;
    }
    bool woken = false;
    char bytes[64];
    for (;;) {
        // Reads until the pipe is empty: 100 waiting bytes take reads of 64 and 36, then a failing
        // read ends the loop.
        const ssize_t count = ::read(m_read, bytes, sizeof bytes);
        if (count > 0) {
            woken = true;
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        return woken;
    }
}
