// The schedule store's file: any bytes as the store, then every reading of it the bridge makes
// (list, find), a due check that writes its marks back, and an add and a removal.

#include "schedule/ScheduleDataAccess.h"

#include "platform/Paths.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        const std::string file = ScheduleDataAccess::path();
        platform::Paths::makeDirs(file.substr(0, file.rfind('/')));
        return file;
    }();
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }

    ScheduleDataAccess store;
    store.GetAllScheduleInfo();
    _Schedule_Info found;
    store.GetScheduleInfoByID(found, 1);
    store.checkBgaSchedules();

    _Schedule_Info added;
    added.adapterId = "0";
    added.adapterSn = "SN";
    added.packageVdId = "0";
    added.vdBgaType = "1";
    added.scheduleType = "1";
    added.settingTime = "10:00";
    added.settingDate = "2026-01-01";
    ScheduleDataAccess().AddSchedule(added);
    ScheduleDataAccess().RemoveSchedule(1);
    return 0;
}
