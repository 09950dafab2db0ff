/*
 * Prepares a migration in two halves. replacePara merges the request into the kept record and, if
 * key and disks came with it, has checkTarget compare it with the group as read from the
 * controller; run then applies the disk-count rules and sends the record. A failure in checkTarget
 * reaches run through m_ret, so prepare must clear it first and the order prepare, replacePara,
 * run must hold.
 */
#include "commands/MigratePackageVD.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "core/BridgeRegistration.h"
#include "platform/Bytes.h"
#include "readers/APIDGInfoData.h"

QLBRIDGE_REGISTER_COMMAND(MigratePackageVD);

namespace bytes = platform::bytes;
namespace dp = ql::dg_param;
namespace di = ql::dg_info;

namespace {
// The group's own byte 21 (the controller's, not interpreted) goes into the record's SpanCount.
constexpr size_t kGroupSpanByte = 21;
} // namespace

void MigratePackageVD::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
    m_refused = false;
}

void MigratePackageVD::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    const bool keyed = fields.keyField(getKey());
    fields.number("RAID", m_record.raw[dp::kRAIDMode]);
    const bool disksGiven = fields.idRecord("Disks", kMaxDisks, m_record.raw, dp::kPDCount, dp::kPDIDs);
    fields.number("ParityNumber", m_record.raw[dp::kParityCount]);
    // Decided after all fields are read, so the "RAID" and "ParityNumber" of a refused request
    // still end up in the kept record.
    m_refused = !keyed || !disksGiven;
    if (!m_refused)
        checkTarget();
}

void MigratePackageVD::checkTarget()
{
    const uint8_t target = m_record.raw[dp::kRAIDMode];
    m_ret = valid_raid_mode(target);
    if (m_ret != 0) {
        ApiLog::line(m_log, "MigratePackageVD", "valid_raid_mode failed target %d", target);
        return;
    }
    APIDGInfoData groups;
    groups.readSingle(m_adapter);
    bool read = false;
    const DGInfoRecord* group = groups.getData(m_keyValue, read);
    const uint8_t source = group->raw[di::kRAIDMode];
    // A group that could not be read gives the same code as a target ranked too low. Equal ranks
    // pass, so a migration may keep the level and change only the disks.
    if (!read || RAID_MODE_MAP(source) > RAID_MODE_MAP(target)) {
        m_ret = raid_rules::kInvalidRaidMode;
        ApiLog::line(m_log, "MigratePackageVD", "RAID MODE failed source %d, target %d", source, target);
        return;
    }
    // Block size, stripe size and span byte are taken from the group and not from the request, so
    // the record describes the array as it is now apart from level, parity and disks.
    bytes::setU32le(m_record.raw, dp::kBlockSize, bytes::u32le(group->raw, di::kBlockSize));
    bytes::setU16le(m_record.raw, dp::kStripeSize, bytes::u16le(group->raw, di::kStripeSize));
    m_record.raw[dp::kSpanCount] = group->raw[kGroupSpanByte];
    bytes::setU16le(m_record.raw, dp::kDGID, m_keyValue);
    // Filled only after the checks have passed. After a failure it still holds an earlier
    // request's values, but run then skips check_migration_para because m_ret is not 0.
    m_migrate.diskCount = m_record.raw[dp::kPDCount];
    m_migrate.raidMode = m_record.raw[dp::kRAIDMode];
    m_migrate.parityCount = m_record.raw[dp::kParityCount];
}

void MigratePackageVD::run()
{
    if (m_refused) {
        m_ret = ql::status::kInvalidParameter;
        return;
    }
    if (m_ret == 0) {
        m_ret = check_migration_para(m_migrate);
        ApiLog::line(m_log, "check_migration_para", "ret %d raid mode 0x%x, disk count %d, dgid %d", m_ret,
                     m_migrate.raidMode, m_migrate.diskCount, m_keyValue);
    }
    if (m_ret != 0)
        return;
    // The library converts the record it sends into the controller's units: the kept record
    // must stay as the request gave it for the next request.
    _CreateOrModify_DG_Param sent = m_record;
    ApiLog::dump(m_log, "QL_DG_StartMigration", sent.raw, sizeof(sent.raw));
    m_ret = QL_DG_StartMigration(m_adapter, &sent);
}
