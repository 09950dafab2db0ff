// What a program started on another user's behalf keeps of the environment it was started with:
// the names it declares and those the platform layer needs, from its load on; a program started
// for its own user keeps everything.
#include "EnvOverride.h"
#include "PlatformKeptVariables.h"
#include "TestEnvironment.h"
#include "platform/ElevatedEnvironment.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> found;
    for (size_t begin = 0, end; begin < text.size(); begin = end + 1) {
        end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        found.push_back(text.substr(begin, end - begin));
    }
    return found;
}

// The names set in this process's environment, sorted; with `only`, those among them alone.
std::vector<std::string> namesSetHere(const std::vector<std::string>* only = nullptr)
{
    std::vector<std::string> names;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string name(*entry, std::strcspn(*entry, "="));
        if (!only || std::find(only->begin(), only->end(), name) != only->end())
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Start {
    const char* name;
    const char* machine;
    bool onAUsersBehalf;
};

// The probe is started with variables that steer libraries (a style, a driver folder, a cache, the
// loader's search path), one it names, the display's and the machine's. On a user's behalf the
// configuration file that the platform layer's own start reads is a FIFO: were it opened, the probe
// would wait there for a writer until it is killed as hung.
TEST(ElevatedEnvironment, AProgramOnAUsersBehalfKeepsFromItsLoadOnlyWhatItAndThePlatformName)
{
    const Start starts[] = {
        {"on a user's behalf", R"({"user": {"realUid": 4242, "effectiveUid": 0}})", true},
        {"for its own user", "{}", false},
    };
    const std::string folder = platform::Paths::tempDir();
    // Reachable for the user, whom the program becomes in the file system as it loads.
    ASSERT_EQ(::chmod(folder.substr(0, folder.rfind('/')).c_str(), 0711), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
    const std::string fifo = folder + "/openssl.cnf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(fifo.c_str(), 0666), 0);
    const std::vector<std::string> platformNames = platform::ElevatedEnvironment::platformVariables();
    for (const Start& run : starts) {
        SCOPED_TRACE(run.name);
        const std::string machineFile = folder + "/machine.json";
        ASSERT_TRUE(tw::test::writeFile(machineFile, run.machine));
        ASSERT_EQ(::chmod(machineFile.c_str(), 0644), 0);
        std::vector<std::unique_ptr<tw::test::EnvOverride>> set;
        for (const auto& [name, value] :
             std::vector<std::pair<const char*, std::string>>{{"TARNWELL_MACHINE", machineFile},
                                                              {"TW_KEPT_BY_THE_PROBE", "1"},
                                                              {"DISPLAY", ":99"},
                                                              {"XAUTHORITY", "/home/user/.Xauthority"},
                                                              {"QT_QUICK_CONTROLS_1_STYLE", "/home/user/style"},
                                                              {"LIBGL_DRIVERS_PATH", "/home/user/dri"},
                                                              {"XDG_CACHE_HOME", "/home/user/.cache"},
                                                              {"LD_LIBRARY_PATH", "/home/user/lib"},
                                                              {"OPENSSL_CONF", run.onAUsersBehalf ? fifo : ""}})
            set.push_back(std::make_unique<tw::test::EnvOverride>(name, value.empty() ? nullptr : value.c_str()));

        // Whatever else the platform layer names is set too, so that it shows among what is kept.
        for (const std::string& name : platformNames) {
            if (!std::getenv(name.c_str()))
                set.push_back(std::make_unique<tw::test::EnvOverride>(name.c_str(), "planted"));
        }
        std::vector<std::string> kept = tw::test::kPlatformKeptVariables;
        kept.insert(kept.end(), {"HOME", "TW_KEPT_BY_THE_PROBE"});
        const std::vector<std::string> expected = run.onAUsersBehalf ? namesSetHere(&kept) : namesSetHere();
        const tw::test::ProgramRun probe = tw::test::runCapturing(
            tw::test::programDir() + "/platform_environment_probe", {"platform_environment_probe"});
        ASSERT_FALSE(probe.hung) << "it waited on the configuration file the environment named";
        EXPECT_EQ(probe.status, 0) << probe.output;
        EXPECT_EQ(lines(probe.output), expected);
    }
}

} // namespace
