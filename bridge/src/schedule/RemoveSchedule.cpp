#include "schedule/RemoveSchedule.h"

#include "core/BridgeRegistration.h"
#include "schedule/ScheduleDataAccess.h"
#include "xml/StructMiddle.h"

QLBRIDGE_REGISTER_COMMAND(RemoveSchedule);

void RemoveSchedule::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
}

void RemoveSchedule::replacePara(const StructMiddle& request)
{
    // Without its own "Index" the request would delete by the last request's index, which a
    // newer schedule may carry by now.
    if (!request.findSingle(getKey()))
        m_ret = kInvalidParameter;
}

void RemoveSchedule::run()
{
    if (m_ret != 0)
        return;
    ScheduleDataAccess access;
    access.RemoveSchedule(m_keyValue);
}
