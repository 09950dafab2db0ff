#pragma once
// Juniper's documents: the family's, except that its adapter offers RAID 0 and RAID 1 only.

#include "devices/twobay/Abstract2BayXMLGenerator.h"
#include "devices/twobay/Juniper/Constants.h"

namespace Kelvor {
namespace Juniper {

class XMLGenerator : public ModelCompanion<Abstract2BayXMLGenerator, Constants> {
public:
    std::string getSingleAdapterInfo(const Abstract2BayXMLGenerator::Adapter& adapter, uint8_t id) const override;
};

} // namespace Juniper
} // namespace Kelvor
