#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "InitPackageVD" request into InitPackageVDArgs. */
class InitPackageVDCommandParser : public XMLCommandParserInterface<InitPackageVDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, InitPackageVDArgs& args) const override;
};

} // namespace Kelvor
