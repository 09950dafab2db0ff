#pragma once
// The bridge interface that every device family implements. Requests, serials, info types and
// ids are zero-terminated 8-bit texts. An answer is bridge XML written through a char** whose
// pointee the caller set to null: an implementation with an answer stores a new[]-allocated,
// zero-terminated array there (the caller releases it with UniversalAdapterWrapper::FreeData);
// one without an answer leaves the pointee untouched.

#include "devices/core/parsers/RequestArgs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Kelvor {

class AbstractBridgeWrapperPrivate {
public:
    virtual ~AbstractBridgeWrapperPrivate();

    /** A static version text that the caller does not release. */
    virtual const char* getBridgeVersion() const = 0;
    /** "Adapter": every managed adapter as "Adapters" (each with "ID", "Serial", "SubDevice");
     *  other types: the plural list of the current adapter. */
    virtual void getArrayInfo(const char* infoType, char** answer) = 0;
    /** Makes the adapter with this serial current; false when none has it. */
    virtual bool selectAdapter(const char* serial) = 0;
    /** One record element named after the info type; true when it was produced. */
    virtual bool getSingleInfo(const char* infoType, const char* id, char** answer) = 0;
    virtual void getCondition(const char* request, char** answer) = 0;
    /** Runs the command on the current adapter; its status code (0 success). */
    virtual int sendCommand(const char* request) = 0;
    /** The same command without the follow-up work a family performs after it. */
    virtual int sendCommandWithoutDelay(const char* request) = 0;
    /** New events of the current adapter as "Events". */
    virtual void getEvent(char** answer) = 0;
    virtual void setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) = 0;
    virtual void syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration, const SyncDevicesArgs& devices) = 0;
    /** Finds the family's devices and watches for new ones; returns after the first enumeration. */
    virtual bool start() = 0;
    /** Ends hot-plug observers and periodic work; the wrapper is only destroyed afterwards. */
    virtual bool stop() = 0;
    /** Whether the current adapter answers, asking it nothing: false while the family holds back
     *  every request to it because one ran out its time-out. A family that never holds back
     *  requests keeps this answer. */
    virtual bool currentAdapterAnswers() const;
    /** A refresh's scan for the family's adapters: `asked` when the user asked for it or a device
     *  came or went; a family may let a refresh of the window's own go without. Sends "<Rescan/>"
     *  by default. */
    virtual int rescan(bool asked);
    /** In place of rescan(): the refresh about to list the family's adapters is owed to another
     *  family's join and makes no scan, nothing having come or gone. Nothing by default. */
    virtual void refreshWithoutScan();
    /** Has the adapter's arrays and disks read on a thread of the family's own, where the family
     *  can tell them only by asking the adapter; the caller does not wait. A family that holds
     *  them without asking does nothing. */
    virtual void readStorageAside(const char* serial);
    /** What the last such read of the adapter found, when it is not the read numbered `number`:
     *  a "Storage" element holding its "PackageVDs" list and a "PDs" list of each disk's own
     *  record, and that read's number (never 0, each read's own, see newReadNumber). False, both
     *  untouched, when nothing was read of it or the last read is the one numbered `number`: a
     *  caller that holds it is copied nothing. A family that holds them reads them here, anew only
     *  when the adapter may have changed since. */
    virtual bool storageReadAside(const char* serial, uint64_t& number, char** answer);
    /** A number for a read kept aside: each call's own in the process, never 0, so that a number
     *  taken from one family or reader never stands for another's read. Any thread. */
    static uint64_t newReadNumber();

    /** Called with the serial of an adapter that was there at the family's start but could be
     *  listed only after the start ended (it answered late); set before start(), kept until the
     *  wrapper is destroyed. */
    using LateStartAdapter = std::function<void(const std::string& serial)>;
    void setLateStartAdapterCallback(LateStartAdapter callback);

protected:
    /** Tells, from any thread, that the adapter of `serial`, there at the start, can be listed now. */
    void reportLateStartAdapter(const std::string& serial) const;

private:
    LateStartAdapter m_lateStartAdapter;
};

} // namespace Kelvor
