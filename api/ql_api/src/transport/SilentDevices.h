#pragma once
// Devices that let a command run out its task time-out. A device that does not answer costs its
// caller the whole time-out at every command, and a call sends many: so once one command has timed
// out, nothing more is sent to that device (each command fails at once with the status the
// time-out gave) until a probe, on a thread of the library's own, finds it answering again. The
// probe asks one adapter-information request at a time, under the adapter lock like every
// exchange, first one event poll after the time-out and then less and less often.
//
// What each controller's adapter record said when it was last listed is kept too, so a rescan lists
// a silent controller as it was instead of dropping it as a device that never answered.
//
// INQUIRY is never held back: the enclosure's bridge answers it, not the controller.

#include "FileHandle.h"
#include "platform/Registry.h"

#include <cstdint>
#include <map>
#include <vector>

class SilentDevices {
public:
    /** A command's time-out, and the probe's: a device slower than this is not taken as answering. */
    static constexpr uint32_t kTaskTimeoutMs = 8000;
    static constexpr uint32_t kProbeTimeoutMs = 2000;
    /** The wait before a silent device's first probe, and the most between two. */
    static constexpr uint32_t kFirstProbeAfterMs = 5000;
    static constexpr uint32_t kLongestProbePauseMs = 60000;

    enum class Outcome {
        Answered, // the task ended, whatever its status
        TimedOut, // the device let it run out its time-out
        Gone,     // no user client: the device is no longer there
    };

    /** Whether a command to `service` is held back. Never on the probe's own thread. */
    static bool holdsBack(platform::RegistryEntryId service);
    static bool isSilent(platform::RegistryEntryId service);
    /** The time-out of a task sent from the calling thread. */
    static uint32_t taskTimeoutMs();
    /** How a task sent through `handle` ended: a time-out makes its device silent (and starts the
     *  probe), an answer ends the silence, a device gone is forgotten. */
    static void taskEnded(const FileHandle& handle, Outcome outcome);

    /** The adapter records of the controllers listed by a scan, by service, in place of those of
     *  the scan before. */
    static void keepListedRecords(std::map<platform::RegistryEntryId, std::vector<uint8_t>> records);
    /** The record the controller of `service` had when it was last listed; false when none is kept. */
    static bool listedRecord(platform::RegistryEntryId service, std::vector<uint8_t>* record);

    /** Ends the probe and forgets every silent device (the library ends). */
    static void reset();
};
