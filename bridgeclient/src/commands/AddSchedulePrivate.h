/*
 * Keeps the values behind AddSchedule, with enums stored as int so that -1 can mark them as unset.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class AddSchedulePrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int adapterID = -1;
    int packageVDID = -1;
    int vdBGAType = -1;    // EnumTypes::VDBGAType
    int scheduleType = -1; // EnumTypes::ScheduleType
    QString settingTime;
    QString settingDate;
    // May stay -1 unless the schedule is weekly or monthly.
    int settingDateSupplement = -1;
};

} // namespace Commands
