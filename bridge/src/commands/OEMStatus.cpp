/*
 * Builds a new block from the kept type and value for each read, and answers from the kept record
 * instead of the block. Only the id byte is taken back from the block, and the call's status is
 * not part of the answer built here.
 */
#include "commands/OEMStatus.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "providers/RecordWriter.h"
#include "ql_api/QlApi.h"
#include "xml/StructMiddle.h"

QLBRIDGE_REGISTER_CONDITION(OEMStatus);

void OEMStatus::prepare(unsigned char adapter)
{
    m_adapter = adapter;
}

void OEMStatus::replacePara(const StructMiddle& request)
{
    // A field that is left out keeps its last value, so after "OEMType" 3 a request without it
    // asks for 3 again. Each call makes its own reader so that skipped() speaks for this field and
    // not for the one before.
    auto number = [&request](const char* name, uint8_t& member) {
        RequestFields fields(request);
        if (!fields.number(name, member) && fields.skipped())
            member = 0; // a field of the wrong shape counts as empty
    };
    number("OEMType", m_record.type);
    number("OEMValue", m_record.value);
}

void OEMStatus::run()
{
    _Adapter_OEM_Data block;
    ql::oem::prepare(block.raw);
    block.raw[ql::oem::kType] = m_record.type;
    block.raw[ql::oem::kValue] = m_record.value;
    m_status = QL_Adapter_Get_OEM_Data(m_adapter, &block);
    ApiLog::line(m_log, "OEMStatus QL_Adapter_Get_OEM_Data", "type %d, value %d, id %d ", block.raw[ql::oem::kType],
                 block.raw[ql::oem::kValue], block.raw[ql::oem::kId]);
    m_record.id = block.raw[ql::oem::kId];
}

void OEMStatus::setRet(std::string& answer)
{
    StructMiddle record(getName());
    RecordWriter writer(record);
    writer.u8("OEMID", m_record.id);
    writer.u8("OEMType", m_record.type);
    writer.u8("OEMValue", m_record.value);
    answer = record.toString();
}
