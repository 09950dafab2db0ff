// The simulated "open": an application bundle of the program's own (the driver extension
// installer in the program's bundle) is started and waited for, as the system's "open" launches
// it; documents, addresses and every other bundle are only recorded.

#include "ToolBehaviours.h"

#include "platform/Paths.h"
#include "sim/DriverModel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The pointers of the current environment, null-terminated, from which the started program's copy
// is built.
extern char** environ;

namespace platform::sim::tools {

namespace {

// Trailing slashes go first and one is put back for the comparison, so the program's own bundle
// does not count as inside itself, nor does a neighbour whose name merely begins the same.
bool insideMainBundle(const std::string& local)
{
    std::string bundle = Paths::mainBundle();
    while (bundle.size() > 1 && bundle.back() == '/')
        bundle.pop_back();
    return local.rfind(bundle + "/", 0) == 0;
}

// "<bundle>/Contents/MacOS/<bundle name without .app>"; empty when it is no bundle of ours.
std::string executableOf(const std::string& target)
{
    std::string local = DriverModel::localPath(target);
    while (local.size() > 1 && local.back() == '/')
        local.pop_back();
    const std::string suffix = ".app";
    // The length check comes first: it keeps the subtraction from wrapping and refuses a bare
    // ".app", which would leave no name.
    if (local.size() <= suffix.size() || local.compare(local.size() - suffix.size(), suffix.size(), suffix) != 0 ||
        !insideMainBundle(local))
        return {};
    const size_t slash = local.rfind('/');
    // For "/M.app/In.app" the slash is at 6 and the length 13, so 13 - 6 - 1 - 4 = 2 characters
    // remain: "In".
    const std::string name = local.substr(slash + 1, local.size() - slash - 1 - suffix.size());
    const std::string executable = local + "/Contents/MacOS/" + name;
    return ::access(executable.c_str(), X_OK) == 0 ? executable : std::string();
}

} // namespace

int open(const std::vector<std::string>& arguments)
{
    std::string target;
    std::vector<std::string> passed;
    // The first word that is no option is the target; whatever follows "--args" goes to the
    // program unchanged, dashes included.
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--args") {
            passed.assign(arguments.begin() + static_cast<long>(i) + 1, arguments.end());
            break;
        }
        if (target.empty() && !arguments[i].empty() && arguments[i][0] != '-')
            target = arguments[i];
    }
    const std::string executable = target.empty() ? std::string() : executableOf(target);
    // SimulatedTool has recorded the call before it runs this, so nothing is left to do here.
    if (executable.empty())
        return 0;

    std::vector<std::string> argv{executable};
    argv.insert(argv.end(), passed.begin(), passed.end());
    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        // 18 is the length of the prefix with its "=". The started program is no simulated tool
        // and must not inherit the name.
        if (std::strncmp(*entry, "TARNWELL_SIM_TOOL=", 18) != 0)
            environment.emplace_back(*entry);
    }
    // The pointers lead into the strings, so both string vectors must be complete before this:
    // growth could move the texts.
    std::vector<char*> argvPointers;
    for (std::string& word : argv)
        argvPointers.push_back(word.data());
    argvPointers.push_back(nullptr);
    std::vector<char*> environmentPointers;
    for (std::string& variable : environment)
        environmentPointers.push_back(variable.data());
    environmentPointers.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, executable.c_str(), nullptr, nullptr, argvPointers.data(), environmentPointers.data()) != 0) {
        std::fprintf(stderr, "open: %s cannot be launched\n", target.c_str());
        return 1;
    }
    int status = 0;
    // A signal may interrupt the wait, which then starts again. The program's exit status is not
    // passed on.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}

} // namespace platform::sim::tools
