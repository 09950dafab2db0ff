#pragma once
// The bridge interface over the LED controllers of one model. The controllers are drives with the
// model's USB vendor and product ids; one adapter per drive serial is kept, found at start and
// followed through drive arrival and removal. Documents come from the model's XML generator and
// commands go to its command executor; the family reports no events and answers no conditions.
//
// Threads: the start-up task (discovery), the drive hot-plug observer (updateAdapters) and the GUI
// thread (every bridge request and stop). A reader-writer lock guards the cache; requests copy
// the adapters they need under it and work on them after releasing it, except the calls that light
// every controller, which hold it throughout. The hot-plug refresh holds it exclusively from the
// drives' listing to the new cache, a new controller's first read included.

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "devices/core/AbstractDriveEntryPoint.h"
#include "devices/twobay/AbstractASMLegendAdapter.h"
#include "devices/twobay/AbstractASMLegendCommandExecutor.h"
#include "devices/twobay/AbstractASMLegendConstants.h"
#include "devices/twobay/AbstractASMLegendXMLGenerator.h"

#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Kelvor {

class DriveHotPlugRemovalHandler;

class AbstractASMLegendBridgeWrapperPrivate : public AbstractBridgeWrapperPrivate {
public:
    using Adapter = std::shared_ptr<AbstractASMLegendAdapter>;

    AbstractASMLegendBridgeWrapperPrivate(std::unique_ptr<AbstractASMLegendConstants> constants,
                                          std::unique_ptr<AbstractASMLegendXMLGenerator> generator,
                                          std::unique_ptr<AbstractASMLegendCommandExecutor> executor);
    ~AbstractASMLegendBridgeWrapperPrivate() override;

    const char* getBridgeVersion() const override;
    /** "Adapter": the generator's adapter list; "PackageVD", "PD", "Schedule", "Buzzer",
     *  "VDDistribution": the empty text; any other type: no answer. */
    void getArrayInfo(const char* infoType, char** answer) override;
    /** Keeps the serial (even one not cached); true when an adapter has it. */
    bool selectAdapter(const char* serial) override;
    bool getSingleInfo(const char* infoType, const char* id, char** answer) override;
    void getCondition(const char* request, char** answer) override;
    int sendCommand(const char* request) override;
    int sendCommandWithoutDelay(const char* request) override;
    /** Always the empty "Events". */
    void getEvent(char** answer) override;
    void setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e) override;
    void syncLedDirect(const LEDGroupRGBConfigurationArgs& args, const SyncDevicesArgs& devices) override;
    /** False without constants, or when the discovery fails. */
    bool start() override;
    /** Ends the hot-plug observer and forgets every adapter. */
    bool stop() override;

    /** The model's adapter for a drive; none in the family itself. */
    virtual Adapter makeNewAdapter(const std::shared_ptr<AbstractDriveEntryPoint>& drive) const;

    Adapter findAdapterPtr(const std::string& serial) const;
    /** The 1-based position of the serial in the cache's order; 0 when absent. */
    uint8_t findAdapterID(const std::string& serial) const;
    /** The cached adapters in the cache's order. */
    std::vector<Adapter> adaptersList() const;
    /** Brings the cache in line with the drives present: new drives get an adapter, known ones
     *  keep theirs, those gone are dropped. */
    void updateAdapters();

protected:
    /** Guards the cache. Open to the models built on the family, and to checks of who holds it. */
    mutable std::shared_mutex m_lock;

private:
    using Cache = std::map<std::string, Adapter>;

    Cache discover();

    std::string m_selectedSerial;
    std::unique_ptr<AbstractASMLegendConstants> m_constants;
    std::unique_ptr<AbstractASMLegendXMLGenerator> m_generator;
    std::unique_ptr<AbstractASMLegendCommandExecutor> m_executor;
    Cache m_adapters;
    // Last, so it goes first: its observer may still run updateAdapters.
    std::unique_ptr<DriveHotPlugRemovalHandler> m_hotPlug;
};

} // namespace Kelvor
