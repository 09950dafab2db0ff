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
    m_refused = false;
}

void SetDedicatedSpare::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("PackageVDID", m_record.group);
    fields.number("DiskID", m_record.disk);
    m_refused = fields.refused();
}

void SetDedicatedSpare::run()
{
    if (m_refused) {
        m_ret = ql::status::kInvalidParameter;
        return;
    }
    ApiLog::line(m_log, "SetDedicatedSpare", "QL_PD_FreeHD2DGSpare hd id %d dg id %d", m_record.disk, m_record.group);
    m_ret = QL_PD_FreeHD2DGSpare(m_adapter, m_record.disk, m_record.group);
}
