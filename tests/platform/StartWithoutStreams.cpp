// Starts a tool as the real user from a process of its own making: some or all of its standard
// streams closed (an instance started so) or left as they are, and descriptor 3 held open without
// close-on-exec or not. Prints the start's answer ("answer <code>") and the system log's lines
// ("log <line>") on a copy of its output set aside first. Arguments: the streams to close ("012",
// "2", ... or "-" for none), "hold-3" or "-", the tool's path, the program that stands in for it,
// and the tool's arguments.
#include "platform/Tools.h"
#include "sim/SystemLogModel.h"
#include "sim/ToolsModel.h"
#include "sim/World.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    const std::string closed = argv[1];
    const bool hold = std::string(argv[2]) == "hold-3";
    // Above any descriptor the start may take, and closed in what it starts.
    const int out = ::fcntl(1, F_DUPFD_CLOEXEC, 10);
    FILE* report = out < 0 ? nullptr : ::fdopen(out, "w");
    if (!report)
        return 2;
    for (const char stream : closed) {
        if (stream >= '0' && stream <= '2')
            ::close(stream - '0');
    }
    // Descriptor 3 open without close-on-exec: a file of the process's own, or what it holds there
    // already (the test runner's log may be).
    if (hold && ::fcntl(3, F_GETFD) < 0) {
        const int file = ::open("/dev/null", O_RDONLY);
        const int held = file < 0 || file == 3 ? file : ::fcntl(file, F_DUPFD, 3);
        if (file >= 0 && file != 3)
            ::close(file);
        if (held != 3) {
            std::fprintf(report, "descriptor 3 cannot be held (%d)\n", held);
            return 3;
        }
    }
    if (hold && ::fcntl(3, F_SETFD, 0) != 0) {
        std::fprintf(report, "descriptor 3 cannot be held open across a start\n");
        return 3;
    }
    platform::sim::World::instance().tools().setProgram(argv[3], argv[4]);
    const platform::ReturnCode answer =
        platform::Tools::startAsRealUser(argv[3], std::vector<std::string>(argv + 5, argv + argc));
    std::fprintf(report, "answer %u\n", answer);
    for (const platform::sim::SystemLogEntry& entry : platform::sim::World::instance().systemLog().entries())
        std::fprintf(report, "log %s\n", entry.message.c_str());
    std::fclose(report);
    return 0;
}
