#pragma once
// The handle of one LED controller that the bridge wrapper, the command executor and the document
// writer use. It owns the device object and serialises callers on its reader-writer lock:
// queries that only read take it shared, everything that talks to the MCU or replaces the group
// list takes it exclusively. What the MCU reported at start is read without the lock; it is fixed
// once the adapter is handed out.
//
// LEDs are addressed by one index: 0 to S - 1 are the system LEDs, S to S + G - 1 the groups,
// both in the MCU's order (S system LEDs, G groups).

#include "devices/twobay/AbstractASMLegendAdapterPrivate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kelvor {

class AbstractASMLegendAdapter : public std::enable_shared_from_this<AbstractASMLegendAdapter> {
public:
    explicit AbstractASMLegendAdapter(std::unique_ptr<AbstractASMLegendAdapterPrivate> d);
    virtual ~AbstractASMLegendAdapter();
    AbstractASMLegendAdapter(AbstractASMLegendAdapter&&) noexcept;
    AbstractASMLegendAdapter& operator=(AbstractASMLegendAdapter&&) noexcept;
    AbstractASMLegendAdapter(const AbstractASMLegendAdapter&) = delete;
    AbstractASMLegendAdapter& operator=(const AbstractASMLegendAdapter&) = delete;

    std::wstring getSerialNumber() const;
    /** The drive's device path ("/dev/disk4"). */
    std::wstring getPath() const;
    /** Whether the drive still answers. */
    bool isValid() const;
    uint32_t getMCUVersion() const;
    std::string getAlias() const;
    uint8_t getMCUCapabilityMaxHDDCount() const;
    bool getMCUCapabilityLEDRequest() const;
    /** major + minor * 256 + patch * 65536. */
    uint32_t getLEDCommandVersion() const;
    std::vector<SystemLEDDesc> getSysLEDInfo() const;
    /** None for an LED the MCU did not describe. */
    std::optional<UserLEDDesc> getUserLEDDesc(uint8_t ledId) const;
    std::vector<LEDGroupInfo> getGroupInfo() const;

    /** Asked of the MCU at each call; the zero legend (or brightness) when it does not answer. */
    LEDGroupRGBConfigurationTypeLegend getLEDGroupRGBConfiguration(uint8_t groupId) const;
    LEDGroupMonoConfigurationTypeLegend getLEDGroupMonoConfiguration(uint8_t ledId) const;
    /** The group at `index` (with its brightness); false without groups or outside them. */
    bool assignConfiguration(const LEDGroupRGBConfigurationTypeLegend& legend, uint8_t index);
    /** The system LED at `index`; false without system LEDs or outside them. */
    bool assignConfiguration(const LEDGroupMonoConfigurationTypeLegend& legend, uint8_t index);
    /** Whether the legend may be set on the group at `index`: LED requests supported, the Sprucify
     *  integration not in charge, a group there, a sequence type other than 0 and 7 and at most
     *  8 colours. */
    bool testModification(const LEDGroupRGBConfigurationTypeLegend& legend, uint8_t index) const;
    /** Whether a system LED is at `index` and LED requests are supported. */
    bool testModification(const LEDGroupMonoConfigurationTypeLegend& legend, uint8_t index) const;
    /** The brightness read in the high byte, the other byte in the low one. */
    uint16_t getLEDGroupBrightness(uint8_t groupId) const;

    void setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e);
    void syncLedDirect(const LEDGroupRGBConfigurationArgs& args, const SyncDevicesArgs& devices);
    bool userLEDSuspend();
    bool userLEDRestart();
    bool getSupportSprucifyLEDIntegration() const;
    bool getSprucifyLEDIntegrationIncluded() const;
    bool setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity);
    bool removeGroup(uint8_t groupId);
    uint8_t createGroup(const std::vector<uint8_t>& ledIds);
    /** Reads the groups from the MCU again and keeps that list. */
    void refreshGroupInfo();

protected:
    AbstractASMLegendAdapterPrivate& device() const { return *d_ptr; }

private:
    std::unique_ptr<AbstractASMLegendAdapterPrivate> d_ptr;
};

} // namespace Kelvor
