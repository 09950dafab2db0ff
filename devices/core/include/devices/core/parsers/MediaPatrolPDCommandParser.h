#pragma once

#include "devices/core/parsers/RequestArgs.h"
#include "devices/core/parsers/XMLCommandParserInterface.h"

namespace Kelvor {

/** Reads the "MediaPatrolPD" request into MediaPatrolPDArgs. */
class MediaPatrolPDCommandParser : public XMLCommandParserInterface<MediaPatrolPDArgs> {
public:
    bool parseXMLData(const tinyxml2::XMLNode* node, MediaPatrolPDArgs& args) const override;
};

} // namespace Kelvor
