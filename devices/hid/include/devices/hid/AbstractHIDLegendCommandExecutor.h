#pragma once
// Carries out the bridge commands for one HID enclosure adapter: alias, RAID change, its cancel
// and restore, low power, rescan, LED groups (one or all) and integration. Every answer is an
// EnumTypes::ErrorType code; nothing is thrown.

#include "devices/hid/AbstractHIDLegendAdapter.h"
#include "devices/hid/AbstractHIDLegendConstants.h"

#include <cstdint>
#include <memory>

namespace tinyxml2 {
class XMLNode;
}

namespace Kelvor {

class AbstractHIDLegendCommandExecutor {
public:
    using Adapter = std::shared_ptr<AbstractHIDLegendAdapter>;

    explicit AbstractHIDLegendCommandExecutor(std::unique_ptr<AbstractHIDLegendConstants>&& constants);
    virtual ~AbstractHIDLegendCommandExecutor();
    AbstractHIDLegendCommandExecutor(AbstractHIDLegendCommandExecutor&&) noexcept;
    AbstractHIDLegendCommandExecutor& operator=(AbstractHIDLegendCommandExecutor&&) noexcept;
    AbstractHIDLegendCommandExecutor(const AbstractHIDLegendCommandExecutor&) = delete;
    AbstractHIDLegendCommandExecutor& operator=(const AbstractHIDLegendCommandExecutor&) = delete;

    /** The command named by the request's first node; 6 for no, an unreadable or an unknown
     *  request. */
    uint8_t startCommand(const Adapter& adapter, const char* request) const;

    uint8_t AdapterConfig(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t CancelRAIDRequest(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t ModifyPackageVD(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t OEMCommand(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t RestoreRAID(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t Rescan(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t LEDGroupRGBConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t LEDGroupMonoConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t LedIntegrationInclude(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    /** Every RGB group at once, between a suspend and a restart of the user LEDs. */
    uint8_t LEDAllGroupsRGBConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request) const;

private:
    std::unique_ptr<AbstractHIDLegendConstants> m_constants;
};

} // namespace Kelvor
