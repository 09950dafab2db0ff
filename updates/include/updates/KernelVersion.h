#pragma once
// The Darwin release and the processor family the program runs on.

#include <cstdint>

namespace Kelvor {

/** The Darwin kernel release, such as 23, 4, 0. */
struct KernelVersion {
    int16_t major = 0;
    int16_t minor = 0;
    int16_t patch = 0;
};

/** Fills `out` with the Darwin release. It is read once per process, on the first call; a failed
 *  read leaves -1, -1, -1, which is not read again. Call it on the main thread only. */
void GetKernelVersion(KernelVersion* out);
/** 1 on Apple silicon or when the process runs translated, else 0. */
int getArchitecture();

} // namespace Kelvor
