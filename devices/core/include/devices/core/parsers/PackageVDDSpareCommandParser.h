#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "PackageVDDSpare" request into PackageVDDSpareArgs. */
class PackageVDDSpareCommandParser : public XMLCommandParserInterface<PackageVDDSpareArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, PackageVDDSpareArgs& args) const override;
};

} // namespace Kelvor
