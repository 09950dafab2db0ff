// Preloaded (LD_PRELOAD) into the program running over the simulated machine by
// bench/app/measure-idle-requests: notes every request the simulated controllers are sent, one line
// a request: "<milliseconds since the epoch> <controller's serial> <class>/<function>[:<OEM status
// type>] <w: the window's thread, o: another>". Every process that inherits the preload (the
// program and each tool it starts) writes a file of its own, "<TW_REQUEST_LOG>.<pid>", which it
// only appends to, so no process empties another's notes; the script merges them. The file is
// made with a process's first request: the tools, which send none, leave no file. A thread
// of its own looks at the controllers' request logs every 20 ms, so a request's time is known to
// that much. It changes nothing of the program: it only reads the logs the controllers keep. It
// is linked against nothing of the program's, so that it can be preloaded into another build's
// program (its symbols are the running program's platform layer's); the script ends the program
// with a signal, so the thread never outlives the machine it reads.

#include "sim/devices/quillet/QuilletEnclosure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using platform::sim::QuilletController;
using platform::sim::QuilletEnclosure;

std::string path;
std::FILE* notes = nullptr;
std::thread::id window;

long long nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/** The process's file, made at its first note; false when it cannot be. */
bool opened()
{
    if (notes)
        return true;
    // Owner-only, never through a planted link; a pid used again in the same run appends.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    notes = ::fdopen(fd, "a");
    if (!notes)
        ::close(fd);
    return notes != nullptr;
}

void note(const std::string& serial, const QuilletController::LoggedRequest& request, long long at)
{
    std::fprintf(notes, "%lld %s %02X/%02X", at, serial.c_str(), request.block[0], request.block[1]);
    // An OEM status read tells its type (13: whether the alarm rings; 8: a user request's state).
    if (request.block[0] == 0xF0 && request.block[1] == 0x10 && request.data.size() > 8)
        std::fprintf(notes, ":%u", request.data[8]);
    std::fprintf(notes, " %c\n", request.thread == window ? 'w' : 'o');
}

void sample()
{
    // The program's libraries set the machine up as they load.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::map<std::string, size_t> seen;
    for (;;) {
        const long long at = nowMs();
        for (const auto& enclosure : QuilletEnclosure::plugged()) {
            const std::string serial = enclosure->config().adapter.serial;
            const size_t total = enclosure->controller().requestCount();
            size_t& known = seen[serial];
            if (total == known)
                continue;
            if (!opened())
                return;
            const auto log = enclosure->controller().requestLog();
            const size_t fresh = std::min(total - known, log.size());
            for (size_t i = log.size() - fresh; i < log.size(); ++i)
                note(serial, log[i], at);
            known = total;
        }
        if (notes)
            std::fflush(notes);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

struct Start {
    Start()
    {
        const char* base = std::getenv("TW_REQUEST_LOG");
        if (!base || !*base)
            return;
        path = std::string(base) + "." + std::to_string(::getpid());
        // Preloaded libraries start on the program's main thread, the window's.
        window = std::this_thread::get_id();
        std::thread(sample).detach();
    }
};

const Start start;

} // namespace
