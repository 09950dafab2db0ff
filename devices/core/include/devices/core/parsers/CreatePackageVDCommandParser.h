#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "CreatePackageVD" request into CreatePackageVDArgs. */
class CreatePackageVDCommandParser : public XMLCommandParserInterface<CreatePackageVDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, CreatePackageVDArgs& args) const override;
};

} // namespace Kelvor
