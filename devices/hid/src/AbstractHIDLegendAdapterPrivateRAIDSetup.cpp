// Changing the enclosure's RAID mode: the request, its withdrawal, the announcement to the
// desktop tool suite, and the staged set-up that the family's event worker drives.
#include "HIDLegendLog.h"
#include "devices/core/Logging.h"
#include "devices/hid/AbstractHIDLegendAdapterPrivate.h"
#include "platform/Clock.h"

namespace Kelvor {

namespace {

using Bytes = AbstractHIDLegendAdapterPrivate::Bytes;
using Function = AbstractHIDLegendAdapterPrivate::Function;
using PacketType = AbstractHIDLegendAdapterPrivate::PacketType;
using Operation = AbstractHIDLegendAdapterPrivate::Operation;

// Gap left after a change of event behaviour or of set-up status, before the next request goes to
// the enclosure.
constexpr uint32_t kRaidSetupPauseMs = 100;

/** SET of function 3 with the mode as its argument. */
Bytes modePacket(uint8_t mode)
{
    return {static_cast<uint8_t>(PacketType::Request), static_cast<uint8_t>(Function::RAIDMode),
            static_cast<uint8_t>(Operation::OpSet), mode};
}

} // namespace

bool AbstractHIDLegendAdapterPrivate::assignRAID(ExtendedRAIDMode mode)
{
    return assignRAID_mac(mode);
}

// Modes that isBaseRAIDMode rejects go out as an ordinary setCommand and leave the set-up fields
// alone. A base mode takes the longer path below. There, true means only that the request was
// sent: the change is still pending until finishRAIDSetup clears the record of it.
bool AbstractHIDLegendAdapterPrivate::assignRAID_mac(ExtendedRAIDMode mode)
{
    const auto byte = static_cast<uint8_t>(mode);
    if (!isBaseRAIDMode(byte))
        return setCommand(Function::RAIDMode, {byte});
    // The enclosure's button decides: the change goes on even without the session.
    setEventPacketRetrieveBehavior(EventBehavior::EventRetrievedWithPacketRequest);
    platform::Clock::sleepMs(kRaidSetupPauseMs);
    // Sent directly: the session is held for the whole change and no answer comes.
    const Bytes packet = modePacket(byte);
    Logging::info() << "RAID setup: SET Feature request: " << hexBytes(packet);
    if (!sendPacket(packet)) {
        Logging::error() << "RAID setup: error for SET command, retrieve";
        Logging::error() << "RAID setup: cancel operation due to error";
        // The event behaviour is put back first, then the pause, then the reset. The result of
        // cancelRAID is dropped, so the caller gets false whether or not the reset worked.
        endRaidSetupEventBehavior();
        platform::Clock::sleepMs(kRaidSetupPauseMs);
        cancelRAID();
        return false;
    }
    // Recorded only once the send has succeeded, so a failed request leaves the earlier timestamp,
    // mode pair and initiator untouched. The pair holds the mode in force and the requested one:
    // going from 0 to 1 stores {0, 1}.
    raidSetupStartTimestamp = platform::Clock::current().steadyNow();
    acknowledgeRAID = {baseRAIDMode, byte};
    // finishRAIDSetup reads this to learn that the event behaviour was switched here and has to be
    // switched back.
    raidButtonAcknowledgeInitiator = InitiatorTWL;
    Logging::info() << "RAID setup initiator: TWL";
    sendIPCEvent({kIPCInfoMessage, kIPCRaidModeAnnouncement, byte});
    return true;
}

bool AbstractHIDLegendAdapterPrivate::cancelRAID() const
{
    Logging::info() << "Cancel RAID Type modification";
    return resetCommand();
}

// The status is stored before the callback runs, so a callback that reads it sees the new value.
// Code that assigns raidSetupStatus directly, as executeRAIDSetup does for Executed and
// finishRAIDSetup for Idle, does not trigger the callback.
void AbstractHIDLegendAdapterPrivate::setRaidSetupStatus(RaidSetupStatus status)
{
    raidSetupStatus.exchange(status);
    invokeCallback(raidSetupCallback);
}

void AbstractHIDLegendAdapterPrivate::addRaidSetupSMCallback(std::function<void()> callback)
{
    replaceCallback(raidSetupCallback, std::move(callback));
}

// Announces Aborted first and resets the device afterwards. acknowledgeRAID and the initiator keep
// their values, which finishRAIDSetup is the one to clear.
void AbstractHIDLegendAdapterPrivate::abortRAIDSetup()
{
    setRaidSetupStatus(RaidSetupStatus::Aborted);
    platform::Clock::sleepMs(kRaidSetupPauseMs);
    cancelRAID();
}

// First stage. InProgress is set only when the event behaviour could be switched, and
// executeRAIDSetup refuses to run in any other state, so the two must be called in this order.
void AbstractHIDLegendAdapterPrivate::prepareRAIDSetup()
{
    Logging::info() << "prepareRAIDSetup: start event mode setup";
    if (setEventPacketRetrieveBehavior(EventBehavior::EventRetrievedWithPacketRequest)) {
        setRaidSetupStatus(RaidSetupStatus::InProgress);
        return;
    }
    Logging::error() << "prepareRAIDSetup: failed to set up event behavior, fallback";
    abortRAIDSetup();
}

// Second stage: sends the mode held in acknowledgeRAID.targetMode, which therefore has to be
// filled in beforehand.
void AbstractHIDLegendAdapterPrivate::executeRAIDSetup()
{
    Logging::info() << "executeRAIDSetup: handle event mode setup";
    // After a failed prepareRAIDSetup the status is Aborted, so this branch aborts again, with a
    // second callback and a second reset.
    if (raidSetupStatus != RaidSetupStatus::InProgress) {
        Logging::error() << "executeRAIDSetup: RAID Setup SM is not in Progress state";
        abortRAIDSetup();
        return;
    }
    Logging::info() << "executeRAIDSetup: Start RAID Type modification";
    const Bytes packet = modePacket(acknowledgeRAID.targetMode);
    Logging::info() << "executeRAIDSetup: SET Feature request: " << hexBytes(packet);
    if (sendPacket(packet)) {
        raidSetupStatus = RaidSetupStatus::Executed;
        return;
    }
    Logging::error() << "executeRAIDSetup: Error send command for function "
                     << static_cast<unsigned>(Function::RAIDMode);
    abortRAIDSetup();
}

// Last stage. The initiator must be tested before it is cleared at the end, or the event behaviour
// would never be restored.
void AbstractHIDLegendAdapterPrivate::finishRAIDSetup()
{
    raidSetupStatus = RaidSetupStatus::Idle;
    if (raidButtonAcknowledgeInitiator == InitiatorTWL) {
        Logging::info() << "finishRAIDSetup: change event retrieval behavior";
        endRaidSetupEventBehavior();
    }
    // Both halves equal means that no change is pending. baseRAIDMode is taken as it stands at
    // this call.
    acknowledgeRAID = {baseRAIDMode, baseRAIDMode};
    raidButtonAcknowledgeInitiator = InitiatorNone;
}

} // namespace Kelvor
