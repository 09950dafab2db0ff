#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "MigratePackageVD" request into MigratePackageVDArgs. */
class MigratePackageVDCommandParser : public XMLCommandParserInterface<MigratePackageVDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, MigratePackageVDArgs& args) const override;
};

} // namespace Kelvor
