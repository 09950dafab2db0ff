/*
 * Turns a QuilletAdapterIdentity into the fixed-size adapter information record and answers the
 * adapter request with it. The offset constants place each field, and buildAdapterInfo() writes
 * the identity's values there in little-endian form over a zeroed buffer.
 * registerQuilletAdapterHandlers() installs a read handler that builds the record from the
 * controller's identity and hands it over as the reply data. An offset and the width of the setter
 * used with it belong together: changing one alone shifts or overwrites neighbouring fields.
 */
#include "QuilletAdapterInfo.h"

#include "QuilletController.h"
#include "platform/Bytes.h"

#include <algorithm>

namespace platform::sim {

namespace {
// Offsets of the adapter information record as the firmware lays it out.
constexpr size_t kDriverVersion = 0;
constexpr size_t kFirmwareVersion = 24;
constexpr size_t kBootLoaderVersion = 32;
constexpr size_t kVendor = 64;
constexpr size_t kSubVendor = 66;
constexpr size_t kDevice = 68;
constexpr size_t kSubDevice = 70;
constexpr size_t kPortCount = 72;
constexpr size_t kFeatureFlags = 74;
constexpr size_t kAlarmSupport = 75;
constexpr size_t kRevision = 76;
constexpr size_t kMaxPDPerVD = 77;
constexpr size_t kSupportStripeSize = 78;
constexpr size_t kAdvancedFeatures = 80;
constexpr size_t kMaxPDPerArray = 84;
constexpr size_t kMaxParityDisks = 86;
constexpr size_t kMaxDG = 87;
constexpr size_t kMaxBlock = 88;
constexpr size_t kMaxHD = 90;
constexpr size_t kMaxExpander = 91;
constexpr size_t kMaxPM = 92;
constexpr size_t kMaxVD = 93;
constexpr size_t kSupportRAIDMode = 94;
constexpr size_t kMaxPD = 104;
constexpr size_t kMaxTransferKB = 106;
constexpr size_t kMaxBlockExt = 108;
constexpr size_t kCrossInfoLimit = 112;
constexpr size_t kAdvancedFeatures2 = 116;
constexpr size_t kSerial = 124;
}  // namespace

std::vector<uint8_t> buildAdapterInfo(const QuilletAdapterIdentity& id)
{
    namespace b = platform::bytes;
    // Zeroed first because the fields leave gaps, such as bytes 16-23 and 40-63, which have to
    // read as zero.
    std::vector<uint8_t> record(quillet_adapter_info::kSize, 0);
    uint8_t* r = record.data();
    for (size_t i = 0; i < 4; ++i) {
        // Driver version parts take four bytes, the other two versions two bytes each: for i = 3
        // the writes go to 12, 30 and 38.
        b::setU32le(r, kDriverVersion + 4 * i, id.driverVersion[i]);
        b::setU16le(r, kFirmwareVersion + 2 * i, id.firmwareVersion[i]);
        b::setU16le(r, kBootLoaderVersion + 2 * i, id.bootLoaderVersion[i]);
    }
    b::setU16le(r, kVendor, id.vendor);
    b::setU16le(r, kSubVendor, id.subVendor);
    b::setU16le(r, kDevice, id.device);
    b::setU16le(r, kSubDevice, id.subDevice);
    b::setU8(r, kPortCount, id.portCount);
    b::setU8(r, kFeatureFlags, id.featureFlags);
    b::setU8(r, kAlarmSupport, id.alarmSupport);
    b::setU8(r, kRevision, id.revision);
    b::setU8(r, kMaxPDPerVD, id.maxPDPerVD);
    b::setU16le(r, kSupportStripeSize, id.supportStripeSize);
    b::setU32le(r, kAdvancedFeatures, id.advancedFeatures);
    b::setU8(r, kMaxPDPerArray, id.maxPDPerArray);
    b::setU8(r, kMaxParityDisks, id.maxParityDisks);
    b::setU8(r, kMaxDG, id.maxDG);
    b::setU8(r, kMaxBlock, id.maxBlock);
    b::setU8(r, kMaxHD, id.maxHD);
    b::setU8(r, kMaxExpander, id.maxExpander);
    b::setU8(r, kMaxPM, id.maxPM);
    b::setU8(r, kMaxVD, id.maxVD);
    b::setU16le(r, kSupportRAIDMode, id.supportRAIDMode);
    b::setU16le(r, kMaxPD, id.maxPD);
    b::setU16le(r, kMaxTransferKB, id.maxTransferKB);
    b::setU16le(r, kMaxBlockExt, id.maxBlockExt);
    b::setU8(r, kCrossInfoLimit, id.crossInfoLimit);
    b::setU32le(r, kAdvancedFeatures2, id.advancedFeatures2);
    // A longer serial is cut to its 20 byte field, bytes 124-143. A shorter one keeps the zeros
    // behind it, while one of exactly 20 bytes has no terminator inside the field.
    const size_t serialLength = std::min(id.serial.size(), quillet_adapter_info::kSerialLength);
    b::copyIn(r, kSerial, id.serial.data(), serialLength);
    return record;
}

void registerQuilletAdapterHandlers(QuilletController& controller)
{
    // F0 01: the adapter information record.
    controller.setHandler(0xF0, 0x01, QuilletController::HandlerKind::Read,
                          [](QuilletController& self, const QuilletRequest&, QuilletReply& reply) {
                              // Built anew for each request, so no stored copy has to be kept in
                              // step with the identity.
                              reply.data = buildAdapterInfo(self.identity());
                          });
}

}  // namespace platform::sim
