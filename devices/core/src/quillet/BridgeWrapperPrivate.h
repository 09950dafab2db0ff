#pragma once
// The controller family's bridge: forwards to the XML bridge library and adds what it lacks —
// adapters keyed by serial (the library knows only indexes, which a rescan renumbers), a made-up
// serial for an adapter without one, the low-power flag and fixed capability flags — and keeps
// calls for a controller that does not answer from waiting for it (SilentControllers). A controller
// is taken for not answering when one of its requests went unanswered for the transport's
// time-out, as the platform's task watch tells; the call's later requests then fail at once, so a
// call that meets a stopped controller costs one time-out. The window's reads of the current
// controller run off its thread (ReadsOffTheWindow): the window waits for one about a time-out at
// most and is given the controller's last answer meanwhile. The controllers that are not current
// are read on a thread of its own (StorageReader).

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "quillet/ReadsOffTheWindow.h"
#include "quillet/SilentControllers.h"
#include "quillet/StorageReader.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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
    /** True while a read of the current controller that the window stopped waiting for is under
     *  way: the window is given the last answers meanwhile. */
    bool currentAdapterKeepsWindowWaiting() const override;
    /** A scan of the library's; a refresh of the window's own (`asked` false) may go without. */
    int rescan(bool asked) override;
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

    /** Lists the adapters; the library's lock is held. */
    void collectAdapters(char** answer);
    /** The last listing again, asking the library nothing. */
    void relistAsBefore(char** answer);
    /** The listed adapters' entries, in their order, as the list's answer. */
    void printListing(char** answer) const;
    void followSelection();
    bool collectAdapterInfo(const char* serial, char** answer);
    /** A disk's or an array's record with the flags of a controller of `subDevice`. */
    static bool collectPDInfo(const char* id, char** answer, int subDevice);
    static bool collectPackageVDInfo(const char* id, char** answer, int subDevice);
    bool collectBuzzerInfo(const char* serial, char** answer);
    const AdapterEntry* findAdapter(const std::string& serial) const;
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
    /** What a read of the current controller gave. */
    struct ReadOutcome {
        bool succeeded = false; // it answered with records or a result
        bool answered = false;  // the library gave a text to hand out
        std::string text;
    };
    /** Runs `read` of the current controller off the window's thread (ReadsOffTheWindow) and
     *  notes whether the controller answered. The window waits for its reads about one time-out
     *  in all between two event polls. `what` names the read: its answer is kept, and handed out
     *  in place of a read the window did not wait for (the read's own answer then goes to the next
     *  call of the same read). False with nothing to hand out. */
    bool readCurrent(const std::string& what, std::function<ReadOutcome()> read, ReadOutcome& outcome);
    /** A read's answer, on the reads' thread: fresh until handed out. */
    void keepRead(const std::string& key, ReadOutcome outcome);
    /** The kept answer of `key` (only a fresh one with `freshOnly`), no longer fresh. */
    bool takeKeptRead(const std::string& key, bool freshOnly, ReadOutcome& outcome);
    void keepOnlyReadsOf(const std::set<std::string>& listed);
    /** One request the family sends every controller it lists, on the probe's thread. */
    SilentControllers::ProbeOutcome probe(const std::string& serial);
    /** One request of the storage reader to a listed controller, on its thread: the controller
     *  selected, asked, the family's selection given back. Nothing is asked for a read no longer
     *  `wanted` (the controller chosen since), nor of a controller known not to answer, nor after a
     *  command until the next listing, nor while the window has used the library a moment ago: its
     *  calls come in bursts, each of which would wait for the reader's request again. */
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
    /** Whether a command reached the library since the last listing: the library may have
     *  rescanned and renumbered the adapters. */
    bool m_commandSinceListing = true;
    /** The bridge library is called from one thread at a time: the window's calls and the probe's
     *  take turns under this lock, which guards the adapter table and the library's selection. */
    std::mutex m_libraryMutex;
    int m_librarySelected = 0;
    /** When the last scan met a controller that left a request unanswered (window's thread only). */
    std::optional<platform::Clock::SteadyTime> m_scanWaited;
    /** The devices that left the last scan a request unanswered: a listed controller it could not
     *  ask is still there. */
    size_t m_scanUnanswered = 0;
    /** How much more of its reads' own time the window waits for the current controller until the
     *  next event poll or choice of a controller (window's thread only). */
    platform::Clock::Duration m_windowWaitLeft{SilentControllers::RequestTimeout};
    struct KeptRead {
        ReadOutcome outcome;
        bool fresh = false;
    };
    /** The last answer of each read of the current controller (see readCurrent()), by serial and
     *  read; written on the reads' thread. */
    std::mutex m_keptMutex;
    std::map<std::string, KeptRead> m_keptReads;
    /** The one record of the window's use of the library: when the reader may take its next turn. */
    std::atomic<platform::Clock::SteadyTime> m_readerAfter{platform::Clock::SteadyTime::min()};
    /** Last: their threads, which call into this object, end first (the reader's and the reads',
     *  which note into the probe's, before it). */
    SilentControllers m_silent;
    ReadsOffTheWindow m_reads{m_libraryMutex};
    StorageReader m_reader;
};

} // namespace Quillet
} // namespace Kelvor
