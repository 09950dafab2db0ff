#pragma once
// The bridge interface that every device family implements. Requests, serials, info types and
// ids are zero-terminated 8-bit texts. An answer is bridge XML written through a char** whose
// pointee the caller set to null: an implementation with an answer stores a new[]-allocated,
// zero-terminated array there (the caller releases it with UniversalAdapterWrapper::FreeData);
// one without an answer leaves the pointee untouched.

#include "devices/core/parsers/RequestArgs.h"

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
};

} // namespace Kelvor
