/*
 * Answers questions about two-bay adapters, their arrays and their disks as XML text. Most calls
 * build a short-lived Documents object from the stored constants and let that shared template
 * write the document, with TwoBayReadings supplying what is particular to this family. Nothing is
 * kept between calls except the constants, which the generator owns. Schedules and buzzers get
 * empty documents without an adapter being asked, and the platform-specific methods add to a
 * document that the caller has already begun.
 */
#include "devices/twobay/Abstract2BayXMLGenerator.h"

#include "devices/twobay/EnclosureDocuments.h"
#include "devices/twobay/TwoBayReadings.h"
#include "UnitSerialText.h"

namespace Kelvor {

namespace {

using Documents = EnclosureDocuments<TwoBayReadings>;

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    // Text of blanks alone ends here; without this test substr() would get npos as its start and
    // throw. For " AB12 " the first character is at 1 and the last at 4, so 4 characters are
    // taken.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

// Gives the full serial number first and its short form second, both from the trimmed text.
std::pair<std::string, std::string> TwoBayReadings::unitSerial(const AdapterType& a)
{
    std::string serial = trimmed(a.getUnitSerialNumber(true));
    // Must be computed before the return statement, which moves the serial number away.
    std::string shortForm = shortUnitSerial(serial);
    return {std::move(serial), std::move(shortForm)};
}

Abstract2BayXMLGenerator::Abstract2BayXMLGenerator(std::unique_ptr<Abstract2BayConstants>&& constants)
    : m_constants(std::move(constants))
{
}

Abstract2BayXMLGenerator::~Abstract2BayXMLGenerator() = default;
Abstract2BayXMLGenerator::Abstract2BayXMLGenerator(Abstract2BayXMLGenerator&&) noexcept = default;
Abstract2BayXMLGenerator& Abstract2BayXMLGenerator::operator=(Abstract2BayXMLGenerator&&) noexcept = default;

std::string Abstract2BayXMLGenerator::getAdapterArrayInfo(const std::vector<Adapter>& adapters) const
{
    return Documents(constants()).adapterList(adapters);
}

std::string Abstract2BayXMLGenerator::getSingleAdapterInfo(const Adapter& adapter, uint8_t id) const
{
    return Documents(constants()).adapter(adapter, id);
}

std::string Abstract2BayXMLGenerator::getPackageVDArrayInfo(const Adapter& adapter) const
{
    return Documents(constants()).arrayList(adapter);
}

std::string Abstract2BayXMLGenerator::getSinglePackageVDInfo(const Adapter& adapter, uint8_t id) const
{
    return Documents(constants()).array(adapter, id);
}

std::string Abstract2BayXMLGenerator::getPDArrayInfo(const Adapter& adapter) const
{
    return Documents(constants()).diskList(adapter);
}

std::string Abstract2BayXMLGenerator::getSinglePDInfo(const Adapter& adapter, uint8_t diskId, uint8_t adapterId) const
{
    return Documents(constants()).disk(adapter, diskId, adapterId);
}

std::string Abstract2BayXMLGenerator::getUpdateProcessInfo() const
{
    EnclosureDocument::Answer answer("UpdateProcess");
    addChildElement(answer.document, answer.root, "Percentage", int32_t{0});
    return answer.text();
}

std::string Abstract2BayXMLGenerator::getVDDistributionSingleInfo(const Adapter& adapter, uint8_t id) const
{
    return Documents(constants()).distribution(adapter, id);
}

// The list gets its entry through a callback that builds the single distribution with the fixed
// array id from the constants. The lambda captures by reference, so it must not be kept beyond
// this call.
std::string Abstract2BayXMLGenerator::getVDDistributionArrayInfo(const Adapter& adapter) const
{
    return Documents(constants()).distributionList(adapter, [&] {
        return getVDDistributionSingleInfo(adapter, constants().packageVDID());
    });
}

std::string Abstract2BayXMLGenerator::getScheduleArrayInfo()
{
    return emptyXMLDocument("Schedules");
}

std::string Abstract2BayXMLGenerator::getBuzzerArrayInfo()
{
    return emptyXMLDocument("Buzzers");
}

std::string Abstract2BayXMLGenerator::getBuzzerSingleInfo(const Adapter&, uint8_t)
{
    return emptyXMLDocument("Buzzer");
}

// Needs no constants, so the static function of the template is called directly. The element must
// belong to the document passed with it, because tinyxml2 nodes are tied to the document that
// created them; this holds for the two methods below as well.
void Abstract2BayXMLGenerator::addPlatformSpecificPackageVDInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                                tinyxml2::XMLDocument& document)
{
    Documents::addPlatformSpecificPackageVDInfo(adapter, element, document);
}

void Abstract2BayXMLGenerator::fillPlatformSpecificUnitSerialNumberInfo(const Adapter& adapter,
                                                                        tinyxml2::XMLElement* element,
                                                                        tinyxml2::XMLDocument& document)
{
    Documents::fillUnitSerial(adapter, element, document);
}

void Abstract2BayXMLGenerator::fillPlatformSpecificDiskInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                            tinyxml2::XMLDocument& document)
{
    Documents::fillDisks(adapter, element, document);
}

} // namespace Kelvor
