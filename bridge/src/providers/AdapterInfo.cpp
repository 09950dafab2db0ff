/*
 * Builds the XML description of one adapter, or a shorter one for each adapter of a range, out of
 * controller records. Each reader first runs readSingle or readRange, and getData then gives the
 * record whose fields are picked out by offset and written through a RecordWriter. The enclosure
 * version takes another path: refreshNxpVersion keeps it in the cache in `management`, which
 * outlives the request, so it has to run before getSingle writes NXPVersion.
 */
#include "providers/AdapterInfo.h"

#include "core/BridgeRegistration.h"
#include "core/Management.h"
#include "parsers/U8Parser.h"
#include "parsers/VersionParser.h"
#include "providers/RecordWriter.h"
#include "readers/APIAdapterConfigData.h"
#include "readers/APIAdapterInfoData.h"
#include "readers/APINXPVer.h"
#include "readers/APIOEMInfo.h"
#include "xml/XMLMiddle.h"

#include "platform/Bytes.h"

#include <algorithm>
#include <cstring>

QLBRIDGE_REGISTER_INFO(AdapterInfo);

namespace bytes = platform::bytes;
namespace ai = ql::adapter_info;
namespace ac = ql::adapter_config;

namespace {
constexpr uint16_t kSubDeviceTwelveBay = 3; // reported as 4 when it carries 12 disks
constexpr uint16_t kDeviceWithoutIdentify = 2;

std::vector<std::string> decimals(const uint16_t* values, uint8_t count)
{
    std::vector<std::string> texts;
    for (uint8_t i = 0; i < count; ++i)
        texts.push_back(RecordWriter::decimal(values[i]));
    return texts;
}

// The enclosure version of adapter `slot`, read unless the cache holds it for the same adapter.
void refreshNxpVersion(uint8_t slot)
{
    // The serial number is read on every call because it is the cache's key: another adapter in
    // the same slot must not be given the old version.
    APIAdapterInfoData owner;
    owner.readSingle(slot);
    bool known = false;
    const _Adapter_Info* info = owner.getData(slot, known);
    std::array<uint8_t, Management::kSerialSize> serial{};
    std::memcpy(serial.data(), info->raw + ai::kSerial, serial.size());

    auto& valid = management.nxpVersionValid[slot];
    auto& cachedSerial = management.nxpVersionSerial()[slot];
    // The serial alone is not enough, since it is stored after a failed read too; `valid` is then
    // false and the next call reads again.
    if (valid && cachedSerial == serial)
        return;
    APINXPVer reader;
    reader.readSingle(slot);
    bool ok = false;
    const _Adapter_OEM_Data* answer = reader.getData(slot, ok);
    // Copied whether or not the read succeeded, so the cached bytes mean something only while
    // `valid` is true.
    std::memcpy(management.nxpVersionCache[slot].data(), answer->raw, Management::kNxpRecordSize);
    cachedSerial = serial;
    valid = ok;
}
} // namespace

bool AdapterInfo::getSingle(unsigned int, const std::string& id, std::string& out)
{
    U8Parser parser;
    // The id follows the 8-bit rules: "257" selects adapter 1, and a text without digits selects
    // 0.
    parser.parse(id);
    uint8_t index = 0;
    parser.setValue(index);

    APIAdapterInfoData infoReader;
    infoReader.readSingle(index);
    bool infoRead = false;
    // A copy, so the fields written below do not depend on the reader's own storage.
    const _Adapter_Info info = *infoReader.getData(index, infoRead);
    APIAdapterConfigData configReader;
    configReader.readSingle(index);
    bool configRead = false;
    const _Adapter_Config_V2 config = *configReader.getData(index, configRead);

    // The enclosure version cache has one slot per possible adapter.
    const uint8_t slot = index >= Management::kMaxAdapters ? 0 : index;
    refreshNxpVersion(slot);
    APIOEMInfo oemInfo;
    oemInfo.readSingle(slot);
    oemInfo.readData();

    XMLMiddle document;
    RecordWriter record(*document.addStruct("Adapter"));
    const uint8_t* i = info.raw;
    const uint8_t* c = config.raw;
    const uint16_t maxPD = bytes::u16le(i, ai::kMaxPD);
    const uint16_t subDevice = bytes::u16le(i, ai::kSubDevice);
    const uint16_t device = bytes::u16le(i, ai::kDevice);
    VersionParser version;

    record.u8("AdapterLinkType", oemInfo.returnLinkType());
    record.u8("AlarmStatus", c[ac::kAlarmStatus]);
    record.text("Alias", RecordWriter::trimmedText(c + ac::kAlias, ac::kTextLength));
    record.u8("AutoRebuild", c[ac::kAutoRebuild]);
    version.parse(versionAt<_Version_Info_CIM>(i, ai::kBootLoaderVersion));
    record.text("Bootloader", version.toString());
    record.u8("CopyBack", c[ac::kCopyBack]);
    record.u16("Device", device);
    record.u8("DiskCheckSpeed", c[ac::kDiskCheckSpeed]);
    version.parse(versionAt<_Version_Info>(i, ai::kDriverVersion));
    record.text("Driver", version.toString());
    version.parse(versionAt<_Version_Info_CIM>(i, ai::kFirmwareVersion));
    record.text("Firmware", version.toString());
    record.u8("ID", slot);
    record.u8("InitSpeed", c[ac::kInitSpeed]);
    // A zero in the 16-bit field falls back to the one-byte field: 0 and 8 are reported as 8.
    record.u16("MaxPD", maxPD != 0 ? maxPD : i[ai::kMaxHD]);
    record.u8("MaxParityDisks", i[ai::kMaxParityDisks]);
    record.u8("MigrateSpeed", c[ac::kMigrateSpeed]);
    // Without a valid cached version the field is left out, not written as zeros.
    if (management.nxpVersionValid[slot]) {
        version.parse(management.nxpVersionCache[slot].data() + ql::oem::kValue);
        record.text("NXPVersion", version.toString());
    }
    record.u8("PortCount", i[ai::kPortCount]);
    record.u8("RebuildSpeed", c[ac::kRebuildSpeed]);
    record.u8("Revision", i[ai::kRevision]);
    record.u8("SMARTPoll", c[ac::kSMARTPoll]);
    record.text("Serial", RecordWriter::trimmedText(i + ai::kSerial, ai::kSerialLength));
    // With 12 disks a 3 becomes 4, with 8 it stays 3. The 16-bit field decides here, not the
    // fallback used for MaxPD.
    record.u16("SubDevice", subDevice == kSubDeviceTwelveBay && maxPD == 12 ? 4 : subDevice);
    record.u16("SubVendor", bytes::u16le(i, ai::kSubVendor));
    // Device 2 reports 0 whatever the OEM record says; others follow supportID.
    record.u8("SupportIdentify", device != kDeviceWithoutIdentify && oemInfo.supportID() ? 1 : 0);

    // One buffer serves both lists, so the RAID values must be turned into texts before the stripe
    // sizes overwrite them. Its 16 places match the larger number passed below.
    uint16_t values[16] = {};
    uint8_t count = 0;
    infoReader.getRAIDSupportArray(count, values, 8);
    record.list("SupportRAIDMode", "RAID", decimals(values, count));
    infoReader.getStripeSizeSupportArray(count, values, 16);
    record.list("SupportStripeSize", "StripeSize", decimals(values, count));
    record.u8("SyncSpeed", c[ac::kSyncSpeed]);
    record.u16("Vendor", bytes::u16le(i, ai::kVendor));

    out = document.toString();
    // The configuration read alone decides the result; `out` is filled in either case.
    return configRead;
}

void AdapterInfo::getArray(unsigned int adapter, std::string& out)
{
    APIAdapterInfoData infoReader;
    infoReader.readRange(static_cast<uint8_t>(adapter));
    APIAdapterConfigData configReader;
    configReader.readSingle(static_cast<uint8_t>(adapter));

    XMLMiddle document("Adapters");
    while (!infoReader.isEnd()) {
        const uint16_t position = infoReader.getID();
        bool ok = false;
        const uint8_t* i = infoReader.getData(position, ok)->raw;
        RecordWriter record(*document.addStruct("Adapter"));
        const uint16_t maxPD = bytes::u16le(i, ai::kMaxPD);
        const uint16_t subDevice = bytes::u16le(i, ai::kSubDevice);
        record.u8("ID", static_cast<uint8_t>(position));
        record.u16("SubDevice", subDevice == kSubDeviceTwelveBay && maxPD >= 12 ? 4 : subDevice);
        // Written as read, without the fallback of getSingle, so a zero stays zero here.
        record.u16("MaxPD", maxPD);
        const uint8_t* c = configReader.getData(position, ok)->raw;
        record.text("Alias", RecordWriter::trimmedText(c + ac::kAlias, ac::kTextLength));
        // The loop's only step forward: a `continue` added above it would have to make this call
        // too.
        infoReader.moveToNext();
    }
    out = document.toString();
}
