// The steps of a RAID change that waits for the device's RAID button. The interface opens its
// confirmation wizard on a request or a time-out and follows the other steps; the codes name the
// enclosure model, chosen by the controller's hardware type.
#include "EventBuilderSupport.h"

#include "devices/twobay/XMLElementWriters.h"
#include "devices/twobay/events/AcknowledgeEventState.h"

#include <array>

namespace Kelvor {
namespace EventBuilding {

namespace {

// The values serve as indexes into StepCodes, so their order must match the code lists in codesOf.
enum Step { Request, Acknowledged, Cancel, Timeout, Finished };
using StepCodes = std::array<int32_t, 5>; // by Step

// An acknowledgeState value, while kArrayOffline below is a packageVDState value.
constexpr uint8_t kAcknowledged = 2;
constexpr uint8_t kArrayOffline = 3;

/** The codes of the model group of a hardware type; null for a type without one. */
const StepCodes* codesOf(uint8_t hardwareType)
{
    using Misc = EventTypes::MiscEventType;
    // Static because callers receive a pointer into this map, which has to outlive the call. Each
    // list is in the order of Step: request, acknowledged, cancel, time-out, finished.
    static const std::map<uint8_t, StepCodes> groups{
        {6,
         {code(Misc::Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_REQUEST),
          code(Misc::Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_ACKNOWLEDGED),
          code(Misc::Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_CANCEL), code(Misc::Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_TIMEOUT),
          code(Misc::Misc_MODIFY_ALDER_RAID_ACKNOWLEDGE_FINISHED)}},
        {7,
         {code(Misc::Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_REQUEST),
          code(Misc::Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_ACKNOWLEDGED),
          code(Misc::Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_CANCEL), code(Misc::Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_TIMEOUT),
          code(Misc::Misc_MODIFY_HAZEL_RAID_ACKNOWLEDGE_FINISHED)}},
        {9,
         {code(Misc::Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_REQUEST),
          code(Misc::Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_ACKNOWLEDGED),
          code(Misc::Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_CANCEL), code(Misc::Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_TIMEOUT),
          code(Misc::Misc_MODIFY_BIRCH_RAID_ACKNOWLEDGE_FINISHED)}},
        {11,
         {code(Misc::Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_REQUEST),
          code(Misc::Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_ACKNOWLEDGED),
          code(Misc::Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_CANCEL),
          code(Misc::Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_TIMEOUT),
          code(Misc::Misc_MODIFY_JUNIPER_RAID_ACKNOWLEDGE_FINISHED)}},
        {22,
         {code(Misc::Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_REQUEST),
          code(Misc::Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_ACKNOWLEDGED),
          code(Misc::Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_CANCEL), code(Misc::Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_TIMEOUT),
          code(Misc::Misc_MODIFY_CEDAR_RAID_ACKNOWLEDGE_FINISHED)}},
    };
    const auto found = groups.find(hardwareType);
    return found == groups.end() ? nullptr : &found->second;
}

/** (previous stage, current stage) to its steps. The ends of a cancelled or timed-out request
 *  (3 or 4 to 0) are the RAID event's. */
const std::map<std::pair<uint8_t, uint8_t>, std::vector<Step>>& stepTransitions()
{
    // A photograph pair can skip a stage: from 0 straight to 2 the request was never seen by
    // itself, so both its steps are reported. Pairs without a row, including two equal stages,
    // make no event.
    static const std::map<std::pair<uint8_t, uint8_t>, std::vector<Step>> table{
        {{0, 1}, {Request}},      {{0, 2}, {Request, Acknowledged}},
        {{1, 2}, {Acknowledged}}, {{1, 0}, {Finished}},
        {{2, 0}, {Finished}},     {{1, 3}, {Cancel}},
        {{1, 4}, {Timeout}},      {{2, 1}, {Request}},
        {{3, 1}, {Request}},      {{4, 1}, {Request}},
    };
    return table;
}

EventDescriptor stepDescriptor(Step step, const StepCodes& codes)
{
    // The model shows only in the numeric code; the text name of a step is the same for every
    // hardware type.
    switch (step) {
    case Request:
        return {codes[Request], kInfo, "MiscEventType", "ACKNOWLEDGE_REQUEST"};
    case Acknowledged:
        return {codes[Acknowledged], kInfo, "MiscEventType", "ACKNOWLEDGE_ACKNOWLEDGED"};
    case Cancel:
        // Cancel and time-out are warnings, the other steps plain information.
        return {codes[Cancel], kWarning, "MiscEventType", "ACKNOWLEDGE_CANCEL"};
    case Timeout:
        return {codes[Timeout], kWarning, "MiscEventType", "ACKNOWLEDGE_TIMEOUT"};
    case Finished:
        // Leaves the switch for the return below it, which also gives the function a result on
        // every path.
        break;
    }
    return {codes[Finished], kInfo, "MiscEventType", "ACKNOWLEDGE_FINISHED"};
}

// The time stamp is not compared, so a later photograph with otherwise equal fields is no change.
// The initiator counts only on request.
bool sameState(const AcknowledgeEventState& a, const AcknowledgeEventState& b, bool withInitiator)
{
    return a.acknowledgeState == b.acknowledgeState && a.requestInstantiated == b.requestInstantiated &&
           a.acknowledgeRAIDFrom == b.acknowledgeRAIDFrom && a.acknowledgeRAIDTo == b.acknowledgeRAIDTo &&
           a.driveQuantityFrom == b.driveQuantityFrom && a.driveQuantityTo == b.driveQuantityTo &&
           a.packageVDState == b.packageVDState && a.hardwareType == b.hardwareType &&
           (!withInitiator || a.raidButtonAcknowledgeInitiator == b.raidButtonAcknowledgeInitiator);
}

int32_t low32(uint64_t value)
{
    // Keeps the low 32 bits of a 64-bit quantity, as event parameters are 32 bits wide:
    // 0x100000002 becomes 2.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

} // namespace

// Compares two consecutive photographs and appends the events of the step between them, returning
// how many were added. The checks run from cheap to specific and each returns 0 before anything is
// written, so a rejected pair leaves the document untouched.
size_t addAcknowledgeEvent(const AbstractEventState& previous, const AbstractEventState& current,
                           const EventBuildContext& context, bool initiatorGate)
{
    const auto [older, newer] = pairOf<AcknowledgeEventState>(previous, current);
    if (!older)
        return 0;
    // Only the RAID changes this program set up, where the family knows who set it up.
    if (initiatorGate && newer->raidButtonAcknowledgeInitiator != 0)
        return 0;
    // Without the gate the initiator is left out of the comparison, so a change of it alone makes
    // no event.
    if (sameState(*older, *newer, initiatorGate))
        return 0;
    // Only the target values 0, 1 and 3 go on.
    if (newer->acknowledgeRAIDTo > 3 || newer->acknowledgeRAIDTo == 2)
        return 0;
    // A hardware type without a code group makes no events at all, not even the forced update.
    const StepCodes* codes = codesOf(newer->hardwareType);
    if (!codes)
        return 0;
    // A difference in another field, say the drive quantity, passes sameState but finds no row
    // while the stage stays the same.
    const auto row = stepTransitions().find({older->acknowledgeState, newer->acknowledgeState});
    if (row == stepTransitions().end())
        return 0;

    // Parameters are told apart by position: the old RAID type, then the drive quantities before
    // and after.
    std::vector<int32_t> params{raidTypeOf(newer->acknowledgeRAIDFrom), low32(newer->driveQuantityFrom),
                                low32(newer->driveQuantityTo)};
    // Judged by the stage reached, not by the single step, so on a change from 0 to 2 the request
    // event carries the two extra parameters as well.
    const bool acknowledged = newer->acknowledgeState == kAcknowledged;
    if (acknowledged) {
        params.push_back(newer->requestInstantiated ? 1 : 0);
        // The adapter may restart by itself when its array was offline.
        params.push_back(older->packageVDState == kArrayOffline || newer->packageVDState == kArrayOffline ? 1 : 0);
    }
    // The device id of these events holds the target RAID type; the old type is the first
    // parameter.
    const int32_t deviceId = raidTypeOf(newer->acknowledgeRAIDTo);
    // All steps of a row share one time stamp and one parameter list, and are appended in the
    // row's order.
    for (Step step : row->second) {
        tinyxml2::XMLElement* event =
            appendEvent(context, newer->timeStamp, kClassMisc, stepDescriptor(step, *codes), deviceId, params);
        addChildElement(context.document, event, "Name", context.packageVDName);
    }
    if (!acknowledged)
        return row->second.size();
    // An acknowledged change also asks for a refresh of the package VD, placed after the step
    // events.
    appendEvent(context, newer->timeStamp, kClassForceUpdate,
                forceUpdate(EventTypes::InternalForceUpdateEventType::INTERNAL_FORCE_UPDATE_VD), context.packageVDID);
    // The forced update is counted too: from 0 to 2 there are two steps and one update, so 3 is
    // returned.
    return row->second.size() + 1;
}

} // namespace EventBuilding
} // namespace Kelvor
