/*
 * Builds the XML list of stored schedules. Building a ScheduleDataAccess loads the table, each
 * record then becomes one "Schedule" structure in store order, and the document's text is the
 * answer. The single-item request is refused.
 */
#include "schedule/ScheduleInfo.h"

#include "core/BridgeRegistration.h"
#include "providers/RecordWriter.h"
#include "schedule/ScheduleDataAccess.h"
#include "xml/XMLMiddle.h"

QLBRIDGE_REGISTER_INFO(ScheduleInfo);

bool ScheduleInfo::getSingle(unsigned int, const std::string&, std::string&)
{
    return false;
}

void ScheduleInfo::getArray(unsigned int, std::string& out)
{
    // The table is loaded here, once per request, so a list shows the store as it was at this
    // moment.
    ScheduleDataAccess access;
    XMLMiddle document("Schedules");
    for (const _Schedule_Info& schedule : access.GetAllScheduleInfo()) {
        // Twelve texts are written even when empty; just the two below depend on having a value.
        RecordWriter record(*document.addStruct("Schedule"));
        record.text("Index", schedule.index);
        record.text("AdapterID", schedule.adapterId);
        record.text("AdapterSN", schedule.adapterSn);
        record.text("PackageVDID", schedule.packageVdId);
        record.text("VDBGAType", schedule.vdBgaType);
        record.text("ScheduleType", schedule.scheduleType);
        record.text("SettingTime", schedule.settingTime);
        record.text("SettingDate", schedule.settingDate);
        record.text("SettingDateSupplement", schedule.settingDateSupplement);
        record.text("StartTime", schedule.startTime);
        record.text("Status", schedule.status);
        record.text("Result", schedule.result);
        // Only a run that failed leaves these.
        if (!schedule.raid.empty())
            record.text("RAID", schedule.raid);
        if (!schedule.vdStatus.empty())
            record.text("VDStatus", schedule.vdStatus);
    }
    out = document.toString();
}
