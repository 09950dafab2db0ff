#pragma once
// Answers the bridge conditions for one HID enclosure adapter: the two-bay family's conditions
// (see EnclosureConditions) over an HID adapter.

#include "devices/hid/AbstractHIDLegendAdapter.h"
#include "devices/hid/AbstractHIDLegendConstants.h"

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace Kelvor {

class AbstractHIDLegendConditionExecutor {
public:
    using Adapter = std::shared_ptr<AbstractHIDLegendAdapter>;

    explicit AbstractHIDLegendConditionExecutor(std::unique_ptr<AbstractHIDLegendConstants>&& constants);
    virtual ~AbstractHIDLegendConditionExecutor();
    AbstractHIDLegendConditionExecutor(AbstractHIDLegendConditionExecutor&&) noexcept;
    AbstractHIDLegendConditionExecutor& operator=(AbstractHIDLegendConditionExecutor&&) noexcept;
    AbstractHIDLegendConditionExecutor(const AbstractHIDLegendConditionExecutor&) = delete;
    AbstractHIDLegendConditionExecutor& operator=(const AbstractHIDLegendConditionExecutor&) = delete;

    /** Stores the answer through `out` (a new[] array the caller owns); leaves `out` untouched for
     *  a request that does not parse or names no known condition. */
    void getCondition(const Adapter& adapter, const char* request, char** out) const;

    std::string GetModifyTarget(const Adapter& adapter, const tinyxml2::XMLElement* request) const;
    std::string GetOEMStatus(const Adapter& adapter, const tinyxml2::XMLElement* request) const;

private:
    std::unique_ptr<AbstractHIDLegendConstants> m_constants;
};

} // namespace Kelvor
