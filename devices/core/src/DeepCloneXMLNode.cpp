/*
 * Copies an XML subtree into another document, which tinyxml2 requires because each node belongs
 * to the document that created it. The copy is returned unattached, so the caller inserts it.
 */
#include "devices/core/DeepCloneXMLNode.h"

#include <tinyxml2.h>

namespace Kelvor {

// Recursion depth is bounded by the parser's element depth limit.
tinyxml2::XMLNode* deepCloneXMLNode(const tinyxml2::XMLNode* node, tinyxml2::XMLDocument* target)
{
    if (!node || !target) {
        return nullptr;
    }
    // ShallowClone copies the node and its attributes but no children; it gives null for a whole
    // document.
    tinyxml2::XMLNode* copy = node->ShallowClone(target);
    if (!copy) {
        return nullptr;
    }
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        if (tinyxml2::XMLNode* childCopy = deepCloneXMLNode(child, target)) {
            copy->InsertEndChild(childCopy);
        }
    }
    return copy;
}

} // namespace Kelvor
