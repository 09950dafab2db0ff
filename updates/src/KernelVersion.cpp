/*
 * Reads the Darwin kernel release once, keeps it for later calls, and tells whether the machine's
 * processor is ARM.
 */
#include "updates/KernelVersion.h"

#include "KernelVersionCache.h"

#include <devices/core/Logging.h>
#include <platform/Sysctl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Kelvor {

namespace {

KernelVersion& cached()
{
    static KernelVersion version;
    return version;
}

} // namespace

void GetKernelVersion(KernelVersion* out)
{
    KernelVersion& version = cached();
    // Zero means not read yet. The -1 values set next make a failed read final too, until
    // forgetKernelVersion() resets the cache.
    if (version.major == 0) {
        version = {-1, -1, -1};
        char buffer[256];
        std::memset(buffer, 0, sizeof buffer);
        const auto release = platform::Sysctl::readString("kern.osrelease");
        if (release)
            std::memcpy(buffer, release->data(), std::min(release->size(), sizeof buffer - 1));
        Logging::info() << "Os Version " << buffer;
        if (release) {
            short major = -1;
            short minor = -1;
            short patch = -1;
            // "23.4.0" gives 23, 4 and 0; a number that is missing stays -1.
            std::sscanf(buffer, "%hd.%hd.%hd", &major, &minor, &patch);
            version = {major, minor, patch};
        }
    }
    if (out)
        *out = version;
}

int getArchitecture()
{
    constexpr int32_t kArmType = 12;
    const auto type = platform::Sysctl::readInt32("hw.cputype");
    // The mask drops the flag bits above the family number: 0x0100000C & 0xFF is 12.
    if (type && (*type & 0xFF) == kArmType)
        return 1;
    // A process translated by Rosetta sees an Intel type on an ARM machine, so this second
    // question corrects the answer.
    const auto translated = platform::Sysctl::readInt32("sysctl.proc_translated");
    return translated && *translated != 0 ? 1 : 0;
}

void forgetKernelVersion()
{
    cached() = KernelVersion();
}

} // namespace Kelvor
