#pragma once
// What the platform layer over the simulated machine keeps on Linux of the environment of a program
// started on another user's behalf, written out for the tests of what such a program keeps: the X
// display's, and the machine's description, root, key and shared temporary folders.
#include <string>
#include <vector>

namespace tw::test {

inline const std::vector<std::string> kPlatformKeptVariables{"DISPLAY",
                                                             "XAUTHORITY",
                                                             "TARNWELL_MACHINE",
                                                             "TARNWELL_MACHINE_ROOT",
                                                             "TARNWELL_IPC_KEY_DIR",
                                                             "TARNWELL_SHARED_TMP_DIR"};

} // namespace tw::test
