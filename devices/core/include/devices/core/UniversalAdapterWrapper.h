#pragma once
// The one device facade behind the bridge gateway. It owns the factory and so every family
// wrapper, merges their adapter lists into one "Adapters" list, remembers which family owns which
// serial, routes every other request to the family of the selected serial, and adds plug-in and
// plug-out events when the set of connected adapters changes. Used from the GUI thread only.
//
// A family that ends its first enumeration after the facade was made joins at the next refresh:
// its adapters were there from the start, so, as the first refresh's, they make no plug-in event.
// Nor does an adapter that a family could list only after its start, once it answered late.
//
// Every answer written through a char** is a new buffer owned by the caller, who releases it with
// FreeData; an operation that has no answer leaves the caller's pointer as it was.

#include "devices/core/BridgeWrapperFactory.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace tinyxml2 {
class XMLDocument;
}

namespace Kelvor {

class UniversalAdapterWrapper {
public:
    /** Creates the factory, which starts every family; returns once the controller family has
     *  started, while the others go on with their first enumeration. */
    UniversalAdapterWrapper();
    /** The same; `familyStarted` is called on a family's own thread once the family can join
     *  (see BridgeWrapperFactory). It must be quick and must not call into the facade. */
    static std::unique_ptr<UniversalAdapterWrapper>
    withDefaultFamilies(BridgeWrapperFactory::StartedCallback familyStarted);
    /** A facade over the given family creators, of which the first `waitedFor` are waited for
     *  (tests inject their families this way). */
    explicit UniversalAdapterWrapper(std::vector<BridgeWrapperFactory::Creator> creators,
                                     std::size_t waitedFor = BridgeWrapperFactory::kWaitForAll,
                                     BridgeWrapperFactory::StartedCallback familyStarted = {});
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
    /** False while the selected adapter's family holds back every request to it (it let one run
     *  out its time-out); asks the adapter nothing. True without a selection. */
    bool SelectedAdapterAnswers() const;
    /** The user asked for a scan for new devices: the next refresh has every family scan. */
    void AskForScan() const;
    /** Has the family of `serial` read its arrays and disks off the caller's thread, where it can
     *  tell them only by asking the adapter; the caller does not wait. Nothing while a family is
     *  still starting: the refresh of the last one's join asks again. */
    void ReadStorageAside(const char* serial) const;
    /** What the last such read found, when it is not the read numbered `number` (see
     *  AbstractBridgeWrapperPrivate); false when nothing, or nothing newer. */
    bool StorageReadAside(const char* serial, uint64_t& number, char** answer) const;

    static void FreeData(char* buffer);
    /** Releases *buffer; leaves the caller's pointer as it was. */
    static void FreeData(char** buffer);
    /** Prints the document compactly, without declaration, into a new buffer stored through
     *  answer; nothing when answer is null. */
    static void PrintToBuffer(const tinyxml2::XMLDocument& document, char** answer);

    /** Passes the values to every family that owns a registered adapter, once per family. */
    void SetLed(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e) const;
    /** A "LEDGroupRGBConfiguration" beside a "Devices" root, applied to every family that owns
     *  a registered adapter; false when either does not parse. */
    bool SyncLed(const char* request) const;
    bool ReconnectTinctor() const;

private:
    struct Data;

    void RefreshAdapters(char** answer) const;

    std::unique_ptr<Data> d;
};

} // namespace Kelvor
