#pragma once
// Small helpers shared by tests: the folders the launcher made, and helper programs.

#include <string>
#include <vector>

namespace tw::test {

/** Folder of the test programs and helper programs (the running test's own folder). */
std::string programDir();
/** Starts a helper program from programDir() without a shell and waits for it; returns its
 *  exit status, or -1 when it could not start or was killed. */
int runHelper(const std::string& name, const std::vector<std::string>& args);
/** Writes a file (creating parents); true on success. */
bool writeFile(const std::string& path, const std::string& contents);
std::string readFile(const std::string& path);

}  // namespace tw::test
