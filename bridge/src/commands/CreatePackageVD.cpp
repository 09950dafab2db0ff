/*
 * Builds an array from a list of disks, with an optional spare. replacePara() gathers the request
 * in m_record, createArray() adds what the controller has to tell (the block size and whether one
 * call can create everything), and create() sends the parameters and hands back the new group's
 * id. The disk cache and the spare are then set on that id. m_ret links the steps: each one runs
 * only while it is still 0, so the first failure skips the rest.
 */
#include "commands/CreatePackageVD.h"

#include "commands/ApiLog.h"
#include "commands/RequestFields.h"
#include "commands/UsbRescan.h"
#include "core/BridgeRegistration.h"
#include "platform/Bytes.h"
#include "ql_api/QlApi.h"
#include "readers/APIAdapterInfoData.h"
#include "readers/APIDGConfigData.h"
#include "readers/APIPdInfoData.h"

#include <cstring>
#include <vector>

QLBRIDGE_REGISTER_COMMAND(CreatePackageVD);

namespace bytes = platform::bytes;
namespace dp = ql::dg_param;
namespace vp = ql::vd_param;

void CreatePackageVD::prepare(unsigned char adapter)
{
    m_adapter = adapter;
    // Both outlast a request and must be reset here: createArray() does not clear m_ret itself, so
    // an old error would stop the next creation before it began.
    m_ret = 0;
    m_refused = false;
}

void CreatePackageVD::replacePara(const StructMiddle& request)
{
    RequestFields fields(request);
    // The limit is one less than the field's size, which leaves a byte for the terminator.
    fields.text("Name", m_record.name, sizeof(m_record.name), sizeof(m_record.name) - 1);
    fields.number("RAID", m_record.raidMode);
    fields.number("Spare", m_record.spare);
    fields.number("SpareDiskID", m_record.spareDisk);
    size_t count = 0;
    std::vector<uint16_t> disks(128);
    // Without disks of its own the request would build an array of the previous request's disks.
    m_refused = !fields.idList("Disks", disks, count);
    if (!m_refused) {
        m_record.diskCount = static_cast<uint8_t>(count);
        std::memcpy(m_record.disks, disks.data(), count * sizeof(uint16_t));
    }
    fields.number("StripeSize", m_record.stripeSize);
    fields.number("PDCache", m_record.pdCache);
    fields.number("InitType", m_record.initType);
    fields.number("ParityNumber", m_record.parityCount);
    fields.number("RoundingScheme", m_record.roundingScheme);
}

void CreatePackageVD::run()
{
    if (m_refused)
        m_ret = ql::status::kInvalidParameter;
    else
        createArray();
    // Runs after a refused or failed creation as well.
    UsbRescan::afterChange(m_adapter, m_log, "CreatePackageVD RescanAdapter");
}

void CreatePackageVD::createArray()
{
    APIPdInfoData disks;
    disks.readSingle(m_adapter);
    bool diskFound = false;
    // The whole array takes its block size from the first listed disk. If that disk is not found,
    // m_ret is set and nothing is created.
    const HDInfoRecord* first = disks.getData(m_record.disks[0], diskFound);
    if (diskFound)
        m_record.blockSize = bytes::u32le(first->raw, ql::hd_info::kBlockSize);
    else
        m_ret = kDiskNotFound;

    APIAdapterInfoData adapters;
    adapters.readSingle(m_adapter);
    bool adapterRead = false;
    const _Adapter_Info* info = adapters.getData(m_adapter, adapterRead);
    // When the adapter's information cannot be read this is false, and creation takes the two-call
    // way.
    const bool oneStep =
        adapterRead && (bytes::u32le(info->raw, ql::adapter_info::kAdvancedFeatures2) & kOneStepCreation) != 0;

    // Only a placeholder until create() replaces it with the id the controller gave.
    uint16_t group = dp::kNewGroup;
    if (m_ret == 0)
        create(oneStep, group);
    if (m_ret == 0)
        setDiskCache(group);
    if (m_ret == 0 && m_record.spare != 0) {
        ApiLog::line(m_log, "CreatePackageVD QL_PD_FreeHD2DGSpare", " hd id %d, dg id %d ", m_record.spareDisk, group);
        // The spare's status becomes the command's result, so an error here can be reported for an
        // array that already exists.
        m_ret = QL_PD_FreeHD2DGSpare(m_adapter, m_record.spareDisk, group);
    }
}

void CreatePackageVD::create(bool oneStep, uint16_t& group)
{
    _Create_PackageVD_Param package;
    std::memset(package.raw, 0, sizeof(package.raw));
    // Both pointers lead into the one package buffer: the single call sends it whole, while the
    // two-call way copies each part out of it.
    uint8_t* vd = package.raw + ql::package_param::kVDPart;
    uint8_t* dg = package.raw + ql::package_param::kDGPart;

    bytes::setU16le(dg, dp::kDGID, dp::kNewGroup);
    std::memcpy(dg + dp::kName, m_record.name, dp::kNameLength);
    dg[dp::kRAIDMode] = m_record.raidMode;
    dg[dp::kSpanCount] = 0;
    dg[dp::kParityCount] = m_record.parityCount;
    bytes::setU16le(dg, dp::kStripeSize, m_record.stripeSize);
    bytes::setU32le(dg, dp::kBlockSize, m_record.blockSize);
    dg[dp::kInitType] = m_record.initType;
    dg[dp::kPDCount] = m_record.diskCount;
    // Each id takes two bytes, so the fourth disk (i = 3) lands at kPDIDs + 6.
    for (size_t i = 0; i < m_record.diskCount; ++i)
        bytes::setU16le(dg, dp::kPDIDs + 2 * i, m_record.disks[i]);

    bytes::setU16le(vd, vp::kVDID, vp::kNewDisk);
    bytes::setU16le(vd, vp::kDGID, dp::kNewGroup);
    std::memcpy(vd + vp::kName, m_record.name, vp::kNameLength);
    vd[vp::kRAIDMode] = m_record.raidMode;
    vd[vp::kSpanCount] = 0;
    vd[vp::kParityCount] = m_record.parityCount;
    vd[vp::kByte23] = 255;
    bytes::setU16le(vd, vp::kStripeSize, m_record.stripeSize);
    bytes::setU64le(vd, vp::kSizeField, 0);
    vd[vp::kRoundingScheme] = m_record.roundingScheme;
    vd[vp::kCreateFlags] = 0;
    vd[vp::kInitType] = m_record.initType;
    bytes::setU32le(vd, vp::kBlockSize, m_record.blockSize);

    if (oneStep) {
        ApiLog::dump(m_log, "CreatePackageVD QL_Create_PackageVD", package.raw, sizeof(package.raw));
        m_ret = QL_Create_PackageVD(m_adapter, &package);
        // The controller writes the new id into the group part of the package, so it can be read
        // only after the call.
        group = bytes::u16le(dg, dp::kDGID);
        return;
    }

    _CreateOrModify_DG_Param groupPart;
    std::memcpy(groupPart.raw, dg, sizeof(groupPart.raw));
    ApiLog::dump(m_log, "CreatePackageVD QL_CreateOrModify_DG", groupPart.raw, sizeof(groupPart.raw));
    m_ret = QL_CreateOrModify_DG(m_adapter, &groupPart, 0);
    // Without a group there is nothing to put the virtual disk in, so the second call is not made.
    if (m_ret != 0)
        return;
    group = bytes::u16le(groupPart.raw, dp::kDGID);

    _CreateOrModify_VD_Param diskPart;
    std::memcpy(diskPart.raw, vd, sizeof(diskPart.raw));
    // The copied part still holds kNewGroup; the id from the first call must replace it so that
    // the disk joins the group just made.
    bytes::setU16le(diskPart.raw, vp::kDGID, group);
    ApiLog::dump(m_log, "CreatePackageVD QL_CreateOrModify_VD", diskPart.raw, sizeof(diskPart.raw));
    m_ret = QL_CreateOrModify_VD(m_adapter, &diskPart);
}

void CreatePackageVD::setDiskCache(uint16_t group)
{
    APIDGConfigData settings;
    settings.readSingle(m_adapter);
    bool read = false;
    _DG_CONFIG* config = settings.getData(group, read);
    // Unreadable settings leave the cache as it is and do not fail the command, since the array
    // already exists.
    if (!read)
        return;
    config->raw[ql::dg_config::kPDCache] = m_record.pdCache;
    ApiLog::line(m_log, "CreatePackageVD QL_DG_SetConfig", " WriteCacheOn %d ", config->raw[ql::dg_config::kPDCache]);
    _DG_CONFIG copy = *config;
    // The status is not kept, so m_ret stays 0 and the spare step still runs.
    QL_DG_SetConfig(m_adapter, group, &copy);
}
