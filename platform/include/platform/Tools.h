#pragma once
// The system's command-line tools, started as processes with an argument vector: no shell ever
// stands between the caller and the program, so no argument is read as shell syntax.

#include "platform/Clock.h"
#include "platform/ReturnCode.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

struct ToolResult {
    /** The program's exit status; -1 when it did not end by itself (killed by a signal). */
    int exitStatus = -1;
    /** Standard output and standard error, merged, at most Tools::kOutputLimit bytes. */
    std::string output;
    /** More output came than was kept. */
    bool outputCut = false;
};

class Tools {
public:
    // What describes the machine: its hardware, and the volume it started from.
    static constexpr const char* kSystemProfiler = "/usr/sbin/system_profiler";
    static constexpr const char* kBless = "/usr/sbin/bless";
    static constexpr const char* kDiskUtility = "/usr/sbin/diskutil";
    /** Opens documents, bundles and addresses with the program the system picks. */
    static constexpr const char* kOpen = "/usr/bin/open";
    static constexpr const char* kShutdown = "/sbin/shutdown";
    // What installs, finds, loads and removes the controller's drivers, by their system paths.
    static constexpr const char* kKextStat = "/usr/sbin/kextstat";
    static constexpr const char* kKextFind = "/usr/sbin/kextfind";
    static constexpr const char* kKextLoad = "/sbin/kextload";
    static constexpr const char* kKextUnload = "/sbin/kextunload";
    static constexpr const char* kSystemExtensionsCtl = "/usr/bin/systemextensionsctl";
    static constexpr const char* kLaunchCtl = "/bin/launchctl";
    static constexpr const char* kIoReg = "/usr/sbin/ioreg";
    static constexpr const char* kGrep = "/usr/bin/grep";
    static constexpr const char* kSync = "/bin/sync";
    static constexpr const char* kCopy = "/bin/cp";
    static constexpr const char* kChmod = "/bin/chmod";
    static constexpr const char* kChown = "/usr/sbin/chown";
    static constexpr const char* kRemove = "/bin/rm";
    static constexpr size_t kOutputLimit = 1 << 20;

    /** Runs the tool at `path` (its system path, such as kDiskUtility) with `arguments` (not
     *  counting the program name) and waits for it to end. kSuccess when it ran, whatever its
     *  exit status; kNotFound when there is no such tool, kError when it could not be started. */
    static ReturnCode run(const std::string& path, const std::vector<std::string>& arguments, ToolResult* result);
    /** The same, but a tool still running after `limit` (measured by platform::Clock) is killed:
     *  kTimeout, with the output it gave until then. */
    static ReturnCode run(const std::string& path, const std::vector<std::string>& arguments, ToolResult* result,
                          Clock::Duration limit);
    /** The same, but a tool still running once `stop` is set is killed: kAborted, with the output
     *  it gave until then. */
    static ReturnCode run(const std::string& path, const std::vector<std::string>& arguments, ToolResult* result,
                          const std::atomic<bool>& stop);
    /** Runs the tool at `path` with `arguments`, as run() does, but keeps only its standard output,
     *  at most `limit` bytes (more is read and dropped, outputCut says so); its error output goes
     *  nowhere. For a caller that parses what a tool prints, whatever the tool says on the side. */
    static ReturnCode runForStandardOutput(const std::string& path, const std::vector<std::string>& arguments,
                                           size_t limit, ToolResult* result);
    /** Runs "first | second": the first tool's standard output is the second's standard input
     *  (its error output is dropped), and `result` holds the second tool's exit status and output.
     *  Waits for the first, then the second. kSuccess when both ran; otherwise as run() answers
     *  for the one that could not start (a second that cannot start leaves the first unstarted). */
    static ReturnCode runPipe(const std::string& firstPath, const std::vector<std::string>& firstArguments,
                              const std::string& secondPath, const std::vector<std::string>& secondArguments,
                              ToolResult* result);
    /** Starts the tool at `path` with `arguments` and returns without waiting; its output is
     *  discarded and it is reaped when it ends. kSuccess when it started; kNotFound when there is
     *  no such tool, kError when it could not be started. */
    static ReturnCode start(const std::string& path, const std::vector<std::string>& arguments);
    /** Starts the tool at `path` (an absolute system path) with `arguments` and this process's
     *  environment as the process's real user alone, and returns without waiting: what a process
     *  with administrator rights on a user's behalf starts for the user, such as kOpen with an
     *  address. The new process gives the rights up before the tool runs: its users, groups and
     *  file-system identity are the user's, and it is not run at all when they cannot all be made
     *  so. Its standard streams are the null device, and no other descriptor of the process
     *  reaches it. kSuccess when it started; kBadArgument for a relative path, kNotFound when
     *  there is no such tool, kError when it could not be started (the system log says why). */
    static ReturnCode startAsRealUser(const std::string& path, const std::vector<std::string>& arguments);
};

} // namespace platform
