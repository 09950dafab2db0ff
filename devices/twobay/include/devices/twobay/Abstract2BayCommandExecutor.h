#pragma once
// Carries out the bridge commands for one two-bay adapter: alias, RAID change, its cancel and
// restore, suspend, LED groups and integration, rescan. Every answer is an EnumTypes::ErrorType
// code; nothing is thrown or logged.

#include "devices/twobay/Abstract2BayAdapter.h"
#include "devices/twobay/Abstract2BayConstants.h"

#include <cstdint>
#include <memory>

namespace tinyxml2 {
class XMLNode;
}

namespace Kelvor {

class Abstract2BayCommandExecutor {
public:
    using Adapter = std::shared_ptr<Abstract2BayAdapter>;

    explicit Abstract2BayCommandExecutor(std::unique_ptr<Abstract2BayConstants>&& constants);
    virtual ~Abstract2BayCommandExecutor();
    Abstract2BayCommandExecutor(Abstract2BayCommandExecutor&&) noexcept;
    Abstract2BayCommandExecutor& operator=(Abstract2BayCommandExecutor&&) noexcept;
    Abstract2BayCommandExecutor(const Abstract2BayCommandExecutor&) = delete;
    Abstract2BayCommandExecutor& operator=(const Abstract2BayCommandExecutor&) = delete;

    /** The command named by the request's root element; 6 for no, an unreadable or an unknown
     *  request. `withoutDelay` skips the pause after an LED configuration (and its test, for an
     *  RGB group). */
    uint8_t startCommand(const Adapter& adapter, const char* request, bool withoutDelay) const;
    /** Whether the device answers the command later with input reports (RAID and power
     *  commands); false for an unreadable or unknown request. */
    static bool isCommandGeneratesInputReports(const char* request);

    uint8_t AdapterConfig(const Adapter& adapter, const tinyxml2::XMLNode* request, bool withoutDelay) const;
    uint8_t CancelRAIDRequest(const Adapter& adapter, const tinyxml2::XMLNode* request, bool withoutDelay) const;
    uint8_t ModifyPackageVD(const Adapter& adapter, const tinyxml2::XMLNode* request, bool withoutDelay) const;
    uint8_t OEMCommand(const Adapter& adapter, const tinyxml2::XMLNode* request, bool withoutDelay) const;
    uint8_t Rescan(const Adapter& adapter, const tinyxml2::XMLNode* request, bool withoutDelay) const;
    uint8_t RestoreRAID(const Adapter& adapter, const tinyxml2::XMLNode* request, bool withoutDelay) const;
    uint8_t LEDGroupMonoConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request,
                                      bool withoutDelay) const;
    uint8_t LEDGroupRGBConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request, bool withoutDelay) const;
    uint8_t LedIntegrationInclude(const Adapter& adapter, const tinyxml2::XMLNode* request, bool withoutDelay) const;

private:
    std::unique_ptr<Abstract2BayConstants> m_constants;
};

} // namespace Kelvor
