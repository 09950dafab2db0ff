/*
 * Finds the group by its key and starts the initialisation on its first virtual disk. The type
 * stays in m_record between requests, since prepare does not reset it.
 */
#include "commands/InitPackageVD.h"

#include "commands/ApiLog.h"
#include "readers/PackageVDGroup.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "ql_api/QlApi.h"

QLBRIDGE_REGISTER_COMMAND(InitPackageVD);

void InitPackageVD::prepare(unsigned char adapter)
{
    m_adapter = adapter;
}

void InitPackageVD::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    fields.number("InitType", m_record);
}

void InitPackageVD::run()
{
    PackageVDGroup group(m_adapter, m_keyValue);
    if (!group.found() || m_record == kForeground) {
        m_ret = kNotStarted;
        return;
    }
    const uint16_t vd = group.firstVirtualDisk(PackageVDGroup::kNoVirtualDisk);
    ApiLog::line(m_log, "QL_LD_StartINIT", "m_adapter %d,m_key %d, vdid %d, type %d", m_adapter, m_keyValue, vd,
                 m_record);
    // Translated after the log line, so the log shows 16 or 8 as received, while a following
    // request without "InitType" starts from the translated value.
    if (m_record == 16)
        m_record = ql::raid::kInitBackground;
    else if (m_record == 8)
        m_record = ql::raid::kInitQuick;
    m_ret = QL_LD_StartINIT(m_adapter, vd, m_record);
}
