#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "PackageVDBGAControl" request into PackageVDBGAControlArgs. */
class PackageVDBGAControlCommandParser : public XMLCommandParserInterface<PackageVDBGAControlArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, PackageVDBGAControlArgs& args) const override;
};

} // namespace Kelvor
