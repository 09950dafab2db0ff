/*
 * Produces the XML descriptions of HID adapters, their arrays, disks and distributions. The
 * instance queries go through written, which wraps the model's constants in a view and hands the
 * shared enclosure documents to a small lambda that picks the right one. Update, schedule and
 * buzzer texts come from the two-bay generator instead. The last three methods add to a document
 * the caller already has and use no constants.
 */
#include "devices/hid/AbstractHIDLegendXMLGenerator.h"

#include "HIDLegendConstantsView.h"
#include "devices/hid/HIDLegendReadings.h"
#include "devices/twobay/Abstract2BayXMLGenerator.h"
#include "devices/twobay/EnclosureDocuments.h"

namespace Kelvor {

namespace {

using Documents = EnclosureDocuments<HIDLegendReadings>;

/** What `write` makes of the family's documents over the model's constants. */
template <class Write> std::string written(const AbstractHIDLegendConstants& constants, Write&& write)
{
    // The view and the documents over it live only for this call. The result is a string by value,
    // so nothing returned points back into them.
    const HIDLegendConstantsView view(constants);
    return write(Documents(view));
}

} // namespace

// Takes ownership of the constants. They must not be null, since the methods that use written
// dereference them.
AbstractHIDLegendXMLGenerator::AbstractHIDLegendXMLGenerator(std::unique_ptr<AbstractHIDLegendConstants>&& constants)
    : m_constants(std::move(constants))
{
}

AbstractHIDLegendXMLGenerator::~AbstractHIDLegendXMLGenerator() = default;
// The source loses its constants, so the methods that go through written must not be called on it
// afterwards.
AbstractHIDLegendXMLGenerator::AbstractHIDLegendXMLGenerator(AbstractHIDLegendXMLGenerator&&) noexcept = default;
AbstractHIDLegendXMLGenerator&
AbstractHIDLegendXMLGenerator::operator=(AbstractHIDLegendXMLGenerator&&) noexcept = default;

std::string AbstractHIDLegendXMLGenerator::getAdapterArrayInfo(const std::vector<Adapter>& adapters) const
{
    // The lambda captures by reference, which holds because written calls it before returning.
    return written(*m_constants, [&](const Documents& documents) { return documents.adapterList(adapters); });
}

std::string AbstractHIDLegendXMLGenerator::getSingleAdapterInfo(const Adapter& adapter, uint8_t id) const
{
    return written(*m_constants, [&](const Documents& documents) { return documents.adapter(adapter, id); });
}

std::string AbstractHIDLegendXMLGenerator::getPackageVDArrayInfo(const Adapter& adapter) const
{
    return written(*m_constants, [&](const Documents& documents) { return documents.arrayList(adapter); });
}

std::string AbstractHIDLegendXMLGenerator::getSinglePackageVDInfo(const Adapter& adapter, uint8_t id) const
{
    return written(*m_constants, [&](const Documents& documents) { return documents.array(adapter, id); });
}

std::string AbstractHIDLegendXMLGenerator::getPDArrayInfo(const Adapter& adapter) const
{
    return written(*m_constants, [&](const Documents& documents) { return documents.diskList(adapter); });
}

// The disk id comes before the adapter id. Both are single bytes, so the compiler would not notice
// a swap.
std::string AbstractHIDLegendXMLGenerator::getSinglePDInfo(const Adapter& adapter, uint8_t diskId,
                                                           uint8_t adapterId) const
{
    return written(*m_constants,
                   [&](const Documents& documents) { return documents.disk(adapter, diskId, adapterId); });
}

std::string AbstractHIDLegendXMLGenerator::getUpdateProcessInfo() const
{
    // The two-bay generator is built without constants just for this call, which works only as
    // long as this text does not need any.
    return Abstract2BayXMLGenerator(nullptr).getUpdateProcessInfo();
}

std::string AbstractHIDLegendXMLGenerator::getVDDistributionArrayInfo(const Adapter& adapter) const
{
    return written(*m_constants, [&](const Documents& documents) { return documents.distributionList(adapter); });
}

std::string AbstractHIDLegendXMLGenerator::getVDDistributionSingleInfo(const Adapter& adapter, uint8_t id) const
{
    return written(*m_constants, [&](const Documents& documents) { return documents.distribution(adapter, id); });
}

std::string AbstractHIDLegendXMLGenerator::getScheduleArrayInfo()
{
    return Abstract2BayXMLGenerator::getScheduleArrayInfo();
}

std::string AbstractHIDLegendXMLGenerator::getBuzzerArrayInfo()
{
    return Abstract2BayXMLGenerator::getBuzzerArrayInfo();
}

// The adapter is ignored and the two-bay generator gets null in its place, so the answer depends
// on the id alone.
std::string AbstractHIDLegendXMLGenerator::getBuzzerSingleInfo(const Adapter&, uint8_t id)
{
    return Abstract2BayXMLGenerator::getBuzzerSingleInfo(nullptr, id);
}

// Writes into the caller's tree and returns nothing. The element must belong to the document
// passed with it, since tinyxml2 nodes are created and owned by their document.
void AbstractHIDLegendXMLGenerator::addPlatformSpecificPackageVDInfo(const Adapter& adapter,
                                                                     tinyxml2::XMLElement* element,
                                                                     tinyxml2::XMLDocument& document)
{
    Documents::addPlatformSpecificPackageVDInfo(adapter, element, document);
}

// Forwards to a static function of the shared documents, so no view of the constants is built; the
// same holds for the disk details below.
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
