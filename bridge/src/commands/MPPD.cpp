/*
 * Starts the patrol with the key as the disk id and reports the call's answer; replacePara takes
 * no fields, so it does nothing.
 */
#include "commands/MPPD.h"

#include "commands/ApiLog.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(MPPD);

void MPPD::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
}

void MPPD::replacePara(const StructMiddle&) {}

void MPPD::run()
{
    ApiLog::line(m_log, "QL_PD_StartMediaPatrol", "m_key %d", m_keyValue);
    m_ret = QL_PD_StartMediaPatrol(m_adapter, m_keyValue);
}
