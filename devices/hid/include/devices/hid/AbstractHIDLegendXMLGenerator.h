#pragma once
// The information documents of the HID enclosure family in the bridge vocabulary: the two-bay
// family's documents over an HID adapter (see EnclosureDocuments and HIDLegendReadings). An
// adapter that is missing, closed, not yet configured or whose host sleeps gets the empty root.

#include "devices/hid/AbstractHIDLegendAdapter.h"
#include "devices/hid/AbstractHIDLegendConstants.h"

#include <tinyxml2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor {

class AbstractHIDLegendXMLGenerator {
public:
    using Adapter = std::shared_ptr<AbstractHIDLegendAdapter>;

    explicit AbstractHIDLegendXMLGenerator(std::unique_ptr<AbstractHIDLegendConstants>&& constants);
    virtual ~AbstractHIDLegendXMLGenerator();
    AbstractHIDLegendXMLGenerator(AbstractHIDLegendXMLGenerator&&) noexcept;
    AbstractHIDLegendXMLGenerator& operator=(AbstractHIDLegendXMLGenerator&&) noexcept;
    AbstractHIDLegendXMLGenerator(const AbstractHIDLegendXMLGenerator&) = delete;
    AbstractHIDLegendXMLGenerator& operator=(const AbstractHIDLegendXMLGenerator&) = delete;

    /** "Adapters": one "Adapter" per usable entry; "ID" is the entry's position in `adapters`. */
    virtual std::string getAdapterArrayInfo(const std::vector<Adapter>& adapters) const;
    virtual std::string getSingleAdapterInfo(const Adapter& adapter, uint8_t id) const;
    virtual std::string getPackageVDArrayInfo(const Adapter& adapter) const;
    virtual std::string getSinglePackageVDInfo(const Adapter& adapter, uint8_t id) const;
    virtual std::string getPDArrayInfo(const Adapter& adapter) const;
    virtual std::string getSinglePDInfo(const Adapter& adapter, uint8_t diskId, uint8_t adapterId) const;
    virtual std::string getUpdateProcessInfo() const;
    virtual std::string getVDDistributionArrayInfo(const Adapter& adapter) const;
    /** "VDDistribution"; the empty "VDDistributions" when no disk is connected. */
    virtual std::string getVDDistributionSingleInfo(const Adapter& adapter, uint8_t id) const;

    static std::string getScheduleArrayInfo();
    static std::string getBuzzerArrayInfo();
    static std::string getBuzzerSingleInfo(const Adapter& adapter, uint8_t id);

    /** Appends (or fills the first existing) "PlatformSpecific" of `element`: the unit serial and
     *  the system's drives of the unit, when the model reads the unit serial. */
    static void addPlatformSpecificPackageVDInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                 tinyxml2::XMLDocument& document);
    /** "USBBridgeSerial" (trimmed) and "USBBridgeSerialTrim8Symbols" (its short form); whether
     *  the model reads the unit serial is its caller's question. */
    static void fillPlatformSpecificUnitSerialNumberInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                         tinyxml2::XMLDocument& document);
    /** "Disks": each system drive of the unit with its volumes, when the model reads the unit
     *  serial. Reading it also backs up the configuration dump file of the first of its volumes
     *  that holds one. */
    static void fillPlatformSpecificDiskInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                             tinyxml2::XMLDocument& document);

private:
    std::unique_ptr<AbstractHIDLegendConstants> m_constants;
};

} // namespace Kelvor
