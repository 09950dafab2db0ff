/*
 * Answers condition queries about an HID adapter by lending this model's constants to the
 * condition code shared with the two-bay family. Each method wraps the constants in a view, builds
 * a Conditions object over it and forwards the call.
 */
#include "devices/hid/AbstractHIDLegendConditionExecutor.h"

#include "HIDLegendConstantsView.h"
#include "devices/hid/HIDLegendReadings.h"
#include "devices/twobay/EnclosureConditions.h"

namespace Kelvor {

namespace {

using Conditions = EnclosureConditions<HIDLegendReadings>;

} // namespace

// Takes ownership of the constants, which must not be null because every query dereferences them.
AbstractHIDLegendConditionExecutor::AbstractHIDLegendConditionExecutor(
    std::unique_ptr<AbstractHIDLegendConstants>&& constants)
    : m_constants(std::move(constants))
{
}

AbstractHIDLegendConditionExecutor::~AbstractHIDLegendConditionExecutor() = default;
AbstractHIDLegendConditionExecutor::AbstractHIDLegendConditionExecutor(AbstractHIDLegendConditionExecutor&&) noexcept =
    default;
AbstractHIDLegendConditionExecutor&
AbstractHIDLegendConditionExecutor::operator=(AbstractHIDLegendConditionExecutor&&) noexcept = default;

void AbstractHIDLegendConditionExecutor::getCondition(const Adapter& adapter, const char* request, char** out) const
{
    // The view only refers to the constants and lives for this call, so it has to be declared
    // before the Conditions object that uses it.
    const HIDLegendConstantsView constants(*m_constants);
    Conditions(constants).answer(adapter, request, out);
}

std::string AbstractHIDLegendConditionExecutor::GetModifyTarget(const Adapter& adapter,
                                                                const tinyxml2::XMLElement* request) const
{
    // The result is returned as a string of its own, so it outlasts the local view.
    const HIDLegendConstantsView constants(*m_constants);
    return Conditions(constants).modifyTarget(adapter, request);
}

std::string AbstractHIDLegendConditionExecutor::GetOEMStatus(const Adapter& adapter,
                                                             const tinyxml2::XMLElement* request) const
{
    const HIDLegendConstantsView constants(*m_constants);
    return Conditions(constants).oemStatus(adapter, request);
}

} // namespace Kelvor
