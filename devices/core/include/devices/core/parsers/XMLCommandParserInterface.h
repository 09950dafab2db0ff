#pragma once

namespace tinyxml2 {
class XMLNode;
}

namespace Kelvor {

/** Reads a command request element into its argument record. Stateless: construct, parse once, drop. */
template <typename Args> class XMLCommandParserInterface {
public:
    virtual ~XMLCommandParserInterface() = default;
    /** True when every field was read; false for a null node or at the first field that fails
     *  (fields read before it stay stored). Never throws. */
    virtual bool parseXMLData(const tinyxml2::XMLNode* node, Args& args) const = 0;
};

} // namespace Kelvor
