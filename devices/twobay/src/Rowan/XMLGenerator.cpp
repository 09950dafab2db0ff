/*
 * Puts all usable adapters of this model, with their package VD and LED details, into one
 * "Adapters" document. The single-adapter and update-process queries yield an empty string.
 */
#include "devices/twobay/Rowan/XMLGenerator.h"

#include "devices/twobay/Rowan/Constants.h"
#include "devices/twobay/XMLElementWriters.h"

namespace Kelvor {
namespace Rowan {

XMLGenerator::XMLGenerator() : AbstractASMLegendXMLGenerator(std::make_unique<Constants>()) {}

std::string XMLGenerator::getAdapterArrayInfo(const std::vector<Adapter>& adapters) const
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Adapters");
    // Inserted before the loop, so a list without usable adapters still prints a bare root
    // element.
    document.InsertEndChild(root);
    for (size_t position = 0; position < adapters.size(); ++position) {
        const Adapter& adapter = adapters[position];
        // Skipped adapters keep their place in the count: when the second of three is not valid,
        // the IDs written are 0 and 2.
        if (!adapter || !adapter->isValid())
            continue;
        tinyxml2::XMLElement* element = addChildGroup(document, root, "Adapter");
        addChildElement(document, element, "ID", static_cast<uint32_t>(position));
        addChildElement(document, element, "Serial", adapter->getSerialNumber());
        addChildElement(document, element, "SubDevice", static_cast<int32_t>(constants().subDevice()));
        addPlatformSpecificPackageVDInfo(adapter, element, document);
        addPlatformSpecificAdapterInfo(adapter, element, document);
        addLEDInfo(adapter, element, document);
    }
    return printXMLToString(document);
}

std::string XMLGenerator::getSingleAdapterInfo(const Adapter&, uint8_t) const
{
    // An empty string, not an XML document with an empty root.
    return {};
}

std::string XMLGenerator::getUpdateProcessInfo() const
{
    return {};
}

} // namespace Rowan
} // namespace Kelvor
