#pragma once
// A linear pre-scan of XML text that bounds what a DOM parser will build from it.

#include <QString>

namespace XMLNestingGate {

/** False when more than maxDepth elements would be open at once, or when the text carries a
 *  document type declaration (bridge XML never does; it could declare entities). Texts that are
 *  not well-formed may pass: the parser judges them, and cannot nest deeper than counted here. */
bool admits(const QString& xml, int maxDepth);

} // namespace XMLNestingGate
