/*
 * Wipes one disk per request and reports the call's answer, unless the request gave no usable id.
 */
#include "commands/PDSetFree.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(PDSetFree);

void PDSetFree::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_refused = false;
}

void PDSetFree::replacePara(const StructMiddle& request)
{
    // On a failed read m_record may still hold the last disk's id, so run has to test m_refused
    // before it wipes.
    m_refused = !RequestFields(request).number("ID", m_record);
}

void PDSetFree::run()
{
    if (m_refused) {
        m_ret = ql::status::kInvalidParameter;
        return;
    }
    ApiLog::line(m_log, "PDSetFree QL_PD_WipeHDMDD", "wipe adapter %d, id %d, ", m_adapter, m_record);
    m_ret = QL_PD_WipeHDMDD(m_adapter, m_record, 1);
}
