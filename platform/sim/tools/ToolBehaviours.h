#pragma once
// What the simulated tools do when no answer is scripted for a call: the driver's tools answer
// from the machine's driver (DriverModel) and change it, the file tools work on the machine root,
// "open" starts a bundle of the program's own. Each writes to its standard output and answers
// its exit status.

#include <string>
#include <vector>

namespace platform::sim::tools {

using Behaviour = int (*)(const std::vector<std::string>& arguments);

/** The behaviour of the tool named `tool` ("kextstat"); null for a tool that only records its
 *  calls and succeeds. */
Behaviour behaviourOf(const std::string& tool);

int kextstat(const std::vector<std::string>& arguments);
int kextfind(const std::vector<std::string>& arguments);
int kextload(const std::vector<std::string>& arguments);
int kextunload(const std::vector<std::string>& arguments);
int systemextensionsctl(const std::vector<std::string>& arguments);
int launchctl(const std::vector<std::string>& arguments);
int ioreg(const std::vector<std::string>& arguments);

int grep(const std::vector<std::string>& arguments);
int copy(const std::vector<std::string>& arguments);
int changeMode(const std::vector<std::string>& arguments);
int changeOwner(const std::vector<std::string>& arguments);
int remove(const std::vector<std::string>& arguments);
int sync(const std::vector<std::string>& arguments);

int open(const std::vector<std::string>& arguments);

/** The value of `key` in a property list's text: the string element after the key element. */
std::string plistString(const std::string& plist, const std::string& key);

} // namespace platform::sim::tools
