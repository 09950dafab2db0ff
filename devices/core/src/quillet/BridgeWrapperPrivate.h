#pragma once
// The controller family's bridge: forwards to the XML bridge library and adds what it lacks —
// adapters keyed by serial (the library knows only indexes, which a rescan renumbers), a made-up
// serial for an adapter without one, the low-power flag and fixed capability flags.

#include "devices/core/AbstractBridgeWrapperPrivate.h"

#include <map>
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
    /** What the controller library says of the current controller; it asks the controller nothing. */
    bool currentAdapterAnswers() const override;

    /** Appends a child holding the value in decimal at the end of the parent; nothing without a parent. */
    static void appendFlagElement(tinyxml2::XMLElement* parent, const char* name, int value);

private:
    struct AdapterEntry {
        int index = -1;
        std::string serial;
        int subDevice = -1;
        bool lowPower = false;
    };

    struct ListedRecord {
        bool result = false;
        bool answered = false;
        std::string text;
    };

    void collectAdapters(char** answer);
    /** Called before anything else reaches the library: the last listing no longer stands. */
    void forgetListing();
    void followSelection();
    bool collectAdapterInfo(const char* serial, char** answer);
    bool collectPDInfo(const char* id, char** answer);
    bool collectPackageVDInfo(const char* id, char** answer);
    bool collectBuzzerInfo(const char* serial, char** answer);
    bool collectVDDistributionInfo(const char* id, char** answer);
    const AdapterEntry* findAdapter(const std::string& serial) const;
    /** What the controller library says of the controller at `index`; it asks the controller nothing. */
    static bool answers(int index);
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
};

} // namespace Quillet
} // namespace Kelvor
