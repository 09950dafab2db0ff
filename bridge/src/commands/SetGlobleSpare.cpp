/*
 * Takes one disk id from the request and passes it to the controller library. prepare need not
 * reset m_ret, because run has no early exit and overwrites it with the library's status.
 */
#include "commands/SetGlobleSpare.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(SetGlobleSpare);

void SetGlobleSpare::prepare(unsigned char adapter)
{
    m_adapter = adapter;
}

void SetGlobleSpare::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("DiskID", m_record);
}

void SetGlobleSpare::run()
{
    ApiLog::line(m_log, "SetGlobleSpare", "QL_PD_FreeHD2GlobalSpare hd id %d", m_record);
    m_ret = QL_PD_FreeHD2GlobalSpare(m_adapter, m_record);
}
