#pragma once
// The 64-bit string hash that names the device lock files. Processes that share a device's lock
// file must agree on it bit for bit: it is the LLVM C++ library's std::hash of a string, which
// is CityHash64 in its 1.0 form (with that library's 32-bit shift for 4 to 8 bytes).

#include <cstddef>
#include <cstdint>

namespace Kelvor {

uint64_t cityHash64(const char* data, size_t length);

} // namespace Kelvor
