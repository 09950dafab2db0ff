/*
 * Keeps the adapter's configuration record and its OEM state, and answers the class 0xF0 requests
 * that read and write them. registerHandlers() connects functions 0x02 and 0x03 to the record,
 * 0x10 and 0x11 to OEM blocks, and 0x13 to the support bits and link type. All of them work on the
 * same config_ and oem_, so a write shows in the next read. The handlers capture this object,
 * which must outlive the controller's use of them.
 */
#include "QuilletSettings.h"

#include "QuilletController.h"
#include "QuilletEventCodes.h"
#include "QuilletEvents.h"
#include "QuilletState.h"
#include "platform/Bytes.h"

#include <algorithm>
#include <cstring>

namespace platform::sim {

namespace {
namespace b = platform::bytes;
namespace qs = quillet_status;

// Byte offsets in the configuration record. A text takes 20 bytes, 19 for characters and one for
// the terminator, so the serial number fills 24 to 43 and the next text starts at 44.
constexpr size_t kAlarmStatus = 0;
constexpr size_t kAutoRebuild = 1;
constexpr size_t kSmartPoll = 3;
constexpr size_t kCopyBack = 5;
constexpr size_t kSerialNo = 24;
constexpr size_t kTextRoom = 19;

// Byte offsets in an OEM block, which is separate from the configuration record. The tag fills
// bytes 4 to 7, right before the type.
constexpr size_t kLength = 0;
constexpr size_t kTag = 4;
constexpr size_t kType = 8;
constexpr size_t kValue = 9;
constexpr size_t kId = 10;
constexpr size_t kForce = 11;
constexpr char kOemTag[4] = {'K', 'Q', '0', '1'};

// The size test comes first so that the reads after it stay inside the block. readOem() and
// writeOem() rely on this check before they index the block.
bool validOemBlock(const std::vector<uint8_t>& block)
{
    return block.size() >= QuilletSettings::kOemSize && b::u16le(block.data(), kLength) == QuilletSettings::kOemSize &&
           std::memcmp(block.data() + kTag, kOemTag, sizeof(kOemTag)) == 0;
}
} // namespace

QuilletSettings::QuilletSettings(QuilletEvents& events, const std::string& serial) : events_(events)
{
    config_[kAlarmStatus] = 1;
    config_[kAutoRebuild] = 1;
    config_[kSmartPoll] = 1;
    config_[4] = 50; // disk check, sync, init, rebuild and migration rates
    config_[kCopyBack] = 0;
    for (size_t i = 6; i <= 9; ++i)
        config_[i] = 50;
    b::copyIn(config_.data(), kSerialNo, serial.data(), std::min(serial.size(), kTextRoom));
}

// Expects at least kConfigSize bytes; the 0xF0/0x03 handler checks that before calling.
void QuilletSettings::writeConfig(const std::vector<uint8_t>& record)
{
    // A switched setting is announced as the firmware does: one code for on, the next for off.
    namespace ev = quillet_event;
    struct Switch {
        size_t offset;
        uint16_t onCode;
    };
    static const Switch switches[] = {{kSmartPoll, ev::adapter::kSmartOn},
                                      {kAlarmStatus, ev::adapter::kAlarmOn},
                                      {kAutoRebuild, ev::adapter::kAutoRebuildOn},
                                      {kCopyBack, ev::adapter::kCopyBackOn}};
    // Has to run before the copy below, which overwrites the old values. Only a change between
    // zero and non-zero counts, so going from 1 to 2 posts nothing.
    for (const Switch& s : switches) {
        const bool was = config_[s.offset] != 0;
        const bool now = record[s.offset] != 0;
        if (was != now) {
            QuilletEvent event;
            event.eventClass = ev::kAdapterClass;
            event.code = static_cast<uint16_t>(now ? s.onCode : s.onCode + 1);
            events_.post(event);
        }
    }
    std::copy(record.begin(), record.begin() + kConfigSize, config_.begin());
    // Texts stay terminated whatever the host sent.
    config_[kSerialNo + kTextRoom] = 0;
    config_[44 + kTextRoom] = 0;
}

// Answers in place: the type at byte 8 picks the value, and bytes that are not part of the answer
// keep what the host sent. A refused block is left unchanged.
uint8_t QuilletSettings::readOem(std::vector<uint8_t>& block)
{
    if (!validOemBlock(block))
        return qs::kInvalidParameter;
    switch (block[kType]) {
    case 2:
        block[kValue] = oem_.raidStatus;
        break;
    case 3:
        block[kValue] = oem_.driveStatus;
        break;
    case 6:
        block[kValue] = oem_.fanStatus;
        break;
    case 8:
        // A user-request read of "low power" answers the enclosure's power state at byte 10;
        // other requests answer its id there.
        block[kId] = block[kValue] == 0 ? (oem_.lowPower ? 1 : 0) : oem_.enclosureId;
        break;
    case 9:
        std::copy(oem_.nxpVersion.begin(), oem_.nxpVersion.end(), block.begin() + kValue);
        break;
    case 12:
        block[kValue] = oem_.alarmOn ? 1 : 0;
        break;
    case 13:
        block[kValue] = oem_.ringing ? 1 : 0;
        break;
    default:
        return qs::kInvalidParameter;
    }
    return qs::kOk;
}

// Takes only type 8, where the value at byte 9 selects the command.
uint8_t QuilletSettings::writeOem(const std::vector<uint8_t>& block)
{
    if (!validOemBlock(block) || block[kType] != 8)
        return qs::kInvalidParameter;
    switch (block[kValue]) {
    case 0:
        oem_.lowPower = true;
        break;
    case 1:
        oem_.ringing = false;
        break;
    case 2:
        // Bit 0 of the support bits turns this command off: with 3 it is refused, with 2 it is
        // counted.
        if (oem_.supportBits & 1)
            return qs::kInvalidRequest;
        ++oem_.identifyCount;
        break;
    case 4:
        oem_.alarmOn = false;
        // Switching the alarm off silences it too. Command 1 only silences it, so command 10 can
        // make it ring again.
        oem_.ringing = false;
        break;
    case 5:
        oem_.alarmOn = true;
        break;
    case 10:
        // With the alarm off this leaves it silent, yet the command still succeeds and is
        // recorded.
        oem_.ringing = oem_.alarmOn;
        break;
    default:
        return qs::kInvalidParameter;
    }
    // Refused commands return earlier, so the record holds accepted ones only.
    oemWrites_.push_back({block[kType], block[kValue], block[kId], block[kForce]});
    return qs::kOk;
}

void QuilletSettings::registerHandlers(QuilletController& controller)
{
    using Kind = QuilletController::HandlerKind;
    controller.setHandler(0xF0, 0x02, Kind::Read,
                          [this](QuilletController&, const QuilletRequest&, QuilletReply& reply) {
                              reply.data.assign(config_.begin(), config_.end());
                          });
    controller.setHandler(0xF0, 0x03, Kind::Write,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              if (request.data.size() < kConfigSize) {
                                  reply.status = qs::kInvalidParameter;
                                  return;
                              }
                              writeConfig(request.data);
                          });
    controller.setHandler(0xF0, 0x10, Kind::Read,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              // Copied first because readOem() edits its argument and the request
                              // is const. A refused read therefore returns the host's bytes along
                              // with the error status.
                              reply.data = request.data;
                              reply.status = readOem(reply.data);
                          });
    controller.setHandler(0xF0, 0x11, Kind::Write,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              reply.status = writeOem(request.data);
                          });
    controller.setHandler(0xF0, 0x13, Kind::Read,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              if (!validOemBlock(request.data)) {
                                  reply.status = qs::kInvalidParameter;
                                  return;
                              }
                              // Starts from zeros and takes over only the length and tag area,
                              // bytes 0 to 7. The support bits follow at 8 to 11, lowest byte
                              // first, and the link type at 12.
                              reply.data.assign(kOemSize, 0);
                              std::copy(request.data.begin(), request.data.begin() + 8, reply.data.begin());
                              b::setU32le(reply.data.data(), 8, oem_.supportBits);
                              reply.data[12] = oem_.linkType;
                          });
}

} // namespace platform::sim
