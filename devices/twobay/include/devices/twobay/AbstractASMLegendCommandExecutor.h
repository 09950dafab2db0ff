#pragma once
// Carries out the bridge commands for one LED controller: a group's RGB configuration, a system
// LED's mono configuration, all groups at once, the Sprucify integration and rescan. Every answer
// is an EnumTypes::ErrorType code; nothing is thrown.

#include "devices/twobay/AbstractASMLegendAdapter.h"
#include "devices/twobay/AbstractASMLegendConstants.h"

#include <cstdint>
#include <memory>

namespace tinyxml2 {
class XMLNode;
}

namespace Kelvor {

class AbstractASMLegendCommandExecutor {
public:
    using Adapter = std::shared_ptr<AbstractASMLegendAdapter>;

    explicit AbstractASMLegendCommandExecutor(std::unique_ptr<AbstractASMLegendConstants>&& constants);
    virtual ~AbstractASMLegendCommandExecutor();
    AbstractASMLegendCommandExecutor(AbstractASMLegendCommandExecutor&&) noexcept;
    AbstractASMLegendCommandExecutor& operator=(AbstractASMLegendCommandExecutor&&) noexcept;
    AbstractASMLegendCommandExecutor(const AbstractASMLegendCommandExecutor&) = delete;
    AbstractASMLegendCommandExecutor& operator=(const AbstractASMLegendCommandExecutor&) = delete;

    /** The command named by the request's root element; 6 for no, an unreadable or an unknown
     *  request. */
    uint8_t startCommand(const Adapter& adapter, const char* request) const;
    /** Whether the command makes a device answer later with input reports; false for an
     *  unreadable or unknown request. */
    static bool isCommandGeneratesInputReports(const char* request);

    uint8_t LEDGroupRGBConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t LEDGroupMonoConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t LedIntegrationInclude(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    /** Every group in one go, between a suspension and a restart of the user LEDs. */
    uint8_t LEDAllGroupsRGBConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request) const;
    uint8_t Rescan(const Adapter& adapter, const tinyxml2::XMLNode* request) const;

protected:
    const AbstractASMLegendConstants& constants() const { return *m_constants; }

private:
    std::unique_ptr<AbstractASMLegendConstants> m_constants;
};

} // namespace Kelvor
