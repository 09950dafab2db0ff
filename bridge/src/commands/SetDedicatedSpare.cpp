/*
 * Hands a disk id and a group id from the request to the controller library, whose status becomes
 * the result. prepare leaves m_record alone, so an id the request omits is the previous request's.
 */
#include "commands/SetDedicatedSpare.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(SetDedicatedSpare);

void SetDedicatedSpare::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
}

void SetDedicatedSpare::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("PackageVDID", m_record.group);
    fields.number("DiskID", m_record.disk);
}

void SetDedicatedSpare::run()
{
    ApiLog::line(m_log, "SetDedicatedSpare", "QL_PD_FreeHD2DGSpare hd id %d dg id %d", m_record.disk, m_record.group);
    // Disk first, then group: both are 16-bit numbers, so a swap would still compile.
    m_ret = QL_PD_FreeHD2DGSpare(m_adapter, m_record.disk, m_record.group);
}
