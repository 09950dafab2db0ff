/*
 * Turns an XML request into operations on one adapter and reports the outcome as an error code
 * narrowed to a byte. startCommand parses the text and picks a handler by the name of the root
 * element. Handlers parse their arguments before they look at the adapter, so a malformed request
 * is reported ahead of an unusable adapter. The LED handlers build a legend, ask testModification
 * and only then call assignConfiguration. The all-groups command also brackets its writes with
 * userLEDSuspend and userLEDRestart.
 */
#include "devices/twobay/AbstractASMLegendCommandExecutor.h"

#include "RGBLegend.h"

#include "devices/core/AnswerBuffer.h"
#include "devices/core/Logging.h"
#include "devices/core/parsers/LEDAllGroupsRGBConfigurationCommandParser.h"
#include "devices/core/parsers/LEDGroupMonoConfigurationCommandParser.h"
#include "devices/core/parsers/LEDGroupRGBConfigurationCommandParser.h"
#include "devices/core/parsers/LEDIntegrationCommandParser.h"
#include "devices/core/parsers/RescanCommandParser.h"
#include "devices/twobay/Abstract2BayCommandExecutor.h"

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>

#include <algorithm>
#include <map>
#include <string>

namespace Kelvor {

namespace {

using Adapter = AbstractASMLegendCommandExecutor::Adapter;
using Error = EnumTypes::ErrorType;
using Legend = LEDGroupRGBConfigurationTypeLegend;

constexpr uint8_t kRainbow = 5;

uint8_t answer(Error error)
{
    return static_cast<uint8_t>(error);
}

bool valid(const Adapter& adapter)
{
    return adapter && adapter->isValid();
}

// Commands and documents number LEDs from 1; the adapter's index counts from 0 (ID 0 wraps to
// 255, outside every device).
uint8_t indexOf(uint8_t id)
{
    return static_cast<uint8_t>(id - 1);
}

// The returned element belongs to the document, so the caller has to keep the document alive while
// using it; startCommand holds it until the handler has returned.
const tinyxml2::XMLElement* requestRoot(tinyxml2::XMLDocument& document, const char* request)
{
    return AnswerBuffer::parse(document, request) ? document.RootElement() : nullptr;
}

} // namespace

AbstractASMLegendCommandExecutor::AbstractASMLegendCommandExecutor(
    std::unique_ptr<AbstractASMLegendConstants>&& constants)
    : m_constants(std::move(constants))
{
}

AbstractASMLegendCommandExecutor::~AbstractASMLegendCommandExecutor() = default;
AbstractASMLegendCommandExecutor::AbstractASMLegendCommandExecutor(AbstractASMLegendCommandExecutor&&) noexcept =
    default;
AbstractASMLegendCommandExecutor&
AbstractASMLegendCommandExecutor::operator=(AbstractASMLegendCommandExecutor&&) noexcept = default;

// Shared by the single-group and all-groups commands, so both send the same legend for the same
// arguments.
Legend legendOf(const LEDGroupRGBConfigurationArgs& args)
{
    Legend legend;
    legend.sequenceType = args.sequenceType;
    legend.flags = static_cast<uint8_t>(args.sequenceType == kRainbow ? 2 : 3);
    legend.globalBrightness = args.globalBrightness;
    // Copied as asked, while the loop below stops at the size of the legend. A request for 9
    // colours fills 8 entries but keeps the quantity 9, which lets testModification refuse it.
    legend.colorQuantity = args.colorQuantity;
    legend.highDelayValue = args.highDelayValue;
    legend.lowDelayValue = args.lowDelayValue;
    legend.rampUpValue = args.rampUpValue;
    legend.rampDownValue = args.rampDownValue;
    const size_t colours = std::min<size_t>(args.colorQuantity, legend.colors.size());
    for (size_t k = 0; k < colours; ++k) {
        const auto& entry = args.colorTable[k];
        // White comes from its own table and goes before the intensity, the fourth byte of the
        // entry. An entry of 255, 128, 0, 200 with white 10 becomes red 255, green 128, blue 0,
        // white 10, intensity 200.
        legend.colors[k] = {entry[0], entry[1], entry[2], args.whiteTable[k], entry[3]};
    }
    return legend;
}

uint8_t AbstractASMLegendCommandExecutor::startCommand(const Adapter& adapter, const char* request) const
{
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = requestRoot(document, request);
    if (!root)
        return answer(Error::Error_InvalidRequest);
    using Handler = uint8_t (AbstractASMLegendCommandExecutor::*)(const Adapter&, const tinyxml2::XMLNode*) const;
    // Built once, on the first command. A new command needs a handler of this signature and an
    // entry whose key equals the root element's name exactly, case included.
    static const std::map<std::string, Handler> handlers = {
        {"LEDGroupRGBConfiguration", &AbstractASMLegendCommandExecutor::LEDGroupRGBConfiguration},
        {"LEDGroupMonoConfiguration", &AbstractASMLegendCommandExecutor::LEDGroupMonoConfiguration},
        {"Rescan", &AbstractASMLegendCommandExecutor::Rescan},
        {"LEDIntegration", &AbstractASMLegendCommandExecutor::LedIntegrationInclude},
        {"LEDAllGroupsRGBConfiguration", &AbstractASMLegendCommandExecutor::LEDAllGroupsRGBConfiguration},
    };
    const auto handler = handlers.find(root->Name());
    // An unknown command gets the same code as text that does not parse.
    if (handler == handlers.end())
        return answer(Error::Error_InvalidRequest);
    return (this->*handler->second)(adapter, root);
}

bool AbstractASMLegendCommandExecutor::isCommandGeneratesInputReports(const char* request)
{
    // The two families share the table: every LED command answers no, as unknown ones do.
    return Abstract2BayCommandExecutor::isCommandGeneratesInputReports(request);
}

uint8_t AbstractASMLegendCommandExecutor::LEDGroupRGBConfiguration(const Adapter& adapter,
                                                                   const tinyxml2::XMLNode* request) const
{
    LEDGroupRGBConfigurationArgs args;
    if (!LEDGroupRGBConfigurationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!valid(adapter))
        return answer(Error::Error_InvalidAdapterId);
    const Legend legend = legendOf(args);
    // The ID runs over system LEDs and groups together. On a device with 2 system LEDs, ID 3
    // becomes index 2, the first group, while IDs 1 and 2 are refused below.
    const uint8_t index = indexOf(args.id);
    // One code covers three causes: a device without LED requests, an index outside the groups and
    // a legend that is not allowed. Error_InvalidRequest below means that the write itself
    // returned false.
    if (!adapter->testModification(legend, index))
        return answer(Error::Error_DataOutOfRange);
    return answer(adapter->assignConfiguration(legend, index) ? Error::Error_NoError : Error::Error_InvalidRequest);
}

uint8_t AbstractASMLegendCommandExecutor::LEDGroupMonoConfiguration(const Adapter& adapter,
                                                                    const tinyxml2::XMLNode* request) const
{
    LEDGroupMonoConfigurationArgs args;
    if (!LEDGroupMonoConfigurationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!valid(adapter))
        return answer(Error::Error_InvalidAdapterId);
    const LEDGroupMonoConfigurationTypeLegend legend{args.intensity, args.blink};
    // Here IDs from 1 up to the number of system LEDs pass; a group's ID is out of range for this
    // command.
    const uint8_t index = indexOf(args.id);
    if (!adapter->testModification(legend, index))
        return answer(Error::Error_DataOutOfRange);
    return answer(adapter->assignConfiguration(legend, index) ? Error::Error_NoError : Error::Error_InvalidRequest);
}

uint8_t AbstractASMLegendCommandExecutor::LedIntegrationInclude(const Adapter& adapter,
                                                                const tinyxml2::XMLNode* request) const
{
    LEDIntegrationArgs args;
    if (!LEDIntegrationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!valid(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // An adapter that keeps the default setter answers false, so the command ends in
    // Error_InvalidRequest.
    return answer(adapter->setSprucifyLEDIntegrationIncluded(args.included, args.intensity)
                      ? Error::Error_NoError
                      : Error::Error_InvalidRequest);
}

uint8_t AbstractASMLegendCommandExecutor::LEDAllGroupsRGBConfiguration(const Adapter& adapter,
                                                                       const tinyxml2::XMLNode* request) const
{
    LEDAllGroupsRGBConfigurationArgs args;
    if (!LEDAllGroupsRGBConfigurationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!valid(adapter))
        return answer(Error::Error_InvalidAdapterId);
    const size_t groupCount = adapter->getGroupInfo().size();
    // Compares only the number of entries, not their IDs. It runs before the suspend, so a refusal
    // here leaves the LEDs as they were.
    if (args.groups.size() != groupCount) {
        Logging::error() << "LEDAllGroupsRGBConfiguration: number of xml groups " << args.groups.size()
                         << ", is not equal to the number of device groups: " << groupCount;
        return answer(Error::Error_InvalidRequestParameter);
    }
    // From here on each exit has to go through userLEDRestart, or the user LEDs stay suspended.
    if (!adapter->userLEDSuspend()) {
        Logging::error() << "LEDAllGroupsRGBConfiguration: userLEDSuspend failure";
        return answer(Error::Error_Failed);
    }
    // By index, the first entry for an index winning.
    std::map<uint8_t, Legend> legends;
    for (const LEDGroupRGBConfigurationArgs& group : args.groups) {
        const Legend legend = legendOf(group);
        const uint8_t index = indexOf(group.id);
        // A refused entry is logged and dropped without failing the command. With 2 system LEDs
        // and 3 groups, IDs 3, 4 and 9 give indexes 2, 3 and 8: the first two are written, the
        // last is skipped, and the answer can still be Error_NoError.
        if (!adapter->testModification(legend, index)) {
            Logging::error() << "LEDAllGroupsRGBConfiguration: setting of RGB group is not supported or idx is out "
                                "of range, idx: "
                             << unsigned(group.id);
            continue;
        }
        legends.emplace(index, legend);
    }
    // The map sorts by index, so groups are written in ascending order whatever the order in the
    // document.
    for (const auto& [index, legend] : legends) {
        Logging::info() << "LEDAllGroupsRGBConfiguration: assignConfiguration idx: " << unsigned(index) << " RED[0] "
                        << unsigned(legend.colors[0].red) << " GREEN[0] " << unsigned(legend.colors[0].green)
                        << " BLUE[0] " << unsigned(legend.colors[0].blue);
        if (!adapter->assignConfiguration(legend, index)) {
            Logging::error() << "LEDAllGroupsRGBConfiguration: failed to set RGB group";
            // The restart is tried after a failed write too, so the LEDs are not left suspended.
            // Its result is ignored because the command fails anyway; groups written earlier keep
            // their new configuration and later ones are not sent.
            adapter->userLEDRestart();
            return answer(Error::Error_Failed);
        }
    }
    // A failed restart fails the command although all writes before it succeeded.
    if (!adapter->userLEDRestart()) {
        Logging::error() << "LEDAllGroupsRGBConfiguration: userLEDRestart failure";
        return answer(Error::Error_Failed);
    }
    return answer(Error::Error_NoError);
}

uint8_t AbstractASMLegendCommandExecutor::Rescan(const Adapter&, const tinyxml2::XMLNode* request) const
{
    RescanArgs args;
    // The arguments are not used, but a malformed request is still refused.
    if (!RescanCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    // The wrapper's cache follows hot plug: nothing to rescan.
    return answer(Error::Error_NoError);
}

} // namespace Kelvor
