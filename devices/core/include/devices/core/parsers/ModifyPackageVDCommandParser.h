#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "ModifyPackageVD" request into ModifyPackageVDArgs. */
class ModifyPackageVDCommandParser : public XMLCommandParserInterface<ModifyPackageVDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, ModifyPackageVDArgs& args) const override;
};

} // namespace Kelvor
