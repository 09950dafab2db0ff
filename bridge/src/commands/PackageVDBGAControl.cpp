/*
 * Picks the target of the control call from the group's current activity, then sends the action
 * there. The choice is made in prepare, so the key must be set before it runs; replacePara changes
 * only the action.
 */
#include "commands/PackageVDBGAControl.h"

#include "commands/ApiLog.h"
#include "readers/PackageVDGroup.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(PackageVDBGAControl);

void PackageVDBGAControl::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
    PackageVDGroup group(adapter, m_keyValue);
    if (!group.found()) {
        m_ret = kNotFound;
        return;
    }
    const uint16_t activity = group.word660();
    // With key 4 and activity 32, the call goes to group 4; with an activity other than 32 or 1,
    // it goes to the id firstVirtualDisk returns.
    if (activity == kMigration || activity == kRebuild) {
        m_record.groupLevel = 1;
        m_record.objectId = m_keyValue;
    } else {
        m_record.groupLevel = 0;
        m_record.objectId = group.firstVirtualDisk(PackageVDGroup::kUnused);
    }
}

void PackageVDBGAControl::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("BGAControl", m_record.action);
}

void PackageVDBGAControl::run()
{
    // A group that was not found stops here, since groupLevel and objectId were not updated and
    // would still describe an earlier array.
    if (m_ret != 0)
        return;
    if (m_record.groupLevel == 1) {
        ApiLog::line(m_log, "QL_DG_BGAControl", "id %d type %d", m_record.objectId, m_record.action);
        m_ret = QL_DG_BGAControl(m_adapter, m_record.objectId, m_record.action);
    } else {
        ApiLog::line(m_log, "QL_LD_BGAControl", "id %d type %d", m_record.objectId, m_record.action);
        m_ret = QL_LD_BGAControl(m_adapter, m_record.objectId, m_record.action);
    }
}
