#pragma once
// The controller family's bridge: forwards to the XML bridge library and adds what it lacks:
// adapters keyed by serial (the library knows only indexes), a made-up serial for an adapter
// without one, the low-power flag and fixed capability flags.
//
// Two mends of its own. A rescan renumbers the controllers, so the library's selection follows the
// selected serial at every listing, and while that serial is not listed no request for the current
// adapter is sent (another enclosure would get it). And a controller that left a request
// unanswered for the transport's time-out is sent nothing until its probe, which the window does
// not wait for, finds it answering (SilentControllers), so the window waits for it once, not once
// per request.

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "quillet/SilentControllers.h"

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

    /** Appends a child holding the value in decimal at the end of the parent; nothing without a parent. */
    static void appendFlagElement(tinyxml2::XMLElement* parent, const char* name, int value);

private:
    struct AdapterEntry {
        int index = -1;
        std::string serial;
        int subDevice = -1;
        bool lowPower = false;
    };

    /** Lists the adapters (the answer is optional). */
    void collectAdapters(char** answer);
    bool collectAdapterInfo(const char* serial, char** answer);
    bool collectPDInfo(const char* id, char** answer);
    bool collectPackageVDInfo(const char* id, char** answer);
    bool collectBuzzerInfo(const char* serial, char** answer);
    bool collectVDDistributionInfo(const char* id, char** answer);
    const AdapterEntry* findAdapter(const std::string& serial) const;
    /** Whether requests for the current adapter may be sent: it is selected and listed. */
    bool hasCurrentAdapter() const { return m_selection.index >= 0; }

    std::vector<AdapterEntry> m_adapters;
    AdapterEntry m_selection;
    SilentControllers m_silent;
};

} // namespace Quillet
} // namespace Kelvor
