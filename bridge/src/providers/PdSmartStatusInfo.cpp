/*
 * Answers only the SMART part of a disk's record. pollsSmart reads the adapter setting, and
 * writeVerdict then either writes PDSMART as 0 without asking the disk or requests its verdict and
 * writes what came back. The list reads the setting once and passes it along for every disk.
 */
#include "providers/PdSmartStatusInfo.h"

#include "core/BridgeRegistration.h"
#include "parsers/U16Parser.h"
#include "providers/RecordWriter.h"
#include "readers/APIAdapterConfigData.h"
#include "readers/APIPdInfoData.h"
#include "readers/APISMARTVerdict.h"
#include "xml/XMLMiddle.h"

#include "platform/Bytes.h"

QLBRIDGE_REGISTER_INFO(PdSmartStatusInfo);

namespace {

// As the disk's record decides it: no verdict is read while the adapter does not poll SMART (or
// its settings cannot be read).
bool pollsSmart(uint8_t adapter)
{
    APIAdapterConfigData settings;
    settings.readSingle(adapter);
    bool ok = false;
    // The flag is not looked at: the record getData returns is relied on to show no polling when
    // the settings were not found.
    return settings.getData(adapter, ok)->raw[ql::adapter_config::kSMARTPoll] != 0;
}

void writeVerdict(XMLMiddle& document, uint8_t adapter, uint16_t diskId, bool polls)
{
    RecordWriter record(*document.addStruct("PDSMARTStatus"));
    record.u16("ID", diskId);
    if (!polls) {
        record.u8("PDSMART", 0);
        return;
    }
    APISMARTVerdict verdict;
    verdict.readSingle(adapter);
    bool read = false;
    const SmartVerdictRecord& answer = *verdict.getData(diskId, read);
    record.u8("PDSMART", read ? 1 : 0);
    // A failed read leaves SMARTStatus out, so no stale or zero verdict can pass for an answer.
    if (read)
        record.u8("SMARTStatus", answer.raw[smart_array::kStatus]);
}

} // namespace

bool PdSmartStatusInfo::getSingle(unsigned int adapter, const std::string& id, std::string& out)
{
    const uint8_t a = static_cast<uint8_t>(adapter);
    U16Parser parser;
    parser.parse(id);
    uint16_t diskId = 0;
    parser.setValue(diskId);
    XMLMiddle document;
    // The id is not checked against the disk list. An unknown disk still gets a record and a true
    // result.
    writeVerdict(document, a, diskId, pollsSmart(a));
    out = document.toString();
    return true;
}

void PdSmartStatusInfo::getArray(unsigned int adapter, std::string& out)
{
    const uint8_t a = static_cast<uint8_t>(adapter);
    const bool polls = pollsSmart(a);
    APIPdInfoData disks;
    disks.readRange(a);
    XMLMiddle document("PDSMARTStatuses");
    for (; !disks.isEnd(); disks.moveToNext()) {
        bool found = false;
        const HDInfoRecord disk = *disks.getData(disks.getID(), found);
        writeVerdict(document, a, platform::bytes::u16le(disk.raw, ql::hd_info::kID), polls);
    }
    out = document.toString();
}
