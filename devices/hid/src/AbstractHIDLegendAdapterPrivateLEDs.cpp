// The LED inventory that construction reads, through one request table per LED API generation.
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"

namespace Kelvor {

namespace {

/** The table's entry for the record's generation, when the record is valid and has one. */
template <typename Table>
const typename Table::mapped_type* dispatchFor(const Table& table,
                                               const AbstractHIDLegendAdapterPrivate::LEDCommandVersion& version)
{
    if (!version.valid)
        return nullptr;
    const auto entry = table.find(static_cast<LEDApiVersion>(version.major));
    return entry == table.end() ? nullptr : &entry->second;
}

} // namespace

std::map<LEDApiVersion, AbstractHIDLegendAdapterPrivate::SysLEDRequest>
AbstractHIDLegendAdapterPrivate::initSysLEDRequestStructs()
{
    return {{LEDApiVersion::V2, [this] { return sysLedRequestCbk(); }},
            {LEDApiVersion::V1xx, [this] { return sysLedv1xxRequestCbk(); }}};
}

std::map<LEDApiVersion, AbstractHIDLegendAdapterPrivate::UserLEDRequest>
AbstractHIDLegendAdapterPrivate::initUserLEDRequestStructs()
{
    return {{LEDApiVersion::V2, [this] { return userLedRequestCbk(); }},
            {LEDApiVersion::V1xx, [this] { return userLedv1xxRequestCbk(); }}};
}

std::map<LEDApiVersion, AbstractHIDLegendAdapterPrivate::MonoConfigurationRequest>
AbstractHIDLegendAdapterPrivate::initLEDGroupMonoConfigurationMap()
{
    return {{LEDApiVersion::V2, [this](uint8_t led) { return ledGroupMonoConfigurationRequestCbk(led); }},
            {LEDApiVersion::V1xx, [this](uint8_t led) { return ledV1xxGroupMonoConfigurationRequestCbk(led); }}};
}

std::map<LEDApiVersion, AbstractHIDLegendAdapterPrivate::RGBConfigurationRequest>
AbstractHIDLegendAdapterPrivate::initLEDGroupRGBConfigurationMap()
{
    return {{LEDApiVersion::V2, [this](uint8_t group) { return ledGroupRGBConfigurationRequestCbk(group); }},
            {LEDApiVersion::V1xx, [this](uint8_t group) { return ledV1xxGroupRGBConfigurationRequestCbk(group); }}};
}

std::vector<SystemLEDDesc> AbstractHIDLegendAdapterPrivate::claimSysLEDInfo() const
{
    const auto* request = dispatchFor(sysLedDispatch, ledCommandVersion);
    return request ? (*request)() : std::vector<SystemLEDDesc>{};
}

UserLEDInfo AbstractHIDLegendAdapterPrivate::claimUserLEDInfo() const
{
    const auto* request = dispatchFor(userLedDispatch, ledCommandVersion);
    return request ? (*request)() : UserLEDInfo{LEDApiVersion::None, {}, {}};
}

std::vector<LEDGroup> AbstractHIDLegendAdapterPrivate::claimGroupsInfo() const
{
    return {};
}

std::vector<SystemLEDDesc> AbstractHIDLegendAdapterPrivate::sysLedRequestCbk() const
{
    return {};
}

std::vector<SystemLEDDesc> AbstractHIDLegendAdapterPrivate::sysLedv1xxRequestCbk() const
{
    return {};
}

UserLEDInfo AbstractHIDLegendAdapterPrivate::userLedRequestCbk() const
{
    return {LEDApiVersion::None, {}, {}};
}

UserLEDInfo AbstractHIDLegendAdapterPrivate::userLedv1xxRequestCbk() const
{
    return {LEDApiVersion::None, {}, {}};
}

LEDGroupMonoConfiguration AbstractHIDLegendAdapterPrivate::ledGroupMonoConfigurationRequestCbk(uint8_t) const
{
    return {};
}

LEDGroupMonoConfiguration AbstractHIDLegendAdapterPrivate::ledV1xxGroupMonoConfigurationRequestCbk(uint8_t) const
{
    return {};
}

LEDGroupRGBConfiguration AbstractHIDLegendAdapterPrivate::ledGroupRGBConfigurationRequestCbk(uint8_t) const
{
    return {};
}

LEDGroupRGBConfiguration AbstractHIDLegendAdapterPrivate::ledV1xxGroupRGBConfigurationRequestCbk(uint8_t) const
{
    return {};
}

} // namespace Kelvor
