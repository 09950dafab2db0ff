/*
 * Turns what an adapter reports into XML, in two ways. The info getters build a document of their
 * own through Answer and return it as text, while the add and fill methods write into an element
 * and document that the caller owns. The getters that take adapters leave out absent or invalid
 * ones; the others return without a change when the adapter or element is null. LED data takes the
 * longest path: addLEDInfo writes the common settings, then one Group for each system LED and each
 * LED group, with a colour table where the colour type calls for it.
 */
#include "devices/twobay/AbstractASMLegendXMLGenerator.h"

#include "UnitSerialText.h"
#include "devices/core/Logging.h"
#include "devices/twobay/XMLElementWriters.h"
#include "devices/core/WideText.h"

#include <algorithm>
#include <optional>

namespace Kelvor {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using Adapter = AbstractASMLegendXMLGenerator::Adapter;

constexpr uint8_t kGroupUsageType = 3;
// Colour types 3 to 6 get an RGB configuration.
constexpr uint8_t kFirstRGBColourType = 3;
constexpr uint8_t kLastRGBColourType = 6;

bool present(const Adapter& adapter)
{
    return adapter && adapter->isValid();
}

// Finds the element before making one, so the serial number and the device path land in the same
// PlatformSpecific when both are added to one parent.
XMLElement* platformSpecific(XMLElement* element, XMLDocument& document)
{
    XMLElement* platform = element->FirstChildElement("PlatformSpecific");
    if (!platform)
        platform = addChildGroup(document, element, "PlatformSpecific");
    return platform;
}

// The lowest byte is the first number: 0x00030201 gives "1.2.3". The top byte is left out.
std::string versionText(uint32_t version)
{
    return std::to_string(version & 0xFF) + "." + std::to_string((version >> 8) & 0xFF) + "." +
           std::to_string((version >> 16) & 0xFF);
}

// The type byte packs three values: colour in bits 0 to 3, usage in bits 4 and 5, blink support in
// bit 6. 0x52 gives colour 2, usage 1 and blink support. The id parameter numbers the group in the
// document, while led.id is what the adapter is asked with.
void addSystemLED(const Adapter& adapter, const SystemLEDDesc& led, uint8_t id, XMLElement* groups,
                  XMLDocument& document)
{
    XMLElement* group = addChildGroup(document, groups, "Group");
    addChildElement(document, group, "ID", id);
    addChildElement(document, group, "UsageType", static_cast<uint8_t>((led.type >> 4) & 0x03));
    addChildElement(document, group, "ColorType", static_cast<uint8_t>(led.type & 0x0F));
    addChildElement(document, group, "BlinkSupport", (led.type & 0x40) != 0);
    const LEDGroupMonoConfigurationTypeLegend mono = adapter->getLEDGroupMonoConfiguration(led.id);
    addChildElement(document, group, "Intensity", mono.intensity);
    addChildElement(document, group, "Blink", mono.blink);
}

// The groupId is the adapter's own number for the group, not the ID written in the document.
void addRGBConfiguration(const Adapter& adapter, uint8_t groupId, XMLElement* group, XMLDocument& document)
{
    const LEDGroupRGBConfigurationTypeLegend legend = adapter->getLEDGroupRGBConfiguration(groupId);
    // Only the high byte of the brightness is written: 0x8040 gives 128.
    const auto brightness = static_cast<uint8_t>(adapter->getLEDGroupBrightness(groupId) >> 8);
    addChildElement(document, group, "GlobalBrightness", brightness);
    addChildElement(document, group, "SequenceType", legend.sequenceType);
    addChildElement(document, group, "ColorQuantity", legend.colorQuantity);
    addChildElement(document, group, "HighDelayValue", legend.highDelayValue);
    addChildElement(document, group, "LowDelayValue", legend.lowDelayValue);
    addChildElement(document, group, "RampUpValue", legend.rampUpValue);
    addChildElement(document, group, "RampDownValue", legend.rampDownValue);
    XMLElement* table = addChildGroup(document, group, "ColorTable");
    Logging::info() << "addLEDInfo: ColorQuantity: " << unsigned(legend.colorQuantity);
    // The reported quantity may exceed the colours the structure can hold, so the loop is bounded
    // by both. ColorQuantity above still shows the number as reported.
    const size_t colours = std::min<size_t>(legend.colorQuantity, legend.colors.size());
    for (size_t k = 0; k < colours; ++k) {
        const auto& colour = legend.colors[k];
        Logging::info() << "addLEDInfo: [" << k << "] RED " << unsigned(colour.red) << " GREEEN "
                        << unsigned(colour.green) << " BLUE " << unsigned(colour.blue);
        XMLElement* entry = addChildGroup(document, table, "RGBI");
        // Colour IDs count from 1, while the log line above shows the index from 0.
        addChildElement(document, entry, "ID", static_cast<uint8_t>(k + 1));
        addChildElement(document, entry, "R", colour.red);
        addChildElement(document, entry, "G", colour.green);
        addChildElement(document, entry, "B", colour.blue);
        addChildElement(document, entry, "Intensity", colour.intensity);
        addChildElement(document, entry, "White", colour.white);
    }
}

// Writes ID, UsageType and ColorType first, so a group whose colour type has no configuration
// still appears with these three.
void addLEDGroup(const Adapter& adapter, const LEDGroupInfo& led, uint8_t id, XMLElement* groups, XMLDocument& document)
{
    XMLElement* group = addChildGroup(document, groups, "Group");
    addChildElement(document, group, "ID", id);
    addChildElement(document, group, "UsageType", kGroupUsageType);
    // The group's colours are those of its first LED; a group without a described LED has colour
    // type 0, which carries no configuration.
    const std::optional<UserLEDDesc> first =
        led.leds.empty() ? std::nullopt : adapter->getUserLEDDesc(led.leds.front());
    // The first byte of an LED's description is its colour type.
    const uint8_t colourType = first ? (*first)[0] : 0;
    addChildElement(document, group, "ColorType", colourType);
    if (colourType < kFirstRGBColourType) {
        Logging::error() << "Error color type for LED which can be combined into groups. Type - "
                         << unsigned(colourType);
        return;
    }
    // Types above 6 end here without configuration and, unlike those below 3, without a log line.
    if (colourType <= kLastRGBColourType)
        addRGBConfiguration(adapter, led.id, group, document);
}

/** One answer document with its root. */
struct Answer {
    // Once inserted, the root belongs to the document and lives as long as the Answer does.
    explicit Answer(const char* rootName) : root(document.NewElement(rootName)) { document.InsertEndChild(root); }
    std::string text() const { return printXMLToString(document); }

    // Must stay declared before root: members are initialised in this order, and root is created
    // from the document.
    XMLDocument document;
    XMLElement* root;
};

} // namespace

// Takes over the constants, which the getters read through constants().
AbstractASMLegendXMLGenerator::AbstractASMLegendXMLGenerator(std::unique_ptr<AbstractASMLegendConstants>&& constants)
    : m_constants(std::move(constants))
{
}

AbstractASMLegendXMLGenerator::~AbstractASMLegendXMLGenerator() = default;
AbstractASMLegendXMLGenerator::AbstractASMLegendXMLGenerator(AbstractASMLegendXMLGenerator&&) noexcept = default;
AbstractASMLegendXMLGenerator&
AbstractASMLegendXMLGenerator::operator=(AbstractASMLegendXMLGenerator&&) noexcept = default;

// The ID is the position in the given vector, so skipped adapters leave gaps: with the second of
// three absent, the IDs are 0 and 2.
std::string AbstractASMLegendXMLGenerator::getAdapterArrayInfo(const std::vector<Adapter>& adapters) const
{
    Answer answer("Adapters");
    for (size_t position = 0; position < adapters.size(); ++position) {
        const Adapter& adapter = adapters[position];
        if (!present(adapter))
            continue;
        XMLElement* element = addChildGroup(answer.document, answer.root, "Adapter");
        addChildElement(answer.document, element, "Alias", adapter->getAlias());
        addChildElement(answer.document, element, "ID", static_cast<uint32_t>(position));
        addChildElement(answer.document, element, "MaxPD", adapter->getMCUCapabilityMaxHDDCount());
        addChildElement(answer.document, element, "Serial", adapter->getSerialNumber());
        addChildElement(answer.document, element, "SubDevice", static_cast<int32_t>(constants().subDevice()));
    }
    return answer.text();
}

// The feature flags are a fixed table, the same for each adapter. The adapter only decides whether
// they are written: an absent one gives the bare root element.
std::string AbstractASMLegendXMLGenerator::getSingleAdapterInfo(const Adapter& adapter, uint8_t) const
{
    Answer answer("Adapter");
    if (!present(adapter))
        return answer.text();
    static const std::pair<const char*, bool> features[] = {
        {"SupportAlias", false},
        {"SupportAudibleAlarm", false},
        {"SupportAutoRebuild", false},
        {"SupportMute", false},
        {"SupportNXPFirmwareUpdate", false},
        {"SupportPerformanceControl", false},
        {"SupportLowPowerMode", false},
        {"SupportRAIDFirmwareUpdate", false},
        {"SupportSMARTStatus", false},
        {"SupportUSBConnectionType", true},
        {"SupportEncryption", false},
        {"SupportOEMCommandImmediatelyExecuting", true},
    };
    for (const auto& [name, supported] : features)
        addChildElement(answer.document, answer.root, name, supported);
    return answer.text();
}

// The percentage is a constant 0; no adapter is asked.
std::string AbstractASMLegendXMLGenerator::getUpdateProcessInfo() const
{
    Answer answer("UpdateProcess");
    addChildElement(answer.document, answer.root, "Percentage", static_cast<uint8_t>(0));
    return answer.text();
}

void AbstractASMLegendXMLGenerator::addPlatformSpecificPackageVDInfo(const Adapter& adapter, XMLElement* element,
                                                                     XMLDocument& document)
{
    // Tested before platformSpecific, which dereferences the element and may add a child to it.
    if (!adapter || !element)
        return;
    fillPlatformSpecificUnitSerialNumberInfo(adapter, platformSpecific(element, document), document);
}

void AbstractASMLegendXMLGenerator::fillPlatformSpecificUnitSerialNumberInfo(const Adapter& adapter,
                                                                             XMLElement* element, XMLDocument& document)
{
    if (!adapter || !element)
        return;
    // Both elements derive from this one trimmed UTF-8 text, so the short form matches the full
    // one.
    const std::string serial = utf8FromWide(trimmedWide(adapter->getSerialNumber()));
    addChildElement(document, element, "USBBridgeSerial", serial);
    addChildElement(document, element, "USBBridgeSerialTrim8Symbols", shortUnitSerial(serial));
}

void AbstractASMLegendXMLGenerator::addPlatformSpecificAdapterInfo(const Adapter& adapter, XMLElement* element,
                                                                   XMLDocument& document)
{
    if (!adapter || !element)
        return;
    XMLElement* path = addChildGroup(document, platformSpecific(element, document), "DevicePath");
    tinyxml2::XMLText* text = document.NewText(narrowLow8(adapter->getPath()).c_str());
    // CDATA is written without escaping, so characters such as & in a device path stay as they
    // are.
    text->SetCData(true);
    path->InsertEndChild(text);
}

// An element that already has an LEDConfiguration is left as it is, so a repeated call neither
// adds a second one nor refreshes the first.
void AbstractASMLegendXMLGenerator::addLEDInfo(const Adapter& adapter, XMLElement* element, XMLDocument& document)
{
    if (!adapter || !element || element->FirstChildElement("LEDConfiguration"))
        return;
    XMLElement* configuration = addChildGroup(document, element, "LEDConfiguration");
    addChildElement(document, configuration, "SupportControl", adapter->getMCUCapabilityLEDRequest());
    const bool integration = adapter->getSupportSprucifyLEDIntegration();
    addChildElement(document, configuration, "SupportIntegration", integration);
    // IntegrationIncluded is asked for and written only when integration is supported; readers
    // must expect it to be missing.
    if (integration)
        addChildElement(document, configuration, "IntegrationIncluded", adapter->getSprucifyLEDIntegrationIncluded());
    addChildElement(document, configuration, "CommandVersion", versionText(adapter->getLEDCommandVersion()));
    XMLElement* groups = addChildGroup(document, configuration, "Groups");
    // One counter runs through both loops, which keeps the IDs unique in the document: two system
    // LEDs and three groups get 1 and 2, then 3 to 5. Swapping the loops would renumber them.
    uint8_t id = 0;
    for (const SystemLEDDesc& led : adapter->getSysLEDInfo())
        addSystemLED(adapter, led, ++id, groups, document);
    for (const LEDGroupInfo& group : adapter->getGroupInfo())
        addLEDGroup(adapter, group, ++id, groups, document);
}

} // namespace Kelvor
