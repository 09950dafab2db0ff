#pragma once
// Answers the bridge conditions for one two-bay adapter: whether the array can change to a RAID
// level (with its sizes and disks), and whether the device is in low power.

#include "devices/twobay/Abstract2BayAdapter.h"
#include "devices/twobay/Abstract2BayConstants.h"

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

namespace Kelvor {

class Abstract2BayConditionExecutor {
public:
    using Adapter = std::shared_ptr<Abstract2BayAdapter>;

    explicit Abstract2BayConditionExecutor(std::unique_ptr<Abstract2BayConstants>&& constants);
    virtual ~Abstract2BayConditionExecutor();
    Abstract2BayConditionExecutor(Abstract2BayConditionExecutor&&) noexcept;
    Abstract2BayConditionExecutor& operator=(Abstract2BayConditionExecutor&&) noexcept;
    Abstract2BayConditionExecutor(const Abstract2BayConditionExecutor&) = delete;
    Abstract2BayConditionExecutor& operator=(const Abstract2BayConditionExecutor&) = delete;

    /** Stores the answer through `out` (a new[] array the caller owns); leaves `out` untouched for
     *  a request that does not parse or names no known condition. */
    void getCondition(const Adapter& adapter, const char* request, char** out) const;

    std::string GetModifyTarget(const Adapter& adapter, const tinyxml2::XMLElement* request) const;
    std::string GetOEMStatus(const Adapter& adapter, const tinyxml2::XMLElement* request) const;

private:
    std::unique_ptr<Abstract2BayConstants> m_constants;
};

} // namespace Kelvor
