/*
 * Turns one XML request into one operation on a two-bay adapter and reports the outcome as a
 * single error byte. startCommand parses the text, looks up the root node's name and calls the
 * matching handler with the adapter, the node and the delay flag. The handlers parse their
 * arguments first and, apart from Rescan, then check the adapter, so a malformed request is
 * reported as such even when no adapter is there. The adapter comes in with each call, and the
 * constants are used here only to recognise the package id. isCommandGeneratesInputReports needs
 * neither: it answers from a second table keyed by the same names.
 */
#include "devices/twobay/Abstract2BayCommandExecutor.h"

#include "devices/core/parsers/AdapterConfigCommandParser.h"
#include "devices/core/parsers/CancelRAIDRequestParser.h"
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

#include <functional>
#include <map>
#include <string>

namespace Kelvor {

namespace {

using Adapter = Abstract2BayCommandExecutor::Adapter;
using Error = EnumTypes::ErrorType;

uint8_t answer(Error error)
{
    return static_cast<uint8_t>(error);
}

// The gate for the alias, RAID and suspend commands. The null test has to come first, because the
// other two conditions dereference the adapter.
bool usable(const Adapter& adapter)
{
    return adapter && adapter->isHIDOpen() && adapter->isMinConfigurationValid();
}

// The LED commands depend on the MCU configuration instead of the minimum one, so an adapter can
// pass this gate and fail usable(), or the other way round.
bool ledUsable(const Adapter& adapter)
{
    return adapter && adapter->isHIDOpen() && adapter->isMCUConfigurationValid();
}

// The root element's name of a request, read as the bridge reads it: the document's first node.
// Null for no text, a text that does not parse or a document without a node.
const tinyxml2::XMLNode* requestRoot(tinyxml2::XMLDocument& document, const char* request)
{
    if (!request || document.Parse(request) != tinyxml2::XML_SUCCESS)
        return nullptr;
    // The node belongs to the document, so it is valid only while the caller keeps that document
    // alive. An XML declaration in front counts as the first node, and its text then matches no
    // command name.
    return document.FirstChild();
}

// Inclusive limit: LedIntegrationInclude accepts 64 and answers 65 with
// Error_InvalidRequestParameter.
constexpr int32_t kMaxIntegrationIntensity = 64;

} // namespace

// Takes over the constants. They must not be null, since ModifyPackageVD dereferences them without
// a test.
Abstract2BayCommandExecutor::Abstract2BayCommandExecutor(std::unique_ptr<Abstract2BayConstants>&& constants)
    : m_constants(std::move(constants))
{
}

Abstract2BayCommandExecutor::~Abstract2BayCommandExecutor() = default;
Abstract2BayCommandExecutor::Abstract2BayCommandExecutor(Abstract2BayCommandExecutor&&) noexcept = default;
Abstract2BayCommandExecutor& Abstract2BayCommandExecutor::operator=(Abstract2BayCommandExecutor&&) noexcept = default;

uint8_t Abstract2BayCommandExecutor::startCommand(const Adapter& adapter, const char* request, bool withoutDelay) const
{
    // Entities are decoded and blanks inside text are kept, so the argument parsers see such text
    // with its spacing.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLNode* root = requestRoot(document, request);
    // The value is tested as well because the lookup below builds a std::string from it, which a
    // null pointer does not allow.
    if (!root || !root->Value())
        return answer(Error::Error_InvalidRequest);
    using Handler = uint8_t (Abstract2BayCommandExecutor::*)(const Adapter&, const tinyxml2::XMLNode*, bool) const;
    // Names match exactly, case included, so "rescan" finds nothing. A command added here also
    // needs an entry in the table of isCommandGeneratesInputReports, or it counts there as one
    // without input reports.
    const std::map<std::string, Handler> handlers = {
        {"AdapterConfig", &Abstract2BayCommandExecutor::AdapterConfig},
        {"CancelRAIDRequest", &Abstract2BayCommandExecutor::CancelRAIDRequest},
        {"ModifyPackageVD", &Abstract2BayCommandExecutor::ModifyPackageVD},
        {"OEMCommand", &Abstract2BayCommandExecutor::OEMCommand},
        {"Rescan", &Abstract2BayCommandExecutor::Rescan},
        {"RestoreRAID", &Abstract2BayCommandExecutor::RestoreRAID},
        {"LEDGroupMonoConfiguration", &Abstract2BayCommandExecutor::LEDGroupMonoConfiguration},
        {"LEDGroupRGBConfiguration", &Abstract2BayCommandExecutor::LEDGroupRGBConfiguration},
        {"LEDIntegration", &Abstract2BayCommandExecutor::LedIntegrationInclude},
    };
    const auto handler = handlers.find(root->Value());
    if (handler == handlers.end())
        return answer(Error::Error_InvalidRequest);
    // The flag goes to every handler because they share one signature, but only the two LED group
    // handlers read it.
    return (this->*handler->second)(adapter, root, withoutDelay);
}

// Judges a request by its root name alone and checks no arguments, so a CancelRAIDRequest with bad
// content still gives true. Null, unparsable and unknown requests give false.
bool Abstract2BayCommandExecutor::isCommandGeneratesInputReports(const char* request)
{
    static const std::map<std::string, bool> table = {
        {"AdapterConfig", false},
        {"CancelRAIDRequest", true},
        {"ModifyPackageVD", true},
        {"OEMCommand", true},
        {"Rescan", false},
        {"RestoreRAID", true},
        {"LEDGroupMonoConfiguration", false},
        {"LEDGroupRGBConfiguration", false},
        {"LEDIntegration", false},
    };
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLNode* root = requestRoot(document, request);
    if (!root || !root->Value())
        return false;
    const auto found = table.find(root->Value());
    return found != table.end() && found->second;
}

uint8_t Abstract2BayCommandExecutor::AdapterConfig(const Adapter& adapter, const tinyxml2::XMLNode* request, bool) const
{
    AdapterConfigArgs args;
    if (!AdapterConfigCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // Error_Failed here means that request and adapter were accepted but the alias could not be
    // set.
    return answer(adapter->setAlias(args.alias) ? Error::Error_NoError : Error::Error_Failed);
}

// Withdraws a pending RAID change. With nothing pending it sends nothing and still answers
// Error_NoError, so repeating the command does no harm.
uint8_t Abstract2BayCommandExecutor::CancelRAIDRequest(const Adapter& adapter, const tinyxml2::XMLNode* request,
                                                       bool) const
{
    CancelRAIDRequestArgs args;
    if (!CancelRAIDRequestParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // Only a change that waits for the RAID button can be withdrawn; the device itself is asked.
    if (adapter->getAcknowledgeState(false) != TwoBayStates::AcknowledgeRequested)
        return answer(Error::Error_NoError);
    // A refused cancel is reported as Error_InvalidRequest, whereas ModifyPackageVD reports a
    // failed setRAID as Error_Failed.
    return answer(adapter->setRAID(ExtendedRAID_Cancel) ? Error::Error_NoError : Error::Error_InvalidRequest);
}

uint8_t Abstract2BayCommandExecutor::ModifyPackageVD(const Adapter& adapter, const tinyxml2::XMLNode* request,
                                                     bool) const
{
    ModifyPackageVDArgs args;
    // Only the package id given by the constants is accepted. The id is compared after a
    // successful parse, as args has no meaning before that.
    if (!ModifyPackageVDCommandParser().parseXMLData(request, args) || args.id != m_constants->packageVDID())
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    const BaseRAIDMode mode = baseModeOfRAIDLevel(args.raid);
    // The mode is tested before anything is written. The caller can thus tell a change that was
    // turned down beforehand, Error_InvalidRequest, from a write that failed, Error_Failed.
    if (!adapter->testModification(mode))
        return answer(Error::Error_InvalidRequest);
    return answer(adapter->setRAID(mode) ? Error::Error_NoError : Error::Error_Failed);
}

uint8_t Abstract2BayCommandExecutor::OEMCommand(const Adapter& adapter, const tinyxml2::XMLNode* request, bool) const
{
    OEMCommandArgs args;
    // One combination is accepted: a user request with id 0 and the low power value. A well-formed
    // command with another type, id or value is answered like one that does not parse.
    const bool lowPowerRequest =
        OEMCommandCommandParser().parseXMLData(request, args) &&
        args.oemType == static_cast<int32_t>(EnumTypes::OEMType::OEM_UserRequest) && args.oemId == 0 &&
        args.oemValue == static_cast<int32_t>(EnumTypes::OEMValueType::OEMValue_UserReqLowPower);
    if (!lowPowerRequest)
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // Asked only once the adapter is known to be usable. It separates a device without suspend,
    // Error_NotSupported, from a suspend that failed, Error_Failed.
    if (!adapter->test(SuspendRequest))
        return answer(Error::Error_NotSupported);
    return answer(adapter->suspend() ? Error::Error_NoError : Error::Error_Failed);
}

// The adapter is not looked at, so a valid request succeeds even with a null or closed one; only
// the form of the request can make it fail.
uint8_t Abstract2BayCommandExecutor::Rescan(const Adapter&, const tinyxml2::XMLNode* request, bool) const
{
    RescanArgs args;
    if (!RescanCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    // The family's cache follows hot plug: nothing to rescan.
    return answer(Error::Error_NoError);
}

uint8_t Abstract2BayCommandExecutor::RestoreRAID(const Adapter& adapter, const tinyxml2::XMLNode* request, bool) const
{
    RestoreRAIDArgs args;
    if (!RestoreRAIDCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!usable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // No testModification call comes before this one, so the result of setRAID alone decides the
    // answer.
    return answer(adapter->setRAID(ExtendedRAID_Restore) ? Error::Error_NoError : Error::Error_InvalidRequest);
}

uint8_t Abstract2BayCommandExecutor::LEDGroupMonoConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request,
                                                               bool withoutDelay) const
{
    LEDGroupMonoConfigurationArgs args;
    if (!LEDGroupMonoConfigurationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!ledUsable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // Blink is not a setting of this family.
    const LEDGroupMonoConfigurationType configuration{args.id, args.intensity};
    // The range test runs whatever withoutDelay says; the flag only reaches setConfiguration.
    if (!adapter->testModification(configuration))
        return answer(Error::Error_DataOutOfRange);
    return answer(adapter->setConfiguration(configuration, withoutDelay) ? Error::Error_NoError
                                                                         : Error::Error_InvalidRequest);
}

uint8_t Abstract2BayCommandExecutor::LEDGroupRGBConfiguration(const Adapter& adapter, const tinyxml2::XMLNode* request,
                                                              bool withoutDelay) const
{
    LEDGroupRGBConfigurationArgs args;
    if (!LEDGroupRGBConfigurationCommandParser().parseXMLData(request, args))
        return answer(Error::Error_InvalidRequestParameter);
    if (!ledUsable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    // The white values are not a setting of this family.
    LEDGroupRGBConfigurationType configuration;
    auto& bytes = configuration.bytes;
    // The first eight bytes are the header, and their order is the layout of the configuration, so
    // these entries must not be rearranged.
    bytes = {args.id,
             args.sequenceType,
             args.globalBrightness,
             args.colorQuantity,
             args.highDelayValue,
             args.lowDelayValue,
             args.rampUpValue,
             args.rampDownValue};
    // Each colour takes four bytes after the header: part 1 of colour 2 lands at 8 + 4 * 2 + 1 =
    // 17, and an eighth colour would end at byte 39.
    for (size_t colour = 0; colour < args.colorTable.size(); ++colour)
        for (size_t part = 0; part < 4; ++part)
            bytes[8 + 4 * colour + part] = args.colorTable[colour][part];
    // With withoutDelay set the range test is skipped, so a refusal then comes from
    // setConfiguration and reads Error_InvalidRequest.
    if (!withoutDelay && !adapter->testModification(configuration))
        return answer(Error::Error_DataOutOfRange);
    return answer(adapter->setConfiguration(configuration, withoutDelay) ? Error::Error_NoError
                                                                         : Error::Error_InvalidRequest);
}

uint8_t Abstract2BayCommandExecutor::LedIntegrationInclude(const Adapter& adapter, const tinyxml2::XMLNode* request,
                                                           bool) const
{
    LEDIntegrationArgs args;
    // The intensity is checked even when the request switches the integration off, so a value
    // above the limit is refused in both cases.
    if (!LEDIntegrationCommandParser().parseXMLData(request, args) || args.intensity > kMaxIntegrationIntensity)
        return answer(Error::Error_InvalidRequestParameter);
    if (!ledUsable(adapter))
        return answer(Error::Error_InvalidAdapterId);
    return answer(adapter->setSprucifyLEDIntegrationIncluded(args.included, args.intensity)
                      ? Error::Error_NoError
                      : Error::Error_InvalidRequest);
}

} // namespace Kelvor
