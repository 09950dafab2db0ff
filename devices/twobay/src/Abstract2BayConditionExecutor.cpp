/*
 * Answers condition queries about a two-bay adapter by passing each one to EnclosureConditions,
 * bound here to TwoBayReadings, with the constants as the only input that does not come from the
 * caller.
 */
#include "devices/twobay/Abstract2BayConditionExecutor.h"

#include "devices/twobay/EnclosureConditions.h"
#include "devices/twobay/TwoBayReadings.h"

namespace Kelvor {

namespace {

using Conditions = EnclosureConditions<TwoBayReadings>;

} // namespace

// Takes over the constants, which must not be null because each query dereferences them.
Abstract2BayConditionExecutor::Abstract2BayConditionExecutor(std::unique_ptr<Abstract2BayConstants>&& constants)
    : m_constants(std::move(constants))
{
}

Abstract2BayConditionExecutor::~Abstract2BayConditionExecutor() = default;
Abstract2BayConditionExecutor::Abstract2BayConditionExecutor(Abstract2BayConditionExecutor&&) noexcept = default;
Abstract2BayConditionExecutor&
Abstract2BayConditionExecutor::operator=(Abstract2BayConditionExecutor&&) noexcept = default;

void Abstract2BayConditionExecutor::getCondition(const Adapter& adapter, const char* request, char** out) const
{
    // The helper is built for this one call and dropped afterwards, so nothing carries over from
    // one query to the next.
    Conditions(*m_constants).answer(adapter, request, out);
}

std::string Abstract2BayConditionExecutor::GetModifyTarget(const Adapter& adapter,
                                                           const tinyxml2::XMLElement* request) const
{
    return Conditions(*m_constants).modifyTarget(adapter, request);
}

std::string Abstract2BayConditionExecutor::GetOEMStatus(const Adapter& adapter,
                                                        const tinyxml2::XMLElement* request) const
{
    return Conditions(*m_constants).oemStatus(adapter, request);
}

} // namespace Kelvor
