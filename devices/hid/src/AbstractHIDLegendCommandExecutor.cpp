/*
 * Carries out XML commands on an HID adapter and answers each with a one-byte error code.
 * startCommand parses the text and picks a handler by the name of the document's first node. Apart
 * from Rescan, which ignores the adapter, a handler parses its arguments, checks the adapter and
 * then acts, so a malformed request is reported as such even when the adapter is unusable. LED
 * handlers first build a legend from the arguments and have the adapter test it before assigning
 * it. The handlers are const: what they change is the adapter.
 */
#include "devices/hid/AbstractHIDLegendCommandExecutor.h"

#include "devices/core/Logging.h"
#include "devices/core/parsers/AdapterConfigCommandParser.h"
#include "devices/core/parsers/CancelRAIDRequestParser.h"
#include "devices/core/parsers/LEDAllGroupsRGBConfigurationCommandParser.h"
#include "devices/core/parsers/LEDGroupMonoConfigurationCommandParser.h"
#include "devices/core/parsers/LEDGroupRGBConfigurationCommandParser.h"
#include "devices/core/parsers/LEDIntegrationCommandParser.h"
#include "devices/core/parsers/ModifyPackageVDCommandParser.h"
#include "devices/core/parsers/OEMCommandCommandParser.h"
#include "devices/core/parsers/RescanCommandParser.h"
#include "devices/core/parsers/RestoreRAIDCommandParser.h"
#include "devices/twobay/EnclosureConditions.h"

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>

#include <algorithm>
#include <map>
#include <string>

namespace Kelvor {

namespace {

using Adapter = AbstractHIDLegendCommandExecutor::Adapter;
using Error = EnumTypes::ErrorType;

// The numeric value of the enumerator is the answer itself, so only values that fit in one byte
// survive the cast.
uint8_t answer(Error error)
{
    return static_cast<uint8_t>(error);
}

/** The common gate: open, configured, and its host awake. */
bool usable(const Adapter& adapter)
{
    // The null test has to stay first: the && chain stops there, and the other checks go through
    // the pointer.
    return adapter && adapter->isHIDOpen() && adapter->isMinConfigurationValid() && !adapter->isHostSleepModeEnabled();
}

// Copies the parsed values without judging them. Range checks are left to testModification, which
// callers must run on the result before they assign it.
LEDGroupRGBConfigurationTypeLegend rgbLegend(const LEDGroupRGBConfigurationArgs& args)
{
    LEDGroupRGBConfigurationTypeLegend legend;
    legend.sequenceType = args.sequenceType;
    // The flags depend on the sequence type alone: 2 for the rainbow, 3 for every other sequence.
    legend.flags = args.sequenceType == LEDSequence_Rainbow ? 2 : 3;
    legend.globalBrightness = args.globalBrightness;
    // Stays as requested even when the copy below is cut short: a request for 10 colours fills 8
    // entries but still says 10, which is what lets the test notice it.
    legend.colorQuantity = args.colorQuantity;
    legend.highDelayValue = args.highDelayValue;
    legend.lowDelayValue = args.lowDelayValue;
    legend.rampUpValue = args.rampUpValue;
    legend.rampDownValue = args.rampDownValue;
    // More than eight colours copy eight; the modification test then refuses the legend.
    const size_t colours = std::min<size_t>(args.colorQuantity, legend.colors.size());
    // Entries from the requested count upwards are not written here.
    for (size_t i = 0; i < colours; ++i) {
        auto& colour = legend.colors[i];
        colour.red = args.colorTable[i][0];
        colour.green = args.colorTable[i][1];
        colour.blue = args.colorTable[i][2];
        colour.intensity = args.colorTable[i][3];
        // White comes from a table of its own, which runs parallel to the colour table by index.
        colour.white = args.whiteTable[i];
    }
    return legend;
}

/** The combined LED index of a 1-based group or LED number. */
uint8_t indexOf(uint8_t number)
{
    // Number 1 gives index 0. Number 0 wraps to 255 through the cast, so callers pass the index to
    // testModification before using it.
    return static_cast<uint8_t>(number - 1);
}

} // namespace

// Takes ownership of the constants. They must not be null, since ModifyPackageVD reads them
// without a check.
AbstractHIDLegendCommandExecutor::AbstractHIDLegendCommandExecutor(
    std::unique_ptr<AbstractHIDLegendConstants>&& constants)
    : m_constants(std::move(constants))
{
}

AbstractHIDLegendCommandExecutor::~AbstractHIDLegendCommandExecutor() = default;
// Moving hands the constants over, so the source must not run ModifyPackageVD afterwards.
AbstractHIDLegendCommandExecutor::AbstractHIDLegendCommandExecutor(AbstractHIDLegendCommandExecutor&&) noexcept =
    default;
AbstractHIDLegendCommandExecutor&
AbstractHIDLegendCommandExecutor::operator=(AbstractHIDLegendCommandExecutor&&) noexcept = default;

// Null text, text that does not parse, an empty document and an unknown command name all end in
// Error_InvalidRequest. Past that point the answer is the handler's own.
uint8_t AbstractHIDLegendCommandExecutor::startCommand(const Adapter& adapter, const char* request) const
{
    if (!request)
        return answer(Error::Error_InvalidRequest);
    // Entities are decoded and whitespace inside text is preserved, so values reach the command
    // parsers with their inner spaces.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(request) != tinyxml2::XML_SUCCESS)
        return answer(Error::Error_InvalidRequest);
    // This is the first node of any kind, not the first element. A request that opens with an XML
    // declaration or a comment is therefore looked up under that node's text and refused.
    const tinyxml2::XMLNode* root = document.FirstChild();
    if (!root || !root->Value())
        return answer(Error::Error_InvalidRequest);
    using Handler = uint8_t (AbstractHIDLegendCommandExecutor::*)(const Adapter&, const tinyxml2::XMLNode*) const;
    // Built once, on the first call that gets this far, and shared by all executors. A new command
    // needs an entry here and a handler with this signature; the key is the element name, which
    // may differ from the method name, as LEDIntegration shows.
    static const std::map<std::string, Handler> handlers = {
        {"AdapterConfig", &AbstractHIDLegendCommandExecutor::AdapterConfig},
        {"CancelRAIDRequest", &AbstractHIDLegendCommandExecutor::CancelRAIDRequest},
        {"ModifyPackageVD", &AbstractHIDLegendCommandExecutor::ModifyPackageVD},
        {"OEMCommand", &AbstractHIDLegendCommandExecutor::OEMCommand},
        {"RestoreRAID", &AbstractHIDLegendCommandExecutor::RestoreRAID},
        {"Rescan", &AbstractHIDLegendCommandExecutor::Rescan},
        {"LEDGroupRGBConfiguration", &AbstractHIDLegendCommandExecutor::LEDGroupRGBConfiguration},
        {"LEDGroupMonoConfiguration", &AbstractHIDLegendCommandExecutor::LEDGroupMonoConfiguration},
        {"LEDIntegration", &AbstractHIDLegendCommandExecutor::LedIntegrationInclude},
        {"LEDAllGroupsRGBConfiguration", &AbstractHIDLegendCommandExecutor::LEDAllGroupsRGBConfiguration},
    };
    // The match is exact and case-sensitive.
    const auto handler = handlers.find(root->Value());
    if (handler == handlers.end())
        return answer(Error::Error_InvalidRequest);
    // The root node belongs to the local document and dies with it, so a handler must not keep the
    // pointer.
    return (this->*handler->second)(adapter, root);
}

uint8_t AbstractHIDLegendCommandExecutor::AdapterConfig(const Adapter& adapter, const tinyxml2::XMLNode* request) const
{
    AdapterConfigArgs args;
    if (!AdapterConfigCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    return answer(adapter->setAlias(args.alias) ? Error::Error_NoError : Error::Error_Failed);
}

// Withdrawing when nothing is waiting counts as success: any acknowledge state other than 1
// answers Error_NoError without calling cancelRAID.
uint8_t AbstractHIDLegendCommandExecutor::CancelRAIDRequest(const Adapter& adapter,
                                                            const tinyxml2::XMLNode* request) const
{
    CancelRAIDRequestArgs args;
    if (!CancelRAIDRequestParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // Only a change that waits for the RAID button can be withdrawn.
    if (adapter->getAcknowledgeState() != 1)
        return answer(Error::Error_NoError);
    return answer(adapter->cancelRAID() ? Error::Error_NoError : Error::Error_InvalidRequest);
}

uint8_t AbstractHIDLegendCommandExecutor::ModifyPackageVD(const Adapter& adapter,
                                                          const tinyxml2::XMLNode* request) const
{
    ModifyPackageVDArgs args;
    // The parser runs first, so the id is compared only once it has been filled in. It must equal
    // the one package VD id this model's constants give.
    if (!ModifyPackageVDCommandParser().parseXMLData(request, args) || args.id != m_constants->getPackageVDID())
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    const BaseRAIDMode mode = baseModeOfRAIDLevel(args.raid);
    // Asking before setting separates two answers: a mode the adapter does not accept is
    // Error_InvalidRequest, while an accepted mode that could not be set is Error_Failed.
    if (!adapter->testModification(mode))
        return answer(Error::Error_InvalidRequest);
    return answer(adapter->setRAID(mode) ? Error::Error_NoError : Error::Error_Failed);
}

uint8_t AbstractHIDLegendCommandExecutor::OEMCommand(const Adapter& adapter, const tinyxml2::XMLNode* request) const
{
    OEMCommandArgs args;
    // A single OEM command is accepted: a user request with id 0 and the low power value. Any
    // other combination is a parameter error, even if it parses well.
    const bool lowPowerRequest =
        OEMCommandCommandParser().parseXMLData(request, args) &&
        args.oemType == static_cast<int32_t>(EnumTypes::OEMType::OEM_UserRequest) && args.oemId == 0 &&
        args.oemValue == static_cast<int32_t>(EnumTypes::OEMValueType::OEMValue_UserReqLowPower);
    if (!lowPowerRequest)
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // Asked separately so that an adapter without suspend answers Error_NotSupported rather than
    // Error_Failed.
    if (!adapter->test(Suspend))
        return answer(Error::Error_NotSupported);
    return answer(adapter->suspend() ? Error::Error_NoError : Error::Error_Failed);
}

uint8_t AbstractHIDLegendCommandExecutor::RestoreRAID(const Adapter& adapter, const tinyxml2::XMLNode* request) const
{
    RestoreRAIDArgs args;
    if (!RestoreRAIDCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // There is no testModification beforehand, so a false from setRAID is reported as an invalid
    // request, unlike in ModifyPackageVD.
    return answer(adapter->setRAID(ExtendedRAID_Restore) ? Error::Error_NoError : Error::Error_InvalidRequest);
}

// The request is still parsed, so a malformed one is refused, but a null or closed adapter gets
// Error_NoError too.
uint8_t AbstractHIDLegendCommandExecutor::Rescan(const Adapter&, const tinyxml2::XMLNode* request) const
{
    RescanArgs args;
    if (!RescanCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    // The family's table follows hot plug: nothing to rescan.
    return answer(Error::Error_NoError);
}

uint8_t AbstractHIDLegendCommandExecutor::LEDGroupRGBConfiguration(const Adapter& adapter,
                                                                   const tinyxml2::XMLNode* request) const
{
    LEDGroupRGBConfigurationArgs args;
    if (!LEDGroupRGBConfigurationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    const LEDGroupRGBConfigurationTypeLegend legend = rgbLegend(args);
    const uint8_t index = indexOf(args.id);
    // A legend or index the adapter does not accept ends here as Error_DataOutOfRange; a later
    // refusal by assignConfiguration becomes Error_InvalidRequest.
    if (!adapter->testModification(legend, index))
        return answer(Error::Error_DataOutOfRange);
    return answer(adapter->assignConfiguration(legend, index) ? Error::Error_NoError : Error::Error_InvalidRequest);
}

uint8_t AbstractHIDLegendCommandExecutor::LEDGroupMonoConfiguration(const Adapter& adapter,
                                                                    const tinyxml2::XMLNode* request) const
{
    LEDGroupMonoConfigurationArgs args;
    if (!LEDGroupMonoConfigurationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // The braces fill the legend by position, so intensity must stay ahead of blink.
    const LEDGroupMonoConfigurationTypeLegend legend{args.intensity, args.blink};
    const uint8_t index = indexOf(args.id);
    if (!adapter->testModification(legend, index))
        return answer(Error::Error_DataOutOfRange);
    return answer(adapter->assignConfiguration(legend, index) ? Error::Error_NoError : Error::Error_InvalidRequest);
}

uint8_t AbstractHIDLegendCommandExecutor::LedIntegrationInclude(const Adapter& adapter,
                                                                const tinyxml2::XMLNode* request) const
{
    LEDIntegrationArgs args;
    if (!LEDIntegrationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // No test comes first here, so one error code covers every reason the adapter may have for
    // refusing.
    return answer(adapter->setSprucifyLEDIntegrationIncluded(args.included, args.intensity)
                      ? Error::Error_NoError
                      : Error::Error_InvalidRequest);
}

// Sets all groups in one go between userLEDSuspend and userLEDRestart. The legends are tested and
// collected first and assigned afterwards, and every exit after a successful suspend passes
// through a restart call.
uint8_t AbstractHIDLegendCommandExecutor::LEDAllGroupsRGBConfiguration(const Adapter& adapter,
                                                                       const tinyxml2::XMLNode* request) const
{
    LEDAllGroupsRGBConfigurationArgs args;
    if (!LEDAllGroupsRGBConfigurationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!adapter || !adapter->isValid())
        return answer(Error::Error_InvalidAdapterId);
    const size_t deviceGroups = adapter->getGroupInfo().size();
    // The request has to cover the whole device: with 4 device groups, a request with 3 or 5 is
    // refused before the LEDs are suspended.
    if (args.groups.size() != deviceGroups) {
        Logging::error() << "LEDAllGroupsRGBConfiguration: number of xml groups " << args.groups.size()
                         << ", is not equal to the number of device groups: " << deviceGroups;
        return answer(Error::Error_InvalidRequestParameter);
    }
    if (!adapter->userLEDSuspend()) {
        Logging::error() << "LEDAllGroupsRGBConfiguration: userLEDSuspend failure";
        return answer(Error::Error_Failed);
    }
    // Keyed by index, so groups are assigned in ascending order whatever their order in the
    // request. If two groups carry the same number, emplace keeps the first accepted one.
    std::map<uint8_t, LEDGroupRGBConfigurationTypeLegend> legends;
    for (const LEDGroupRGBConfigurationArgs& group : args.groups) {
        const LEDGroupRGBConfigurationTypeLegend legend = rgbLegend(group);
        const uint8_t index = indexOf(group.id);
        // A refused group is logged and left out while the others go on, so the command can still
        // answer Error_NoError.
        if (adapter->testModification(legend, index))
            legends.emplace(index, legend);
        else
            Logging::error()
                << "LEDAllGroupsRGBConfiguration: setting of RGB group is not supported or idx is out of range, idx: "
                << static_cast<int>(group.id);
    }
    for (const auto& [index, legend] : legends) {
        // The first failure ends the loop. Groups assigned before it are not rolled back.
        if (!adapter->assignConfiguration(legend, index)) {
            Logging::error() << "LEDAllGroupsRGBConfiguration: failed to set RGB group";
            // Undoes the suspend before leaving. The result is not looked at because the answer is
            // already Error_Failed.
            adapter->userLEDRestart();
            return answer(Error::Error_Failed);
        }
    }
    // A failed restart fails the command even though the legends were assigned.
    if (!adapter->userLEDRestart()) {
        Logging::error() << "LEDAllGroupsRGBConfiguration: userLEDRestart failure";
        return answer(Error::Error_Failed);
    }
    return answer(Error::Error_NoError);
}

} // namespace Kelvor
