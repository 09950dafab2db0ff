#pragma once
// One schedule as the store keeps it (`_Schedule_Info`): fourteen texts, task before schedule
// type. A new record holds fourteen empty texts.

#include <string>

struct _Schedule_Info {
    std::string index;
    std::string adapterId;
    std::string adapterSn;
    std::string packageVdId;
    std::string vdBgaType;
    std::string scheduleType;
    std::string settingTime;
    std::string settingDate;
    std::string settingDateSupplement;
    std::string startTime;
    std::string status;
    std::string result;
    std::string raid;
    std::string vdStatus;
};
