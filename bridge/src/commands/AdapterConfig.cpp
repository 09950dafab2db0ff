/*
 * Changes the adapter's settings by reading, overlaying and writing one record: prepare() loads
 * the current settings, replacePara() puts the request's fields over them, and run() sends the
 * whole record back. The order matters, because m_record holds the last adapter's settings until
 * prepare() has read the new ones. m_ret carries a refusal or a failed read from prepare() to
 * run().
 */
#include "commands/AdapterConfig.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"

QLBRIDGE_REGISTER_COMMAND(AdapterConfig);

namespace ac = ql::adapter_config;

void AdapterConfig::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    // 255 names every adapter at once: neither its settings nor a write of them fit one record.
    if (adapter == kAllAdapters) {
        m_ret = ql::status::kInvalidAdapter;
        return;
    }
    uint8_t count = 1;
    m_ret = QL_Adapter_GetConfig(adapter, &count, &m_record);
    ApiLog::dump(m_log, "AdapterConfig QL_Adapter_GetConfig", m_record.raw, sizeof(m_record.raw));
}

void AdapterConfig::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.text("Alias", m_record.raw + ac::kAlias, ac::kTextLength, kTextChars);
    fields.text("SerialNo", m_record.raw + ac::kSerialNo, ac::kTextLength, kTextChars);
    fields.number("SyncSpeed", m_record.raw[ac::kSyncSpeed]);
    fields.number("InitSpeed", m_record.raw[ac::kInitSpeed]);
    fields.number("RebuildSpeed", m_record.raw[ac::kRebuildSpeed]);
    fields.number("MigrateSpeed", m_record.raw[ac::kMigrateSpeed]);
    fields.number("DiskCheckSpeed", m_record.raw[ac::kDiskCheckSpeed]);
    fields.number("AutoRebuild", m_record.raw[ac::kAutoRebuild]);
    fields.number("CopyBack", m_record.raw[ac::kCopyBack]);
    fields.number("SMARTPoll", m_record.raw[ac::kSMARTPoll]);
    fields.number("AlarmOn", m_record.raw[ac::kAlarmStatus]);
}

void AdapterConfig::run()
{
    // A status left by prepare() ends the run here, so a record that could not be read is not
    // written over the adapter's settings.
    if (m_ret != 0)
        return;
    ApiLog::Line line(m_log, "AdapterConfig QL_Adapter_SetConfig");
    line.dump(m_record.raw, sizeof(m_record.raw));
    m_ret = QL_Adapter_SetConfig(m_adapter, &m_record);
    line.text("ret %d ", m_ret);
    keepAlarmInStep(line);
}

void AdapterConfig::keepAlarmInStep(ApiLog::Line& line)
{
    // One block serves both calls: it first asks for the buzzer status, then goes back as a user
    // request with its type and value replaced.
    _Adapter_OEM_Data block;
    ql::oem::prepare(block.raw);
    block.raw[ql::oem::kType] = ql::oem::kTypeBuzzerStatus;
    QL_Adapter_Get_OEM_Data(m_adapter, &block);
    const uint8_t alarm = m_record.raw[ac::kAlarmStatus];
    line.text(" OEM_data value %d, alarm %d ", block.raw[ql::oem::kValue], alarm);
    // When both sides agree no request is sent. Alarm 1 against value 0 sends kUserReqAlarmOn, and
    // alarm 0 against value 1 sends kUserReqAlarmOff.
    if (alarm == block.raw[ql::oem::kValue])
        return;
    block.raw[ql::oem::kValue] = alarm ? ql::oem::kUserReqAlarmOn : ql::oem::kUserReqAlarmOff;
    block.raw[ql::oem::kType] = ql::oem::kTypeUserRequest;
    // This result only goes to the log; m_ret keeps the status of the settings write.
    line.text(" QL_Adapter_Set_OEM_Data ret %d ", QL_Adapter_Set_OEM_Data(m_adapter, &block));
}
