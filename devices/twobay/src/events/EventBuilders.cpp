/*
 * Assembles the table that assigns a builder function to each kind of photograph, and holds the
 * helpers those builders use to write events. EventCapture::printEvents indexes the table by kind
 * and calls the entry with two successive photographs and a context. The builder then reaches
 * appendEvent or appendArrayEvent, which make an element in the context's document and add it at
 * the end of the context's root, so call order is document order.
 */
#include "EventBuilderSupport.h"

#include "devices/twobay/events/EventElementWriter.h"

namespace Kelvor {

EventBuilders eventBuilders(const EventFamilyTraits& family)
{
    using namespace EventBuilding;
    EventBuilders builders;
    builders[FanEventKind] = addFanEvent;
    // addHDDEvent takes a fourth argument that the common builder signature lacks, so the lambda
    // supplies it. The value is captured by copy, which lets the table outlive the family
    // reference.
    builders[HDDEventKind] = [encrypted = family.encryptedDiskState](const AbstractEventState& previous,
                                                                     const AbstractEventState& current,
                                                                     const EventBuildContext& context) {
        return addHDDEvent(previous, current, context, encrypted);
    };
    builders[TemperatureEventKind] = addTemperatureEvent;
    builders[PowerModeEventKind] = addPowerModeEvent;
    // Bound in the same way: the family's gate is copied into the lambda and passed on as the
    // extra argument.
    builders[AcknowledgeEventKind] = [gate = family.acknowledgeInitiatorGate](const AbstractEventState& previous,
                                                                              const AbstractEventState& current,
                                                                              const EventBuildContext& context) {
        return addAcknowledgeEvent(previous, current, context, gate);
    };
    builders[PackageVDEventKind] = addPackageVDEvent;
    builders[PackageVDRebuildProgressEventKind] = addPackageVDRebuildProgressEvent;
    builders[RAIDEventKind] = addRAIDEvent;
    builders[AdapterFeatureEventKind] = addAdapterFeatureEvent;
    builders[ForceUpdateVDEventKind] = addForceUpdateVDEvent;
    builders[ForceUpdatePDEventKind] = addForceUpdatePDEvent;
    builders[AdapterAliasEventKind] = addAdapterAliasEvent;
    builders[RebuildProcessAffectedByPowerModeEventKind] = addRebuildProcessAffectedByPowerModeEvent;
    return builders;
}

namespace EventBuilding {

EventDescriptor forceUpdate(EventTypes::InternalForceUpdateEventType type)
{
    using Type = EventTypes::InternalForceUpdateEventType;
    // Any type other than the adapter's or the array's takes the disks' name, while the code still
    // comes from the value itself.
    const char* name = type == Type::INTERNAL_FORCE_UPDATE_ADAPTER ? "INTERNAL_FORCE_UPDATE_ADAPTER"
                       : type == Type::INTERNAL_FORCE_UPDATE_VD    ? "INTERNAL_FORCE_UPDATE_VD"
                                                                   : "INTERNAL_FORCE_UPDATE_PD";
    return {code(type), kInfo, "EvtClass_INTERNAL_FORCE_UPDATE", name};
}

void appendArrayEvent(const EventBuildContext& context, int64_t timeStamp, const EventDescriptor& descriptor,
                      const std::vector<int32_t>& params)
{
    // The element must be made by the same document that holds the root, since tinyxml2 refuses to
    // insert a node of another document. Once inserted, it belongs to that document and is not to
    // be deleted here.
    context.root->InsertEndChild(
        EventElementWriter::makeEventElement(context.document, timeStamp, context.adapterId, context.serial, kClassVD,
                                             descriptor, context.packageVDID, params, &context.packageVDName));
}

tinyxml2::XMLElement* appendEvent(const EventBuildContext& context, int64_t timeStamp, int32_t eventClass,
                                  const EventDescriptor& descriptor, int64_t deviceId,
                                  const std::vector<int32_t>& params)
{
    // Unlike appendArrayEvent, this passes the caller's class and device id and no name.
    tinyxml2::XMLElement* event = EventElementWriter::makeEventElement(
        context.document, timeStamp, context.adapterId, context.serial, eventClass, descriptor, deviceId, params);
    context.root->InsertEndChild(event);
    // The pointer stays valid only as long as the context's document, which owns the element.
    return event;
}

int32_t raidTypeOf(uint8_t mode)
{
    switch (mode) {
    case 0:
        return code(EnumTypes::RAIDType::RAID_0);
    case 1:
        return code(EnumTypes::RAIDType::RAID_1);
    case 3:
        return code(EnumTypes::RAIDType::RAID_JBOD);
    // Mode 2 and everything above 3 end here.
    default:
        return code(EnumTypes::RAIDType::RAID_Undefined);
    }
}

} // namespace EventBuilding
} // namespace Kelvor
