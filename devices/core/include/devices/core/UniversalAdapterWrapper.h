#pragma once
// The one device facade behind the bridge gateway. It owns the factory and so every family
// wrapper, merges their adapter lists into one "Adapters" list, remembers which family owns which
// serial, routes every other request to the family of the selected serial, and adds plug-in and
// plug-out events when the set of connected adapters changes. Used from the GUI thread only.
//
// Every answer written through a char** is a new buffer owned by the caller, who releases it with
// FreeData; an operation that has no answer leaves the caller's pointer as it was.

#include "devices/core/BridgeWrapperFactory.h"

#include <memory>
#include <vector>

namespace Kelvor {

class UniversalAdapterWrapper {
public:
    /** Creates the factory, which creates and starts every family; returns once all have started. */
    UniversalAdapterWrapper();
    ~UniversalAdapterWrapper();

    UniversalAdapterWrapper(const UniversalAdapterWrapper&) = delete;
    UniversalAdapterWrapper& operator=(const UniversalAdapterWrapper&) = delete;
    UniversalAdapterWrapper(UniversalAdapterWrapper&& other) noexcept;
    UniversalAdapterWrapper& operator=(UniversalAdapterWrapper&& other) noexcept;

    /** The selected adapter's family version; empty when none is selected or it is gone. */
    const char* GetBridgeVersion() const;
    /** Refreshes the adapters, then selects by serial. */
    bool SelectAdapter(const char* serial) const;
    bool SelectAdapterWithoutRescan(const char* serial) const;
    /** "Adapter": the merged list of every family; other types: the selected adapter's list. */
    void GetArrayInfo(const char* infoType, char** answer) const;
    /** "Adapter" takes a serial as id and answers for any connected adapter. */
    bool GetSingleInfo(const char* infoType, const char* id, char** answer) const;
    void GetCondition(const char* request, char** answer) const;
    /** The selected adapter's status for the command; 13 when no family owns the selection. */
    int SendCommand(const char* request) const;
    int SendCommandWithoutDelay(const char* request) const;
    /** The selected adapter's new events, or the plug events when adapters came or went. */
    void GetEvent(char** answer) const;
    /** Empty when none; valid until the selection changes. */
    const char* GetSelectedAdapterSerial() const;

    static void FreeData(char* buffer);
    /** Releases *buffer; leaves the caller's pointer as it was. */
    static void FreeData(char** buffer);

    /** Passes the values to every family that owns a registered adapter, once per family. */
    void SetLed(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e) const;
    /** A "LEDGroupRGBConfiguration" beside a "Devices" root, applied to every family that owns
     *  a registered adapter; false when either does not parse. */
    bool SyncLed(const char* request) const;
    bool ReconnectTinctor() const;

private:
    friend class FamilyInjection; // tests: a facade over families of their own
    explicit UniversalAdapterWrapper(std::vector<BridgeWrapperFactory::Creator> creators);

    struct Data;

    void RefreshAdapters(char** answer) const;

    std::unique_ptr<Data> d;
};

} // namespace Kelvor
