// Preloaded (LD_PRELOAD) into the program running over the simulated machine by the idle benches
// (bench/app/measure-idle, bench/app/measure-idle-requests): notes every request the simulated
// controllers are sent, one line a request: "<milliseconds since the epoch> <controller's serial>
// <class>/<function>[:<OEM status type>] <w: the window's thread, o: another>". Every process that
// inherits the preload and holds the simulated machine (the program, and each tool it starts that
// does) writes a file of its own, "<TW_REQUEST_LOG>.<pid>", which it only appends to, so no process
// empties another's notes; the scripts merge them. The file is made with a process's first request:
// the tools, which send none, leave no file. A thread of its own, named tw_request_log, looks at
// the controllers' request logs every 20 ms, so a request's time is known to that much; it ends,
// having noted every request made until then, once the file TW_REQUEST_LOG_UNTIL names exists, so a
// measurement of the program's own wake-ups and instructions can follow with nothing of it left
// running. It changes nothing of the program: it only reads the logs the controllers keep. It is
// linked against nothing of the program's, so that it can be preloaded into another build's program
// (its symbols are the running program's platform layer's), and it stays idle in a process without
// that layer (the shell and launcher valgrind starts through). The scripts end the program with a
// signal, so the thread never outlives the machine it reads.

#include "sim/devices/quillet/QuilletEnclosure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using platform::sim::QuilletController;
using platform::sim::QuilletEnclosure;

std::string path;
std::string until;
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

/** Whether the measurement asked the notes to end. */
bool told()
{
    return !until.empty() && ::access(until.c_str(), F_OK) == 0;
}

void sample()
{
    pthread_setname_np(pthread_self(), "tw_request_log");
    // The program's libraries set the machine up as they load.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::map<std::string, size_t> seen;
    for (;;) {
        // Asked before the look: it still notes every request made until the file came.
        const bool last = told();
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
        if (last) {
            if (notes)
                std::fclose(notes);
            notes = nullptr;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

struct Start {
    Start()
    {
        const char* base = std::getenv("TW_REQUEST_LOG");
        if (!base || !*base)
            return;
        // Only a process that loaded the platform layer has controllers to read; elsewhere the
        // first look would call what is not there.
        void* platform = ::dlopen("libtarnwell_platform.so", RTLD_NOW | RTLD_NOLOAD);
        if (!platform)
            return;
        ::dlclose(platform);
        path = std::string(base) + "." + std::to_string(::getpid());
        if (const char* end = std::getenv("TW_REQUEST_LOG_UNTIL"))
            until = end;
        // Preloaded libraries start on the program's main thread, the window's.
        window = std::this_thread::get_id();
        std::thread(sample).detach();
    }
};

const Start start;

} // namespace
