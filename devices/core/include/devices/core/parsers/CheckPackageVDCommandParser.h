#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "CheckPackageVD" request into CheckPackageVDArgs. */
class CheckPackageVDCommandParser : public XMLCommandParserInterface<CheckPackageVDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, CheckPackageVDArgs& args) const override;
};

} // namespace Kelvor
