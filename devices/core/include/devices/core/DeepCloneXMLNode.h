#pragma once

namespace tinyxml2 {
class XMLDocument;
class XMLNode;
} // namespace tinyxml2

namespace Kelvor {

/** A new node of the target document copying the node and all its descendants, in order;
 *  null when either argument is null. The node is not inserted anywhere. */
tinyxml2::XMLNode* deepCloneXMLNode(const tinyxml2::XMLNode* node, tinyxml2::XMLDocument* target);

} // namespace Kelvor
