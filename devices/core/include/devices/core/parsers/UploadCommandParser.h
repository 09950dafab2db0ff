#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "Upload" request into UploadArgs. */
class UploadCommandParser : public XMLCommandParserInterface<UploadArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, UploadArgs& args) const override;
};

} // namespace Kelvor
