// Headers that most source files of a target include, parsed once per target rather than once per
// file (see TarnwellCompileSpeed.cmake). Qt's headers stay out: they define "slots", "signals" and
// "emit" as macros, which would break the files of a Qt target that use those words as names.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

