/*
 * Sends the kept action to the disk named by the key and reports the call's answer. The action is
 * passed on without a range check here.
 */
#include "commands/PDBGAControl.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(PDBGAControl);

void PDBGAControl::prepare(unsigned char adapter)
{
    m_adapter = adapter;
}

void PDBGAControl::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("BGAControl", m_record);
}

void PDBGAControl::run()
{
    ApiLog::line(m_log, "QL_PD_BGAControl", "id %d action %d", m_keyValue, m_record);
    m_ret = QL_PD_BGAControl(m_adapter, m_keyValue, m_record);
}
