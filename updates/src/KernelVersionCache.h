#pragma once
// The release GetKernelVersion read once per process. Tests change the simulated machine's
// release between cases and have it read again; the program never does.

namespace Kelvor {

/** Forgets the release read, so that the next GetKernelVersion call reads it again. */
void forgetKernelVersion();

} // namespace Kelvor
