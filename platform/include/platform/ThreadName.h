#pragma once
// Names the calling thread, so a look at the process's threads (a debugger, /proc, a profiler)
// tells its long-lived threads apart.

#include <cstddef>
#include <string>

namespace platform {

/** The longest name the system keeps; a longer one is cut to this many characters. */
inline constexpr size_t kThreadNameLength = 15;

/** Names the calling thread. */
void nameThisThread(const std::string& name);

} // namespace platform
