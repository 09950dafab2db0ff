/*
 * Passes four numbers of a request on to the enclosure: replacePara() collects them in m_record,
 * which lives on between requests, and run() copies them into a block built anew for each call.
 */
#include "commands/AdapterOEMCommand.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(AdapterOEMCommand);

void AdapterOEMCommand::prepare(unsigned char adapter)
{
    m_adapter = adapter;
}

void AdapterOEMCommand::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("OEMType", m_record.type);
    fields.number("OEMValue", m_record.value);
    fields.number("OEMID", m_record.id);
    fields.number("Force", m_record.force);
}

void AdapterOEMCommand::run()
{
    _Adapter_OEM_Data block;
    // The block is prepared before the request's bytes go in, so that preparing it cannot
    // overwrite them.
    ql::oem::prepare(block.raw);
    block.raw[ql::oem::kType] = m_record.type;
    block.raw[ql::oem::kValue] = m_record.value;
    block.raw[ql::oem::kId] = m_record.id;
    block.raw[ql::oem::kForce] = m_record.force;
    ApiLog::line(m_log, "AdapterOEMCommand QL_Adapter_Set_OEM_Data", "type %d, value %d, id %d, force %d ",
                 m_record.type, m_record.value, m_record.id, m_record.force);
    m_ret = QL_Adapter_Set_OEM_Data(m_adapter, &block);
}
