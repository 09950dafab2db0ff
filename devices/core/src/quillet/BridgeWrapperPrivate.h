#pragma once
// The controller family's bridge: forwards to the XML bridge library and adds what it lacks —
// adapters keyed by serial (the library knows only indexes, which a rescan renumbers), a made-up
// serial for an adapter without one, the low-power flag and fixed capability flags — and keeps
// calls for a controller that does not answer from waiting for it (SilentControllers), and reads
// the controllers that are not current on a thread of its own (StorageReader).

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "quillet/SilentControllers.h"
#include "quillet/StorageReader.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace Kelvor {
namespace Quillet {

class BridgeWrapperPrivate : public AbstractBridgeWrapperPrivate {
public:
    static constexpr const char* SerialPrefix = "QLET";

    BridgeWrapperPrivate();
    ~BridgeWrapperPrivate() override;

    const char* getBridgeVersion() const override;
    void getArrayInfo(const char* infoType, char** answer) override;
    bool selectAdapter(const char* serial) override;
    bool getSingleInfo(const char* infoType, const char* id, char** answer) override;
    void getCondition(const char* request, char** answer) override;
    int sendCommand(const char* request) override;
    int sendCommandWithoutDelay(const char* request) override;
    void getEvent(char** answer) override;
    void setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) override;
    void syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&) override;
    bool start() override;
    bool stop() override;
    /** False from a call that waited a request's time-out for the current controller until the
     *  probe finds it answering; asks the controller nothing. */
    bool currentAdapterAnswers() const override;
    /** Reads a listed controller's arrays and disks on the family's reader thread. */
    void readStorageAside(const char* serial) override;
    bool storageReadAside(const char* serial, char** answer) override;

    /** Appends a child holding the value in decimal at the end of the parent; nothing without a parent. */
    static void appendFlagElement(tinyxml2::XMLElement* parent, const char* name, int value);

private:
    struct AdapterEntry {
        int index = -1;
        std::string serial;
        int subDevice = -1;
        bool lowPower = false;
    };

    /** The library's lock, held for a call of the window's; from the call's wish for it to a
     *  while after its end, the reader keeps off the library (holdReader). */
    class WindowTurn {
    public:
        explicit WindowTurn(BridgeWrapperPrivate& family);
        ~WindowTurn();
        WindowTurn(const WindowTurn&) = delete;
        WindowTurn& operator=(const WindowTurn&) = delete;

    private:
        BridgeWrapperPrivate& m_family;
        std::lock_guard<std::mutex> m_lock;
    };

    struct ListedRecord {
        bool result = false;
        bool answered = false;
        std::string text;
    };

    /** Lists the adapters; the library's lock is held. */
    void collectAdapters(char** answer);
    /** The last listing again, asking the library nothing. */
    void relistAsBefore(char** answer);
    /** Called before anything else reaches the library: the last listing no longer stands. */
    void forgetListing();
    void followSelection();
    bool collectAdapterInfo(const char* serial, char** answer);
    bool collectPDInfo(const char* id, char** answer);
    bool collectPackageVDInfo(const char* id, char** answer);
    bool collectBuzzerInfo(const char* serial, char** answer);
    bool collectVDDistributionInfo(const char* id, char** answer);
    const AdapterEntry* findAdapter(const std::string& serial) const;
    void librarySelect(int index);
    bool currentIsSilent() const;
    /** Whether a listed controller does not answer. */
    bool silentListed() const;
    /** The record last handed out for a controller that does not answer; false without one. */
    bool keptRecord(const std::string& serial, char** answer) const;
    /** A call for the controller of `serial` kept the caller `took` and failed: a request ran out
     *  its time-out. */
    void noteFailedCall(const std::string& serial, platform::Clock::Duration took);
    /** One request the family sends every controller it lists, on the probe's thread. */
    SilentControllers::ProbeOutcome probe(const std::string& serial);
    /** One request of the storage reader to a listed controller, on its thread: the controller
     *  selected, asked, the family's selection given back. Nothing is asked of a controller known
     *  not to answer, nor while the window has used the library a moment ago: its calls come in
     *  bursts, each of which would wait for the reader's request again. */
    StorageReader::Reply readAside(const std::string& serial, const char* infoType, const char* id);
    /** The window used the library: the reader takes no turn for `quiet` from now. */
    void holdReader(platform::Clock::Duration quiet);
    /** A selected adapter that is still present; requests that address the current adapter
     *  are refused without one, so they never reach another enclosure. */
    bool hasCurrentAdapter() const { return m_selection.index >= 0; }

    std::vector<AdapterEntry> m_adapters;
    AdapterEntry m_selection;
    /** The last record handed out for each listed serial: what a controller that does not answer
     *  is described by, since a read of it now would be made of failed requests. */
    std::map<std::string, std::string> m_records;
    /** Whether nothing but the listing's own reads has reached the library since the last
     *  listing, and the library's record of each adapter it listed, until an adapter's own
     *  request takes it: a list refresh is followed by one request per adapter and a selection,
     *  which need not read the same records again. */
    bool m_listingStands = false;
    std::map<std::string, ListedRecord> m_listedRecords;
    /** Each listed adapter's entry in the last list handed out, by serial. */
    std::map<std::string, std::string> m_listElements;
    /** Whether a command reached the library since the last listing: the library may have
     *  rescanned and renumbered the adapters. */
    bool m_commandSinceListing = true;
    /** The bridge library is called from one thread at a time: the window's calls and the probe's
     *  take turns under this lock, which guards the adapter table and the library's selection. */
    std::mutex m_libraryMutex;
    int m_librarySelected = 0;
    /** The one record of the window's use of the library: when the reader may take its next turn. */
    std::atomic<platform::Clock::SteadyTime> m_readerAfter{platform::Clock::SteadyTime::min()};
    SilentControllers m_silent;
    /** Last: its thread, which calls into this object and m_silent, ends first. */
    StorageReader m_reader;
};

} // namespace Quillet
} // namespace Kelvor
