#pragma once
// The information documents of the two-bay family in the bridge vocabulary: adapters, the one
// array, disks, the array's size distribution, update progress, and the empty schedule and
// buzzer answers. Values come from the adapter's cache only (never a fresh device read, except
// the RAID byte asked while a RAID change waits for its button); an adapter that is missing or
// not yet usable gets the empty root element.

#include "devices/twobay/Abstract2BayAdapter.h"
#include "devices/twobay/Abstract2BayConstants.h"

#include <tinyxml2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor {

class Abstract2BayXMLGenerator {
public:
    using Adapter = std::shared_ptr<Abstract2BayAdapter>;

    explicit Abstract2BayXMLGenerator(std::unique_ptr<Abstract2BayConstants>&& constants);
    virtual ~Abstract2BayXMLGenerator();
    Abstract2BayXMLGenerator(Abstract2BayXMLGenerator&&) noexcept;
    Abstract2BayXMLGenerator& operator=(Abstract2BayXMLGenerator&&) noexcept;
    Abstract2BayXMLGenerator(const Abstract2BayXMLGenerator&) = delete;
    Abstract2BayXMLGenerator& operator=(const Abstract2BayXMLGenerator&) = delete;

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
    /** "USBBridgeSerial" (trimmed) and "USBBridgeSerialTrim8Symbols" (its short form). */
    static void fillPlatformSpecificUnitSerialNumberInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                         tinyxml2::XMLDocument& document);
    /** "Disks": each system drive of the unit with its volumes. Reading it also backs up the
     *  configuration dump file of the first of its volumes that holds one. */
    static void fillPlatformSpecificDiskInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                             tinyxml2::XMLDocument& document);

protected:
    const Abstract2BayConstants& constants() const { return *m_constants; }

private:
    std::unique_ptr<Abstract2BayConstants> m_constants;
};

} // namespace Kelvor
