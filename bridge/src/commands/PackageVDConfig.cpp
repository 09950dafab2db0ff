/*
 * Changes settings by reading, overlaying and writing back: prepare loads the current settings of
 * the group and its first virtual disk, replacePara replaces what the request names, and run
 * writes the group first and then the virtual disk. The key must be set before prepare, and
 * settings a request leaves out go back as they were read.
 */
#include "commands/PackageVDConfig.h"

#include "commands/ApiLog.h"
#include "readers/PackageVDGroup.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "readers/APIDGConfigData.h"
#include "readers/APIVDConfigData.h"

#include <cstring>

QLBRIDGE_REGISTER_COMMAND(PackageVDConfig);

namespace {
constexpr size_t kNameBytes = 16;
}

void PackageVDConfig::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_vdId = m_keyValue;
    m_ret = 0;
    m_found = false;
    PackageVDGroup group(adapter, m_keyValue);
    if (!group.hasFirstEntry()) {
        m_ret = kNotFound;
        return;
    }
    m_vdId = group.firstEntry();
    APIDGConfigData groupSettings;
    groupSettings.readSingle(adapter);
    bool groupRead = false;
    m_record.group = *groupSettings.getData(m_keyValue, groupRead);
    APIVDConfigData diskSettings;
    diskSettings.readSingle(adapter);
    // A miss here leaves m_ret alone: the group is still written, and run skips the virtual disk
    // because m_found is false.
    m_record.virtualDisk = *diskSettings.getData(m_vdId, m_found);
    // Written back unread, the group settings would clear its name and its disks' cache.
    if (!groupRead)
        m_ret = kNotFound;
}

void PackageVDConfig::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    // At most 15 characters are taken, which leaves the last of the 16 bytes for the zero. The
    // whole field is then copied so that group and virtual disk carry the same name.
    if (fields.text("Name", m_record.group.raw + ql::dg_config::kName, kNameBytes, kNameBytes - 1))
        std::memcpy(m_record.virtualDisk.raw + ql::ld_config::kName, m_record.group.raw + ql::dg_config::kName,
                    kNameBytes);
    fields.number("VDCache", m_record.virtualDisk.raw[ql::ld_config::kCachePolicy]);
    fields.number("PDCache", m_record.group.raw[ql::dg_config::kPDCache]);
}

void PackageVDConfig::run()
{
    ApiLog::Line line(m_log, "PackageVDConfig");
    if (m_ret != 0)
        return;
    line.dump(m_record.group.raw, sizeof(m_record.group.raw));
    m_ret = QL_DG_SetConfig(m_adapter, m_keyValue, &m_record.group);
    line.text("QL_DG_SetConfig id %d ret %d", m_keyValue, m_ret);
    // The virtual disk is written only after the group has accepted its settings; a failure of the
    // second call does not undo the first.
    if (m_ret != 0 || !m_found)
        return;
    line.dump(m_record.virtualDisk.raw, sizeof(m_record.virtualDisk.raw));
    m_ret = QL_LD_SetConfig(m_adapter, m_vdId, &m_record.virtualDisk);
    line.text("QL_LD_SetConfig id %d ret %d", m_vdId, m_ret);
}
