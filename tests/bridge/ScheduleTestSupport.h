#pragma once
// Shared by the schedule tests: local wall-clock times on the manual clock, the store file, and
// the "Schedules" answer read back into name-to-text maps.

#include "qlbridge/QlBridge.h"
#include "schedule/ScheduleDataAccess.h"
#include "xml/SingleField.h"
#include "xml/XMLMiddle.h"

#include "TestEnvironment.h"
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace tw::test {

using Fields = std::map<std::string, std::string>;

/** Puts the clock at a local date and time of the process's time zone. */
inline void setLocal(platform::ManualClock& clock, int year, int month, int day, int hour, int minute)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    clock.setNow(std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

inline std::string storePath()
{
    return ScheduleDataAccess::path();
}

inline void removeStore()
{
    ::unlink(storePath().c_str());
    ::unlink((storePath() + ".lock").c_str());
}

/** A store file holding these rows, each written with its columns in the given order. */
inline void writeStore(const std::vector<std::vector<std::pair<std::string, std::string>>>& rows)
{
    std::string text = "<?xml version=\"1.0\"?>\n<root><BGASchedules>";
    for (const auto& row : rows) {
        text += "<Sch>";
        for (const auto& [name, value] : row)
            text += "<" + name + ">" + value + "</" + name + ">";
        text += "</Sch>";
    }
    text += "</BGASchedules></root>\n";
    writeFile(storePath(), text);
}

inline std::string scheduleList()
{
    char* out = nullptr;
    getArrayInfo("Schedule", &out);
    return out ? out : "(none)";
}

/** The schedules of the "Schedules" answer in answer order; fields without text are absent. */
inline std::vector<Fields> schedules()
{
    XMLMiddle answer;
    answer.fromArrayString(scheduleList());
    std::vector<Fields> result;
    for (const auto& record : answer.getStructs()) {
        Fields fields;
        for (const auto& [name, field] : record->getFields())
            if (const auto* single = dynamic_cast<const SingleField*>(field.get()))
                fields[name] = single->getValue();
        result.push_back(fields);
    }
    return result;
}

/** An "AddSchedule" request with these fields in this order. */
inline std::string addRequest(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string text = "<AddSchedule>";
    for (const auto& [name, value] : fields)
        text += "<" + name + ">" + value + "</" + name + ">";
    return text + "</AddSchedule>";
}

inline uint8_t send(const std::string& request)
{
    return sendCommand(request.c_str());
}

} // namespace tw::test
