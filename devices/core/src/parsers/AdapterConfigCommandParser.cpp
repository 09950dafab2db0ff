/*
 * Fills AdapterConfigArgs from a request element through the shared field readers, and accepts the
 * request only when all nine fields can be read.
 */
#include "devices/core/parsers/AdapterConfigCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool AdapterConfigCommandParser::parseXMLData(const tinyxml2::XMLNode* node, AdapterConfigArgs& args) const
{
    using namespace XMLFieldReader;
    // The chain stops at the first failing field, and whatever was read before it stays written in
    // args.
    return node != nullptr && readFlag(node, "AlarmOn", args.alarmOn) && readText(node, "Alias", args.alias) &&
           readFlag(node, "AutoRebuild", args.autoRebuild) && readInt(node, "DiskCheckSpeed", args.diskCheckSpeed) &&
           readInt(node, "InitSpeed", args.initSpeed) && readInt(node, "MigrateSpeed", args.migrateSpeed) &&
           readInt(node, "RebuildSpeed", args.rebuildSpeed) && readFlag(node, "SMARTPoll", args.smartPoll) &&
           readInt(node, "SyncSpeed", args.syncSpeed);
}

} // namespace Kelvor
