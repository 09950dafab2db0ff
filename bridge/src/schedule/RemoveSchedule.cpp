/*
 * Deletes the stored schedule named by the key; the data access object is opened for this one run
 * and m_ret stays 0.
 */
#include "schedule/RemoveSchedule.h"

#include "core/BridgeRegistration.h"
#include "schedule/ScheduleDataAccess.h"

QLBRIDGE_REGISTER_COMMAND(RemoveSchedule);

void RemoveSchedule::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
}

void RemoveSchedule::replacePara(const StructMiddle&) {}

void RemoveSchedule::run()
{
    ScheduleDataAccess access;
    access.RemoveSchedule(m_keyValue);
}
