/*
 * Logs the request, then runs one pass over the stored schedules; the result is 0 whatever the
 * tasks return.
 */
#include "schedule/CheckSchedule.h"

#include "core/BridgeRegistration.h"
#include "log/Log.h"
#include "schedule/ScheduleDataAccess.h"

QLBRIDGE_REGISTER_COMMAND(CheckSchedule);

void CheckSchedule::run()
{
    m_log.startLine(Log::api_data, "CheckSchedule::run");
    m_log.endLine();
    ScheduleDataAccess access;
    access.RunSchedule();
    m_ret = 0;
}
