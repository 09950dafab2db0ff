#pragma once
// The bridge interface of one two-bay model: the cache of the model's connected enclosures (filled
// at start, kept by hot plug, refreshed every second for the event aggregator), and every bridge
// operation answered for the selected enclosure by the model's companions.
//
// Threads: bridge operations come from the GUI thread; the start-up enumeration, the hot-plug
// observer and the timer queue's refresh run on threads of their own. The cache lock guards the
// cache; start holds it alone until the start-up listing is done, the refresh while it reads the
// devices. The event aggregator serialises
// its own calls, so the refresh, getEvent, the record after a command and that of a removed
// enclosure never overlap.

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "devices/core/Logging.h"
#include "devices/twobay/Abstract2BayAdapter.h"
#include "devices/twobay/Abstract2BayCommandExecutor.h"
#include "devices/twobay/Abstract2BayConditionExecutor.h"
#include "devices/twobay/Abstract2BayConstants.h"
#include "devices/twobay/Abstract2BayEventAggregator.h"
#include "devices/twobay/Abstract2BayXMLGenerator.h"
#include "devices/twobay/EnclosureAdapterTable.h"
#include "devices/twobay/EnclosureInfoRequests.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TimerQueue;

namespace Kelvor {

class HIDHotPlugRemovalHandler;

class Abstract2BayBridgeWrapperPrivate : public AbstractBridgeWrapperPrivate {
public:
    using Adapter = std::shared_ptr<Abstract2BayAdapter>;
    using AdapterCache = EnclosureAdapterTable<Abstract2BayAdapter>;

    /** Takes the model's companions; a missing event aggregator leaves out events and refresh. */
    Abstract2BayBridgeWrapperPrivate(std::unique_ptr<Abstract2BayConstants>&& constants,
                                     std::unique_ptr<Abstract2BayXMLGenerator>&& xmlGenerator,
                                     std::unique_ptr<Abstract2BayCommandExecutor>&& commandExecutor,
                                     std::unique_ptr<Abstract2BayConditionExecutor>&& conditionExecutor,
                                     std::unique_ptr<Abstract2BayEventAggregator>&& eventAggregator);
    /** Ends the refresh and the observer before anything they use goes. */
    ~Abstract2BayBridgeWrapperPrivate() override;
    Abstract2BayBridgeWrapperPrivate(const Abstract2BayBridgeWrapperPrivate&) = delete;
    Abstract2BayBridgeWrapperPrivate& operator=(const Abstract2BayBridgeWrapperPrivate&) = delete;

    const char* getBridgeVersion() const override;
    void getArrayInfo(const char* infoType, char** answer) override;
    /** The serial stays selected even when it is not cached. */
    bool selectAdapter(const char* serial) override;
    /** "Adapter" takes a serial; the other types a decimal id, of which the low 8 bits count. An id
     *  that is no number answers false and leaves `answer` untouched. */
    bool getSingleInfo(const char* infoType, const char* id, char** answer) override;
    void getCondition(const char* request, char** answer) override;
    /** 6 without a request, 13 when the selected enclosure is not cached. A successful command
     *  whose outcome the device does not report by itself is recorded for events at once. */
    int sendCommand(const char* request) override;
    int sendCommandWithoutDelay(const char* request) override;
    /** The selected enclosure's events; those still held for it when it has gone. */
    void getEvent(char** answer) override;
    void setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e) override;
    void syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration, const SyncDevicesArgs& devices) override;
    /** Lists the present enclosures (each prepared for first use), then follows hot plug and
     *  refreshes every second; false without constants or when the listing failed. */
    bool start() override;
    /** Ends the refresh and the observer and releases every enclosure. */
    bool stop() override;

    /** A new adapter for the device at `path`; none here, the models make theirs. */
    virtual Adapter makeNewAdapter(const std::wstring& path) const;

    Adapter findAdapterPtr(const std::string& serial) const;
    /** The 1-based position of the serial in the cache; 0 when it is not cached. */
    uint8_t findAdapterID(const std::string& serial) const;
    std::vector<Adapter> adaptersList() const;

private:
    void onArrival(const std::wstring& path, const std::wstring& serialNumber);
    void onRemoval(const std::wstring& path);
    void refreshAll();
    int runCommand(const char* request, bool withoutDelay);

    std::string m_selectedSerial;
    std::unique_ptr<HIDHotPlugRemovalHandler> m_hotPlug;
    std::unique_ptr<Abstract2BayConstants> m_constants;
    std::unique_ptr<Abstract2BayXMLGenerator> m_xmlGenerator;
    std::unique_ptr<Abstract2BayCommandExecutor> m_commandExecutor;
    std::unique_ptr<Abstract2BayConditionExecutor> m_conditionExecutor;
    std::unique_ptr<Abstract2BayEventAggregator> m_eventAggregator;
    AdapterCache m_adapters{Logging::error};
    std::unique_ptr<TimerQueue> m_timerQueue;
};

} // namespace Kelvor
