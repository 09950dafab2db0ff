/*
 * Fills a rebuild record with the group id from the key and the disks of the request, then starts
 * the rebuild. m_refused carries the verdict from replacePara to run, which makes no controller
 * call when it is set.
 */
#include "commands/RebuildPackageVD.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "platform/Bytes.h"

QLBRIDGE_REGISTER_COMMAND(RebuildPackageVD);

namespace bytes = platform::bytes;
namespace rp = ql::rebuild_param;

void RebuildPackageVD::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
    m_refused = false;
    // For a request without a key this is still the previous id, which replacePara then refuses.
    bytes::setU16le(m_record.raw, rp::kID, m_keyValue);
    m_record.raw[rp::kType] = kRebuildGroup;
}

void RebuildPackageVD::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    const bool keyed = fields.keyField(getKey());
    // A list that idRecord turns down leaves the previous disks in the record, so it must not be
    // sent.
    m_refused = !fields.idRecord("Disks", kMaxDisks, m_record.raw, rp::kPDCount, rp::kPDIDs) || !keyed;
}

void RebuildPackageVD::run()
{
    if (m_refused) {
        m_ret = ql::status::kInvalidParameter;
        return;
    }
    if (m_ret != 0)
        return;
    ApiLog::dump(m_log, "RebuildPackageVD QL_LD_DG_StartRebuild", m_record.raw, sizeof(m_record.raw));
    m_ret = QL_LD_DG_StartRebuild(m_adapter, &m_record);
}
