#include "commands/MPPD.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(MPPD);

void MPPD::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
    m_refused = false;
}

void MPPD::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.keyField(getKey());
    m_refused = fields.refused();
}

void MPPD::run()
{
    if (m_refused) {
        m_ret = ql::status::kInvalidParameter;
        return;
    }
    ApiLog::line(m_log, "QL_PD_StartMediaPatrol", "m_key %d", m_keyValue);
    m_ret = QL_PD_StartMediaPatrol(m_adapter, m_keyValue);
}
