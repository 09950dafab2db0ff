#pragma once
// Small helpers shared by tests: the folders the launcher made, and helper programs.

#include <string>
#include <vector>

namespace tw::test {

/** Folder of the test programs and helper programs (the running test's own folder). */
std::string programDir();
/** The longest a started program may run before it is killed as hung. */
constexpr int kProgramLimitMs = 20000;

/** Starts a helper program from programDir() without a shell and waits for it, at most
 *  `limitMs`; returns its exit status, or -1 when it could not start, was killed or had to be
 *  killed for running too long (which is also reported on standard error). */
int runHelper(const std::string& name, const std::vector<std::string>& args, int limitMs = kProgramLimitMs);
/** What a program started by runCapturing() gave back. */
struct ProgramRun {
    /** Its exit status; -1 when it could not start or was killed. */
    int status = -1;
    /** Its standard output and error, merged; a note on the end when it was killed as hung. */
    std::string output;
    /** It still ran after the limit and was killed. */
    bool hung = false;
};
/** Starts `program` without a shell with `argv` as its whole argument vector (its own name
 *  first, whatever it is), waits for it, at most `limitMs`, and collects what it wrote. */
ProgramRun runCapturing(const std::string& program, const std::vector<std::string>& argv,
                        int limitMs = kProgramLimitMs);
/** Writes a file (creating parents); true on success. */
bool writeFile(const std::string& path, const std::string& contents);
std::string readFile(const std::string& path);

} // namespace tw::test
