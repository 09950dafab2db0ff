// Runs one test program in a world of its own: a fresh home, temporary folder, machine root and
// System V key folder, made before the program starts (the libraries start at load time, before
// the test's main). Afterwards it removes the System V objects keyed by that folder and the
// folders themselves, and exits with the program's status. The bench scripts run each bench
// program through it too, so that no run shares the controller library's locks with another
// program on the machine.
//
//   tw_test_launcher <program> [arguments...]
// TW_TEST_TMP_BASE=<folder> makes the world in that folder (default /tmp).
// TW_KEEP_TEST_DIRS=1 keeps the folders for a look after a failure.
// TW_TEST_RUN_AS_UID=<uid> runs the program under that user and group id when the launcher runs as
// root (the folders become that user's), for tests of what a user without administrator rights sees;
// the launcher exits with 77 when that user may not run the program.
// TW_RERUN_ON_LEAK_TRACER_CRASH=1 (the Quick tests under AddressSanitizer) collects the sanitizer's
// reports in the program's folder, prints them when it ends, and runs the program once more in a
// fresh world when LeakSanitizer's own tracer crashed in its exit check (a fault of GCC 12's
// runtime that strikes now and then while it scans thread-local storage, not of the program).

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <grp.h>
#include <ftw.h>
#include <spawn.h>
#include <string>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

// Drops the semaphore sets and unattached segments whose keys come from files in the key folder.
void removeIpcObjects(const std::string& keyDir)
{
    DIR* dir = opendir(keyDir.c_str());
    if (!dir)
        return;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string path = keyDir + "/" + entry->d_name;
        const key_t semKey = ftok(path.c_str(), 'a');
        if (semKey != -1) {
            const int semId = semget(semKey, 0, 0);
            if (semId != -1)
                semctl(semId, 0, IPC_RMID);
        }
        const key_t shmKey = ftok(path.c_str(), 1);
        if (shmKey != -1) {
            const int shmId = shmget(shmKey, 0, 0);
            shmid_ds info{};
            if (shmId != -1 && shmctl(shmId, IPC_STAT, &info) == 0 && info.shm_nattch == 0)
                shmctl(shmId, IPC_RMID, nullptr);
        }
    }
    closedir(dir);
}

} // namespace

// Prints the sanitizer reports the program's processes left in `root` and tells whether one of
// them is LeakSanitizer's tracer crash.
bool printReportsAndFindTracerCrash(const std::string& root)
{
    bool tracerCrashed = false;
    DIR* dir = opendir(root.c_str());
    if (!dir)
        return false;
    while (dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, "sanitizer-report.", 17) != 0)
            continue;
        std::ifstream file(root + "/" + entry->d_name);
        std::stringstream text;
        text << file.rdbuf();
        const std::string report = text.str();
        std::fputs(report.c_str(), stderr);
        if (report.find("Tracer caught signal") != std::string::npos &&
            report.find("LeakSanitizer has encountered a fatal error") != std::string::npos)
            tracerCrashed = true;
    }
    closedir(dir);
    return tracerCrashed;
}

int runInWorld(int argc, char** argv, bool collectReports, bool* tracerCrashed)
{
    (void)argc;
    const char* base = std::getenv("TW_TEST_TMP_BASE");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/twtest.XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        std::perror("tw_test_launcher: mkdtemp");
        return 2;
    }
    const std::string root = buffer.data();
    const std::string home = root + "/home";
    const std::string tmp = root + "/tmp";
    const std::string machine = root + "/machine";
    const std::string ipc = root + "/ipc";
    const std::string shared = root + "/shared";
    for (const std::string& dir : {home, tmp, machine, ipc, shared}) {
        if (mkdir(dir.c_str(), 0700) != 0) {
            std::perror("tw_test_launcher: mkdir");
            return 2;
        }
    }
    setenv("HOME", home.c_str(), 1);
    setenv("TMPDIR", tmp.c_str(), 1);
    setenv("TARNWELL_MACHINE_ROOT", machine.c_str(), 1);
    setenv("TARNWELL_IPC_KEY_DIR", (ipc + "/").c_str(), 1);
    setenv("TARNWELL_SHARED_TMP_DIR", shared.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", tmp.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    // The program's update check never leaves the machine in a test: unless a test serves the
    // description itself, it asks a loopback port where nothing listens.
    setenv("TARNWELL_UPDATE_JSON_LINK", "https://127.0.0.1:9/TWL2.json", 0);
    if (collectReports) {
        static std::string sanitizerOptions;
        static const std::string original = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        sanitizerOptions = original + (original.empty() ? "" : ":") + "log_path=" + root + "/sanitizer-report";
        setenv("ASAN_OPTIONS", sanitizerOptions.c_str(), 1);
    }
    // A machine file of the developer's shell must not leak into a test.
    if (!std::getenv("TW_TEST_KEEP_MACHINE"))
        unsetenv("TARNWELL_MACHINE");

    const char* runAs = std::getenv("TW_TEST_RUN_AS_UID");
    const bool switchUser = runAs && *runAs && geteuid() == 0;
    const uid_t uid = switchUser ? static_cast<uid_t>(std::strtoul(runAs, nullptr, 10)) : 0;
    if (switchUser) {
        for (const std::string& dir : {root, home, tmp, machine, ipc, shared}) {
            if (chown(dir.c_str(), uid, uid) != 0) {
                std::perror("tw_test_launcher: chown");
                return 2;
            }
        }
    }

    pid_t child = 0;
    int status = 0;
    int spawnError = 0;
    if (switchUser) {
        // The launcher has started no library, so a plain fork is safe here.
        child = fork();
        if (child == 0) {
            if (setgroups(0, nullptr) != 0 || setresgid(uid, uid, uid) != 0 || setresuid(uid, uid, uid) != 0) {
                std::perror("tw_test_launcher: cannot switch user");
                _exit(126);
            }
            execv(argv[1], argv + 1);
            const int error = errno;
            std::perror("tw_test_launcher: execv");
            // 77: that user cannot reach the program, which CTest can take for a skip.
            _exit(error == EACCES ? 77 : 127);
        }
        if (child < 0)
            spawnError = errno;
    } else {
        spawnError = posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ);
    }
    if (spawnError != 0) {
        std::fprintf(stderr, "tw_test_launcher: cannot start %s: %s\n", argv[1], std::strerror(spawnError));
        status = 127 << 8;
    } else {
        while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
        }
    }

    if (collectReports)
        *tracerCrashed = printReportsAndFindTracerCrash(root) && WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT;
    removeIpcObjects(ipc);
    const char* keep = std::getenv("TW_KEEP_TEST_DIRS");
    if (keep && std::strcmp(keep, "1") == 0)
        std::fprintf(stderr, "tw_test_launcher: kept %s\n", root.c_str());
    else
        nftw(root.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);

    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "tw_test_launcher: %s ended by signal %d\n", argv[1], WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    return 1;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const char* rerun = std::getenv("TW_RERUN_ON_LEAK_TRACER_CRASH");
    const bool collectReports = rerun && std::strcmp(rerun, "1") == 0 && std::getenv("ASAN_OPTIONS");
    bool tracerCrashed = false;
    const int status = runInWorld(argc, argv, collectReports, &tracerCrashed);
    if (!tracerCrashed)
        return status;
    std::fprintf(stderr, "tw_test_launcher: LeakSanitizer's tracer crashed at the end of %s; running it once more\n",
                 argv[1]);
    return runInWorld(argc, argv, collectReports, &tracerCrashed);
}
