/*
 * Reads the upload address as unchanged text and the file type as a number; both fields are
 * required.
 */
#include "devices/core/parsers/UploadCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool UploadCommandParser::parseXMLData(const tinyxml2::XMLNode* node, UploadArgs& args) const
{
    using namespace XMLFieldReader;
    return node != nullptr && readText(node, "Address", args.address) && readInt(node, "FileType", args.fileType);
}

} // namespace Kelvor
