#pragma once
// The controller family's bridge: forwards to the XML bridge library and adds what it lacks —
// adapters keyed by serial (the library knows only indexes, which a rescan renumbers), a made-up
// serial for an adapter without one, the low-power flag and fixed capability flags — and keeps
// calls for a controller that does not answer from waiting for it (SilentControllers). A controller
// is taken for not answering when one of its requests went unanswered for the transport's
// time-out, as the platform's task watch tells. Its device is then kept out of every later call of
// the window's, so one user action that meets a stopped controller waits for it once, until its
// probe or a scan finds it answering. The controllers that are not current are read on a thread of
// its own (StorageReader).

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "platform/Registry.h"
#include "quillet/SilentControllers.h"
#include "quillet/StorageReader.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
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
    /** False from a request to the chosen controller that went unanswered until the probe or a
     *  scan finds it answering; asks the controller nothing. */
    bool currentAdapterAnswers() const override;
    /** A scan of the library's; a refresh of the window's own (`asked` false) may go without. */
    int rescan(bool asked) override;
    /** The listing that follows stands for the reads of each record and the selection after it. */
    void refreshWithoutScan() override;
    /** Reads a listed controller's arrays and disks on the family's reader thread. */
    void readStorageAside(const char* serial) override;
    bool storageReadAside(const char* serial, uint64_t& number, char** answer) override;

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

    /** What the devices did in one library call (see watched()). */
    struct Met {
        /** Every device the call was for, answered or not. */
        std::vector<platform::RegistryEntryId> devices;
        /** Those that did not answer: one left a request unanswered, or it was known stopped and
         *  was sent nothing. */
        std::vector<platform::RegistryEntryId> stoppedDevices;
        bool stopped() const { return !stoppedDevices.empty(); }
    };
    /** Runs a library call with the library's lock held, the devices known stopped kept out of it
     *  unless `askTheStopped` (a scan, a probe); notes which devices it met stopped or answering. */
    template <class Call> Met watched(Call&& call, bool askTheStopped = false);

    /** Lists the adapters; the library's lock is held. */
    void collectAdapters(char** answer);
    /** The listed adapters' entries, in their order, as the list's answer. */
    void printListing(char** answer) const;
    void followSelection();
    bool collectAdapterInfo(const char* serial, char** answer);
    /** A disk's or an array's record with the flags of a controller of `subDevice`. */
    static bool collectPDInfo(const char* id, char** answer, int subDevice);
    static bool collectPackageVDInfo(const char* id, char** answer, int subDevice);
    bool collectBuzzerInfo(const char* serial, char** answer);
    /** A read of the current controller: its text when it answered; nothing when it did not. */
    bool readCurrent(const char* infoType, const char* id, char** answer);
    const AdapterEntry* findAdapter(const std::string& serial) const;
    /** The listed controller whose device is `device`; null when none is known to be. */
    const AdapterEntry* adapterOfDevice(const std::vector<AdapterEntry>& adapters,
                                        platform::RegistryEntryId device) const;
    void librarySelect(int index);
    bool currentIsSilent() const;
    /** Whether a listed controller does not answer. */
    bool silentListed() const;
    /** Whether a listed controller is one the scan left unnumbered. */
    bool unnumberedListed() const;
    /** Whether a rescan ran out the time-out less than a probe's period ago. */
    bool scanWaitedLately() const;
    /** The record last handed out for a controller that does not answer; false without one. */
    bool keptRecord(const std::string& serial, char** answer) const;
    /** A request to the controller of `serial` went unanswered for its time-out. */
    void noteUnanswered(const std::string& serial);
    /** Called before anything but the listing's own reads reaches the library: a listing owed to
     *  another family's join no longer stands. */
    void forgetListing();
    /** One request the family sends every controller it lists, on the probe's thread. */
    SilentControllers::ProbeOutcome probe(const std::string& serial);
    /** One request of the storage reader to a listed controller, on its thread: the controller
     *  selected, asked, the family's selection given back. Nothing is asked for a read no longer
     *  `wanted` (the controller chosen since), nor of a controller known not to answer, nor after a
     *  command until the next listing, nor while the window has used the library a moment ago: its
     *  calls come in bursts, each of which would wait for the reader's request again. A request
     *  that runs out its time-out is told as the controller's silence, which ends the read. */
    StorageReader::Reply readAside(const std::string& serial, const char* infoType, const char* id,
                                   const std::function<bool()>& wanted);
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
    /** Each listed adapter's entry in the last list handed out, by serial. */
    std::map<std::string, std::string> m_listElements;
    /** The device each listed controller's requests went to at the last listing, by serial. */
    std::map<std::string, platform::RegistryEntryId> m_devices;
    /** The devices that left a request unanswered, as the last scan found them and the calls
     *  since, until one is found answering: the window's calls send them nothing. */
    std::vector<platform::RegistryEntryId> m_stoppedDevices;
    /** Whether a command reached the library since the last listing: the library may have
     *  rescanned and renumbered the adapters. */
    bool m_commandSinceListing = true;
    /** The next listing is one a refresh owed to another family's join asks for, with no scan. */
    bool m_joinRefresh = false;
    /** Whether the last listing was owed to a join and nothing else has reached the library since,
     *  and the library's record of each adapter it listed, until that adapter's record is asked
     *  for: such a refresh is followed by a read of each record and a selection, which need not
     *  ask the controllers again. */
    bool m_listingStands = false;
    std::map<std::string, std::string> m_listedRecords;
    /** The bridge library is called from one thread at a time: the window's calls, the probe's
     *  and the reader's take turns under this lock, which guards the adapter table, the devices
     *  and the library's selection. */
    std::mutex m_libraryMutex;
    int m_librarySelected = 0;
    /** When the last scan met a controller that left a request unanswered (window's thread only). */
    std::optional<platform::Clock::SteadyTime> m_scanWaited;
    /** The one record of the window's use of the library: when the reader may take its next turn. */
    std::atomic<platform::Clock::SteadyTime> m_readerAfter{platform::Clock::SteadyTime::min()};
    /** Last: their threads, which call into this object, end first (the reader's, which notes
     *  into the probe's, before it). */
    SilentControllers m_silent;
    StorageReader m_reader;
};

} // namespace Quillet
} // namespace Kelvor
