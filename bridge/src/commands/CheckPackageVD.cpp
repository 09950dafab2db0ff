/*
 * Finds the array's first virtual disk from the disk-group id in m_keyValue and starts the
 * consistency check on it. An unknown group answers kNotStarted without a call to the controller.
 */
#include "commands/CheckPackageVD.h"

#include "commands/ApiLog.h"
#include "readers/PackageVDGroup.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(CheckPackageVD);

void CheckPackageVD::prepare(unsigned char adapter)
{
    m_adapter = adapter;
}

void CheckPackageVD::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("CheckType", m_record);
}

void CheckPackageVD::run()
{
    PackageVDGroup group(m_adapter, m_keyValue);
    if (!group.found()) {
        m_ret = kNotStarted;
        return;
    }
    const uint16_t vd = group.firstVirtualDisk(PackageVDGroup::kNoVirtualDisk);
    // Logged before the translation below, so the line shows the type as it was received.
    ApiLog::line(m_log, "QL_LD_StartConsistencyCheck", "m_key %d, vdid %d, type %d, i %d", m_keyValue, vd, m_record,
                 static_cast<int>(group.firstUsedIndex()));
    // Code 2 becomes 1 (check and fix) and code 4 becomes 0 (check only); other values pass
    // unchanged.
    if (m_record == 2)
        m_record = 1;
    else if (m_record == 4)
        m_record = 0;
    m_ret = QL_LD_StartConsistencyCheck(m_adapter, vd, m_record);
}
