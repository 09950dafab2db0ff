#pragma once
// Rowan's documents: the adapter list with the drive's serial texts, device path and LED
// configuration; no single-adapter or update document.

#include "devices/twobay/AbstractASMLegendXMLGenerator.h"

namespace Kelvor {
namespace Rowan {

class XMLGenerator : public AbstractASMLegendXMLGenerator {
public:
    XMLGenerator();

    std::string getAdapterArrayInfo(const std::vector<Adapter>& adapters) const override;
    /** The empty text. */
    std::string getSingleAdapterInfo(const Adapter& adapter, uint8_t id) const override;
    /** The empty text. */
    std::string getUpdateProcessInfo() const override;
};

} // namespace Rowan
} // namespace Kelvor
