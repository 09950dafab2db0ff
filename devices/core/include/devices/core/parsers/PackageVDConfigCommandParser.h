#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "PackageVDConfig" request into PackageVDConfigArgs. */
class PackageVDConfigCommandParser : public XMLCommandParserInterface<PackageVDConfigArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, PackageVDConfigArgs& args) const override;
};

} // namespace Kelvor
