/*
 * Collects a schedule from a request and hands it to ScheduleDataAccess for storing. The key is
 * the adapter number, from which the serial is read, so it must be set before replacePara. prepare
 * must also run first, because the serial is appended character by character to a text it has
 * emptied.
 */
#include "schedule/AddSchedule.h"

#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "readers/APIAdapterInfoData.h"
#include "schedule/ScheduleDataAccess.h"

QLBRIDGE_REGISTER_COMMAND(AddSchedule);

void AddSchedule::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
    // A serial kept from an earlier request would tie the schedule to another controller.
    m_record.adapterSn.clear();
}

void AddSchedule::replacePara(const StructMiddle& request)
{
    APIAdapterInfoData adapters;
    adapters.readSingle(static_cast<uint8_t>(m_keyValue));
    bool read = false;
    const _Adapter_Info* info = adapters.getData(m_keyValue, read);
    const uint8_t* serial = info->raw + ql::adapter_info::kSerial;
    if (read && serial[0] != 0) {
        // Stops at the field's end or the first zero byte. Bytes outside printable ASCII become
        // "?", so 41 07 42 is kept as "A?B".
        for (size_t i = 0; i < ql::adapter_info::kSerialLength && serial[i] != 0; ++i)
            m_record.adapterSn += serial[i] >= 0x20 && serial[i] <= 0x7E ? static_cast<char>(serial[i]) : '?';
    }

    RequestFields fields(request);
    fields.text("AdapterID", m_record.adapterId);
    fields.text("PackageVDID", m_record.packageVdId);
    fields.text("VDBGAType", m_record.vdBgaType);
    fields.text("ScheduleType", m_record.scheduleType);
    fields.text("SettingTime", m_record.settingTime);
    fields.text("SettingDate", m_record.settingDate);
    fields.text("SettingDateSupplement", m_record.settingDateSupplement);
}

void AddSchedule::run()
{
    if (m_ret != 0)
        return;
    ScheduleDataAccess access;
    if (!access.AddSchedule(m_record))
        m_ret = kNotAdded;
}
