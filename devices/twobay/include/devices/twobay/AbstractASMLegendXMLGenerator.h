#pragma once
// The information documents of the LED-controller family in the bridge vocabulary: the adapter
// list with each controller's identity, platform details and LED configuration, the single
// adapter's features and the update state. Models replace the three documents and build theirs
// from the element writers below.

#include "devices/twobay/AbstractASMLegendAdapter.h"
#include "devices/twobay/AbstractASMLegendConstants.h"

#include <tinyxml2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor {

class AbstractASMLegendXMLGenerator {
public:
    using Adapter = std::shared_ptr<AbstractASMLegendAdapter>;

    explicit AbstractASMLegendXMLGenerator(std::unique_ptr<AbstractASMLegendConstants>&& constants);
    virtual ~AbstractASMLegendXMLGenerator();
    AbstractASMLegendXMLGenerator(AbstractASMLegendXMLGenerator&&) noexcept;
    AbstractASMLegendXMLGenerator& operator=(AbstractASMLegendXMLGenerator&&) noexcept;
    AbstractASMLegendXMLGenerator(const AbstractASMLegendXMLGenerator&) = delete;
    AbstractASMLegendXMLGenerator& operator=(const AbstractASMLegendXMLGenerator&) = delete;

    /** "Adapters": one "Adapter" per present and valid entry; "ID" is its position in `adapters`. */
    virtual std::string getAdapterArrayInfo(const std::vector<Adapter>& adapters) const;
    /** "Adapter" with the family's feature flags; empty for a missing or invalid adapter. */
    virtual std::string getSingleAdapterInfo(const Adapter& adapter, uint8_t id) const;
    virtual std::string getUpdateProcessInfo() const;

    /** Fills (or creates) the element's "PlatformSpecific" with the serial texts. */
    static void addPlatformSpecificPackageVDInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                 tinyxml2::XMLDocument& document);
    /** "USBBridgeSerial" (the trimmed serial) and "USBBridgeSerialTrim8Symbols" (its short form). */
    static void fillPlatformSpecificUnitSerialNumberInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                         tinyxml2::XMLDocument& document);
    /** Fills (or creates) the element's "PlatformSpecific" with "DevicePath" (a CDATA section). */
    static void addPlatformSpecificAdapterInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                               tinyxml2::XMLDocument& document);
    /** Appends "LEDConfiguration" unless the element has one: support, integration, command
     *  version, and every system LED and group with the configuration the MCU reports now. */
    static void addLEDInfo(const Adapter& adapter, tinyxml2::XMLElement* element, tinyxml2::XMLDocument& document);

protected:
    const AbstractASMLegendConstants& constants() const { return *m_constants; }

private:
    std::unique_ptr<AbstractASMLegendConstants> m_constants;
};

} // namespace Kelvor
