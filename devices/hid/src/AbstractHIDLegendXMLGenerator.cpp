#include "devices/hid/AbstractHIDLegendXMLGenerator.h"

#include "devices/hid/HIDLegendReadings.h"
#include "devices/twobay/Abstract2BayXMLGenerator.h"
#include "devices/twobay/EnclosureDocuments.h"

namespace Kelvor {

namespace {

using Documents = EnclosureDocuments<HIDLegendReadings>;

} // namespace

AbstractHIDLegendXMLGenerator::AbstractHIDLegendXMLGenerator(std::unique_ptr<AbstractHIDLegendConstants>&& constants)
    : m_constants(std::move(constants))
{
}

AbstractHIDLegendXMLGenerator::~AbstractHIDLegendXMLGenerator() = default;
AbstractHIDLegendXMLGenerator::AbstractHIDLegendXMLGenerator(AbstractHIDLegendXMLGenerator&&) noexcept = default;
AbstractHIDLegendXMLGenerator&
AbstractHIDLegendXMLGenerator::operator=(AbstractHIDLegendXMLGenerator&&) noexcept = default;

std::string AbstractHIDLegendXMLGenerator::getAdapterArrayInfo(const std::vector<Adapter>& adapters) const
{
    return Documents(*m_constants).adapterList(adapters);
}

std::string AbstractHIDLegendXMLGenerator::getSingleAdapterInfo(const Adapter& adapter, uint8_t id) const
{
    return Documents(*m_constants).adapter(adapter, id);
}

std::string AbstractHIDLegendXMLGenerator::getPackageVDArrayInfo(const Adapter& adapter) const
{
    return Documents(*m_constants).arrayList(adapter);
}

std::string AbstractHIDLegendXMLGenerator::getSinglePackageVDInfo(const Adapter& adapter, uint8_t id) const
{
    return Documents(*m_constants).array(adapter, id);
}

std::string AbstractHIDLegendXMLGenerator::getPDArrayInfo(const Adapter& adapter) const
{
    return Documents(*m_constants).diskList(adapter);
}

std::string AbstractHIDLegendXMLGenerator::getSinglePDInfo(const Adapter& adapter, uint8_t diskId,
                                                           uint8_t adapterId) const
{
    return Documents(*m_constants).disk(adapter, diskId, adapterId);
}

std::string AbstractHIDLegendXMLGenerator::getUpdateProcessInfo() const
{
    return Abstract2BayXMLGenerator(nullptr).getUpdateProcessInfo();
}

std::string AbstractHIDLegendXMLGenerator::getVDDistributionArrayInfo(const Adapter& adapter) const
{
    return Documents(*m_constants).distributionList(adapter);
}

std::string AbstractHIDLegendXMLGenerator::getVDDistributionSingleInfo(const Adapter& adapter, uint8_t id) const
{
    return Documents(*m_constants).distribution(adapter, id);
}

std::string AbstractHIDLegendXMLGenerator::getScheduleArrayInfo()
{
    return Abstract2BayXMLGenerator::getScheduleArrayInfo();
}

std::string AbstractHIDLegendXMLGenerator::getBuzzerArrayInfo()
{
    return Abstract2BayXMLGenerator::getBuzzerArrayInfo();
}

std::string AbstractHIDLegendXMLGenerator::getBuzzerSingleInfo(const Adapter&, uint8_t id)
{
    return Abstract2BayXMLGenerator::getBuzzerSingleInfo(nullptr, id);
}

void AbstractHIDLegendXMLGenerator::addPlatformSpecificPackageVDInfo(const Adapter& adapter,
                                                                     tinyxml2::XMLElement* element,
                                                                     tinyxml2::XMLDocument& document)
{
    Documents::addPlatformSpecificPackageVDInfo(adapter, element, document);
}

void AbstractHIDLegendXMLGenerator::fillPlatformSpecificUnitSerialNumberInfo(const Adapter& adapter,
                                                                             tinyxml2::XMLElement* element,
                                                                             tinyxml2::XMLDocument& document)
{
    Documents::fillUnitSerial(adapter, element, document);
}

void AbstractHIDLegendXMLGenerator::fillPlatformSpecificDiskInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                                 tinyxml2::XMLDocument& document)
{
    Documents::fillDisks(adapter, element, document);
}

} // namespace Kelvor
