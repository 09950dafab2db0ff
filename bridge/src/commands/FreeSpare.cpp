/*
 * Hands the requested disk id to the spare-release call and takes its answer as the result;
 * whether the disk is a spare at all is not checked here.
 */
#include "commands/FreeSpare.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(FreeSpare);

void FreeSpare::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_record = 0;
}

void FreeSpare::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("DiskID", m_record);
}

void FreeSpare::run()
{
    ApiLog::line(m_log, "QL_PD_Spare2FreeHD", "id %d", m_record);
    m_ret = QL_PD_Spare2FreeHD(m_adapter, m_record);
}
