// Preloaded (LD_PRELOAD) into the program by bench/app/measure-first-frame and measure-quit: a
// network that never answers, as TW_SILENT_NETWORK says. "name": a name server that never answers,
// so every look-up of a name waits for good; "name:<seconds>": the same with a resolver that gives
// up after that long, as the C library's does after its time-outs and attempts. "service:<port>":
// every name leads to a loopback port where a service takes the connection and never answers.
// Numeric addresses and "localhost" are left alone. TW_SILENT_NETWORK_LOG names a file where each
// look-up of a name is noted ("<nanoseconds since the epoch> <name>" a line).

#include <netdb.h>

#include <dlfcn.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

Lookup next()
{
    static const auto lookup = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return lookup;
}

bool isName(const char* node)
{
    if (!node || std::strcmp(node, "localhost") == 0)
        return false;
    addrinfo numeric{};
    numeric.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    const int answer = next()(node, nullptr, &numeric, &found);
    if (found)
        ::freeaddrinfo(found);
    return answer != 0;
}

void noteLookup(const char* node)
{
    const char* path = std::getenv("TW_SILENT_NETWORK_LOG");
    if (!path || !*path)
        return;
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    if (std::FILE* out = std::fopen(path, "a")) {
        std::fprintf(out, "%lld %s\n", static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec, node);
        std::fclose(out);
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* __restrict node,
                                                                  const char* __restrict service,
                                                                  const addrinfo* __restrict hints,
                                                                  addrinfo** __restrict result)
{
    const char* mode = std::getenv("TW_SILENT_NETWORK");
    if (!mode || !isName(node))
        return next()(node, service, hints, result);
    noteLookup(node);
    if (std::strcmp(mode, "name") == 0) {
        for (;;)
            ::pause();
    }
    if (std::strncmp(mode, "name:", 5) == 0) {
        timespec wait{std::atoi(mode + 5), 0};
        while (::nanosleep(&wait, &wait) != 0) {
        }
        return EAI_AGAIN;
    }
    if (std::strncmp(mode, "service:", 8) == 0) {
        const int answer = next()("127.0.0.1", mode + 8, hints, result);
        return answer;
    }
    return next()(node, service, hints, result);
}
