#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "RebuildPackageVD" request into RebuildPackageVDArgs. */
class RebuildPackageVDCommandParser : public XMLCommandParserInterface<RebuildPackageVDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, RebuildPackageVDArgs& args) const override;
};

} // namespace Kelvor
