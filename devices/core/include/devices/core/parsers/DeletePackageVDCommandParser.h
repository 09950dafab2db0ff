#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "DeletePackageVD" request into DeletePackageVDArgs. */
class DeletePackageVDCommandParser : public XMLCommandParserInterface<DeletePackageVDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, DeletePackageVDArgs& args) const override;
};

} // namespace Kelvor
