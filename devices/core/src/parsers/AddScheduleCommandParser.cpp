/*
 * Turns a schedule request element into AddScheduleArgs, and needs text in each of its seven
 * fields.
 */
#include "devices/core/parsers/AddScheduleCommandParser.h"

#include "parsers/XMLFieldReader.h"

namespace Kelvor {

bool AddScheduleCommandParser::parseXMLData(const tinyxml2::XMLNode* node, AddScheduleArgs& args) const
{
    using namespace XMLFieldReader;
    // Date and time are stored as raw text, while a numeric field whose text is no number still
    // passes as 0.
    return node != nullptr && readInt(node, "AdapterID", args.adapterId) &&
           readInt(node, "PackageVDID", args.packageVDId) && readInt(node, "ScheduleType", args.scheduleType) &&
           readText(node, "SettingDate", args.settingDate) &&
           readInt(node, "SettingDateSupplement", args.settingDateSupplement) &&
           readText(node, "SettingTime", args.settingTime) && readInt(node, "VDBGAType", args.vdBGAType);
}

} // namespace Kelvor
