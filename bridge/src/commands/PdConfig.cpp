/*
 * Reads the settings record of the key's disk, overlays the one field the request may change and
 * sends the whole record back, so the other bytes return as they were read. m_ret carries a failed
 * lookup from prepare to run.
 */
#include "commands/PdConfig.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "platform/Bytes.h"
#include "readers/APIPdConfigData.h"

QLBRIDGE_REGISTER_COMMAND(PdConfig);

namespace hc = ql::hd_config;

void PdConfig::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    APIPdConfigData settings;
    settings.readSingle(adapter);
    bool read = false;
    // The object outlives the request, so a 9 left by an earlier one would make run skip a disk
    // that does exist.
    m_ret = 0;
    m_record = *settings.getData(m_keyValue, read);
    if (!read)
        m_ret = kDiskNotFound;
}

void PdConfig::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("PDCache", m_record.raw[hc::kWriteCache]);
}

void PdConfig::run()
{
    if (m_ret != 0)
        return;
    const uint16_t disk = platform::bytes::u16le(m_record.raw, hc::kDiskID);
    ApiLog::Line line(m_log, "PdConfig");
    line.text("QL_PD_SetConfig id %d", disk);
    line.dump(m_record.raw, sizeof(m_record.raw));
    m_ret = QL_PD_SetConfig(m_adapter, disk, m_record.raw);
}
