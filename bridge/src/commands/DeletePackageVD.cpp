/*
 * Deletes an array in stages that hand m_ret to one another: look up the group, stop what runs on
 * it, delete its virtual disk and the group, and wipe the disks one by one if the group deletion
 * answers kMembersMissing. The stages take their ids from one copy of the group record, read
 * before anything is changed. The USB rescan follows on every path through run, a refusal
 * included.
 */
#include "commands/DeletePackageVD.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "commands/UsbRescan.h"
#include "core/BridgeRegistration.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "readers/APIDGInfoData.h"
#include "readers/APIVDStatusData.h"

#include <algorithm>

QLBRIDGE_REGISTER_COMMAND(DeletePackageVD);

namespace bytes = platform::bytes;
namespace di = ql::dg_info;
namespace ls = ql::ld_status;

namespace {
constexpr uint16_t kNoId = 0xFFFF;
}

void DeletePackageVD::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    m_ret = 0;
    // Set again for each request, so a "DeleteMBR" of 0 does not carry over to the next deletion.
    m_clearMBR = 1;
    m_refused = false;
}

void DeletePackageVD::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    m_refused = !fields.keyField(getKey());
    fields.number("DeleteMBR", m_clearMBR);
}

void DeletePackageVD::run()
{
    if (m_refused)
        m_ret = ql::status::kInvalidParameter;
    else
        deletePackage();
    UsbRescan::afterChange(m_adapter, m_log, "DeletePackageVD RescanAdapter");
}

void DeletePackageVD::deletePackage()
{
    APIDGInfoData groups;
    groups.readSingle(m_adapter);
    APIVDStatusData statuses;
    statuses.readRange(m_adapter);
    m_ret = 0;
    bool found = false;
    // Copied by value, because the member and spare ids are still needed after the group has been
    // changed on the controller.
    const DGInfoRecord group = *groups.getData(m_keyValue, found);
    if (!found)
        m_ret = kNotFound;
    if (m_ret == 0)
        stopActivities(group.raw, statuses);
    {
        ApiLog::Line line(m_log, "DeletePackageVD");
        if (m_ret == 0)
            deleteArray(group.raw, line);
    }
    // 76 can only come from QL_DG_Delete here, since deleteArray overwrites the virtual disk's
    // result with the group's.
    if (m_ret == kMembersMissing)
        wipeMembers(group.raw);
}

void DeletePackageVD::stopActivities(const uint8_t* group, APIVDStatusData& statuses)
{
    const uint8_t groupState = group[di::kDGBGAState];
    if (groupState != 0) {
        ApiLog::Line line(m_log, "DeletePackageVD TERMINATE");
        line.text("QL_DG_BGAControl stop %d", m_keyValue);
        const uint8_t stopped = QL_DG_BGAControl(m_adapter, m_keyValue, kStop);
        // The group would not stop (or is gone): deleting it now would fail half-way.
        if (stopped == kNoActivity || stopped == kNotFound)
            m_ret = kNotFound;
        line.text(" ret  %d", stopped);
    }
    // Runs even when the group stop above has set m_ret; the answers of the stops sent here are
    // logged and do not change the result.
    for (size_t i = 0; i < di::kVDIDCount; ++i) {
        const uint16_t id = bytes::u16le(group, di::kVDIDs + 2 * i);
        if (id == kNoId)
            continue;
        bool listed = false;
        const LDStatusRecord* status = statuses.getData(id, listed);
        if (!listed)
            continue;
        // An idle virtual disk is passed over only while the group is idle too. With a group
        // activity, the first listed virtual disk gets a stop even if its own type and state are
        // 0. The break below limits this to one stop per request.
        if (groupState == 0 && status->raw[ls::kBGAType] == 0 && status->raw[ls::kBGAState] == 0)
            continue;
        ApiLog::Line line(m_log, "DeletePackageVD TERMINATE");
        line.text("QL_LD_BGAControl stop %d", id);
        line.text(" ret  %d", QL_LD_BGAControl(m_adapter, id, kStop));
        break;
    }
}

void DeletePackageVD::deleteArray(const uint8_t* group, ApiLog::Line& line)
{
    // Ends at the first successful deletion. With the slots 0xFFFF, 5, 6, the first is skipped and
    // 5 is deleted; 6 is tried only if 5 fails.
    for (size_t i = 0; i < di::kVDIDCount; ++i) {
        const uint16_t id = bytes::u16le(group, di::kVDIDs + 2 * i);
        if (id == kNoId)
            continue;
        line.text("QL_LD_Delete %d", id);
        m_ret = QL_LD_Delete(m_adapter, id, m_clearMBR);
        line.text(" ret  %d", m_ret);
        if (m_ret == 0)
            break;
    }
    line.text("QL_DG_Delete %d", m_keyValue);
    m_ret = QL_DG_Delete(m_adapter, m_keyValue);
    line.text(" ret  %d", m_ret);
}

void DeletePackageVD::wipeMembers(const uint8_t* group)
{
    ApiLog::mark(m_log, "DeletePackageVD retry");
    // The count comes from the record, so it is capped at the number of id slots to keep the loop
    // inside the array; the spares below are capped the same way.
    const size_t members = std::min<size_t>(group[di::kPDCount], di::kPDIDCount);
    for (size_t i = 0; i < members; ++i) {
        const uint16_t disk = bytes::u16le(group, di::kPDIDs + 2 * i);
        m_ret = QL_PD_WipeHDMDD(m_adapter, disk, 1);
        ApiLog::line(m_log, "DeletePackageVD", "wipe %d ret %d", disk, m_ret);
    }
    const size_t spares = std::min<size_t>(group[di::kSpareCount], di::kSpareIDCount);
    for (size_t i = 0; i < spares; ++i) {
        const uint16_t disk = bytes::u16le(group, di::kSpareIDs + 2 * i);
        m_ret = QL_PD_WipeHDMDD(m_adapter, disk, 1);
        ApiLog::line(m_log, "DeletePackageVD", "wipe %d ret %d", disk, m_ret);
    }
    // If the group lists neither members nor spares, no wipe runs, m_ret still holds 76 and that
    // becomes kNoDeviceHandle.
    if (m_ret != 0)
        m_ret = ql::status::kNoDeviceHandle;
}
