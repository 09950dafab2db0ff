/*
 * Reads what a controller reports about itself once, at construction, and answers later checks
 * from the stored values. The two testModification overloads use the capability bytes, system LEDs
 * and groups to decide whether a configuration fits an index, without sending a request. System
 * LEDs and groups share one index range, system LEDs first. The other methods are plain defaults:
 * fixed timeouts, lighting calls that do nothing and an integration that answers no.
 */
#include "devices/twobay/AbstractASMLegendAdapterPrivate.h"

#include "devices/core/Logging.h"

namespace Kelvor {

namespace {

constexpr uint8_t kLEDRequestBit = 0x04;
constexpr uint8_t kNoSequence = 0;
constexpr uint8_t kRefusedSequence = 7;
constexpr uint8_t kMaxColours = 8;

} // namespace

AbstractASMLegendAdapterPrivate::AbstractASMLegendAdapterPrivate(const std::shared_ptr<AbstractDriveEntryPoint>& drive)
    : SCSIEntryPoint(drive)
{
    // The family's own requests, whatever a model replaces later.
    m_apiVersion = AbstractASMLegendAdapterPrivate::claimAPIVersion();
    m_deviceInfo = AbstractASMLegendAdapterPrivate::claimDeviceInfo();
    m_firmwareVersion = AbstractASMLegendAdapterPrivate::claimFWVersion();
    m_functionCapability = AbstractASMLegendAdapterPrivate::claimFunctionCapability();
    m_ledCommandVersion = AbstractASMLegendAdapterPrivate::claimLEDCommandVersion();
    m_systemLEDs = AbstractASMLegendAdapterPrivate::claimSysLEDInfo();
    m_userLEDs = AbstractASMLegendAdapterPrivate::claimUserLEDInfo();
    m_groups = AbstractASMLegendAdapterPrivate::claimGroupsInfo();
    Logging::info() << "[DUV Urovad] API version: " << unsigned(m_apiVersion.major) << "."
                    << unsigned(m_apiVersion.minor) << "." << unsigned(m_apiVersion.patch);
    Logging::info() << "[DUV Urovad] number of LED RGB groups: " << m_groups.size();
}

AbstractASMLegendAdapterPrivate::~AbstractASMLegendAdapterPrivate() = default;

std::chrono::milliseconds AbstractASMLegendAdapterPrivate::maxSetRequestTimeout() const
{
    return std::chrono::milliseconds(500);
}

std::chrono::milliseconds AbstractASMLegendAdapterPrivate::maxGetRequestTimeout() const
{
    return std::chrono::milliseconds(500);
}

std::chrono::milliseconds AbstractASMLegendAdapterPrivate::maxSwitchStateRequestTimeout() const
{
    return std::chrono::milliseconds(200);
}

std::chrono::milliseconds AbstractASMLegendAdapterPrivate::maxSessionLockTimeout() const
{
    return std::chrono::milliseconds(1000);
}

void AbstractASMLegendAdapterPrivate::setLedDirect(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}

void AbstractASMLegendAdapterPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&) {}

bool AbstractASMLegendAdapterPrivate::getSupportSprucifyLEDIntegration() const
{
    return false;
}

bool AbstractASMLegendAdapterPrivate::getSprucifyLEDIntegrationIncluded() const
{
    return false;
}

bool AbstractASMLegendAdapterPrivate::setSprucifyLEDIntegrationIncluded(bool, uint8_t)
{
    return false;
}

bool AbstractASMLegendAdapterPrivate::supportsLEDRequests() const
{
    // A capability answer of the wrong length is stored as zeros, so this bit then reads clear and
    // both testModification overloads refuse every index.
    return (m_functionCapability[7] & kLEDRequestBit) != 0;
}

bool AbstractASMLegendAdapterPrivate::testModification(const LEDGroupRGBConfigurationTypeLegend& legend,
                                                       uint8_t index) const
{
    if (getSupportSprucifyLEDIntegration() && getSprucifyLEDIntegrationIncluded())
        return false;
    // Groups are numbered after the system LEDs. With 2 system LEDs and 3 groups, indexes 2, 3 and
    // 4 pass; 0 and 1 belong to the mono overload and 5 is past the end.
    const size_t systemCount = m_systemLEDs.size();
    if (!supportsLEDRequests() || m_groups.empty() || index < systemCount || index >= systemCount + m_groups.size())
        return false;
    // Types 0 and 7 are refused here because assignConfiguration sends nothing for them and
    // returns false.
    return legend.sequenceType != kNoSequence && legend.sequenceType != kRefusedSequence &&
           legend.colorQuantity <= kMaxColours;
}

bool AbstractASMLegendAdapterPrivate::testModification(const LEDGroupMonoConfigurationTypeLegend&, uint8_t index) const
{
    // Takes the front of the shared index range: with 2 system LEDs, 0 and 1 pass, and an empty
    // list refuses everything.
    return supportsLEDRequests() && index < m_systemLEDs.size();
}

} // namespace Kelvor
