#pragma once
// Rowan's device object: the default alias, the Sprucify LED integration (when included, the
// integration drives the groups and RGB commands are refused) and the direct LED operations,
// which address the MCU's group ids 0 to 5.

#include "devices/twobay/AbstractASMLegendAdapterPrivate.h"

#include <atomic>

namespace Kelvor {
namespace Rowan {

class AdapterPrivate : public AbstractASMLegendAdapterPrivate {
public:
    explicit AdapterPrivate(const std::shared_ptr<AbstractDriveEntryPoint>& drive);

    std::string alias() const override;
    /** While the integration is included: groups 4, 3, 2 and 1 take the colours of b, c, d and e
     *  (red in bits 0-7, green 8-15, blue 16-23) as steady light; `a` is not used. */
    void setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e) override;
    /** Unless the integration is included: all six groups take the configuration when `devices`
     *  names this model (3) or all devices (12). */
    void syncLedDirect(const LEDGroupRGBConfigurationArgs& args, const SyncDevicesArgs& devices) override;
    bool getSupportSprucifyLEDIntegration() const override;
    bool getSprucifyLEDIntegrationIncluded() const override;
    /** Switches the integration and darkens the groups at `intensity`; always true. */
    bool setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity) override;

private:
    std::atomic<bool> m_sprucifyIncluded{false};
};

} // namespace Rowan
} // namespace Kelvor
