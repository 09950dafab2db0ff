#pragma once
// Starting a program as the process's real user alone: what Tools::startAsRealUser does once its
// backend has chosen the program, its argument vector and its environment.

#include "platform/ReturnCode.h"

#include <string>
#include <vector>

namespace platform::realuser {

/** Starts `program` (an absolute path) with `argv` (its name first) and exactly `environment`
 *  ("NAME=value" entries), and returns without waiting. A process that runs with administrator
 *  rights on a user's behalf gives them up in the new process before it runs: its users, groups and
 *  file-system identity become the user's, and it is not run at all when they cannot all be made
 *  so. Its standard streams are the null device and it holds no other descriptor of the process.
 *  kSuccess when it started; kBadArgument for a relative path or no argument vector; kNotFound
 *  when there is no such program, kError when it was not started otherwise (each with a system-log
 *  line). */
ReturnCode start(const std::string& program, const std::vector<std::string>& argv,
                 const std::vector<std::string>& environment);

} // namespace platform::realuser
