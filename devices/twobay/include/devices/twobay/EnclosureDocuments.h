/*
 * Turns what an enclosure adapter reports into XML text built with tinyxml2. The string-returning
 * writers share one path: guarded() runs a lambda that tests the adapter, fills an Answer element
 * by element and prints it, and a failed test ends early with an empty element instead of an
 * error. distributionList() goes one step further, parsing the text of a single document and
 * cloning its element into its own. The static helpers append to an element the caller already
 * has, so they must be given the document that element belongs to. Between calls nothing is kept
 * but a reference to the model's constants.
 */
#pragma once
// The information documents of the enclosures with one array over a few bays (the two-bay and
// the HID families), written once for both. A family supplies its readings (a `Family` type with
// the adapter type and the static readers below); everything else, element names, their order,
// fixed values and encodings, is the same for both.
//
// Family:
//   using Adapter = std::shared_ptr<...>;
//   static bool usable(const Adapter&);             // may be documented at all
//   static std::string alias(a); static uint8_t maxHDD(a), interfaceType(a), revision(a), baseRAID(a);
//   static std::string mcuVersion(a); static bool identify(a), lowPower(a);
//   static int32_t vdStatus(a);                     // EnumTypes::VDStatusType code, -1 undefined
//   static int32_t pdStatus(uint8_t diskState);     // EnumTypes::PDStatusType code, -1 undefined
//   static HDDStateMap hddStates(a);                // every bay
//   static std::pair<std::string, std::string> unitSerial(a); // trimmed and its short form, UTF-8
//   static constexpr bool kUnitSerialAsksTheFeature; // whether fillUnitSerial itself asks
//                                                    // test(UnitSerialNumberRequest)

#include "devices/core/AnswerBuffer.h"
#include "devices/core/DeepCloneXMLNode.h"
#include "devices/core/MacDriveEntryPoint.h"
#include "devices/core/formatting/DumpFileManager.h"
#include "devices/twobay/Abstract2BayConstants.h"
#include "devices/twobay/TwoBayTypes.h"
#include "devices/twobay/XMLElementWriters.h"

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Kelvor {

namespace EnclosureDocument {

// Gives vocabulary codes the int32_t type in which kUndefined is held, so a mapped code and the
// undefined marker can share one return value and be compared directly.
template <typename E> int32_t code(E value)
{
    return static_cast<int32_t>(value);
}

// Marks a reading with no vocabulary code. arrayList(), array() and disk() test for it and then
// leave their answer empty; the adapter's link type and the PDStatus of the disk list are written
// as they come, -1 included.
constexpr int32_t kUndefined = -1;
// NCQ, 1.5 G, 3.0 G, write cache, 48 bits, SMART and 6.0 G.
constexpr int32_t kDiskFeatures = 253;

/** One answer document with its root. */
struct Answer {
    // NewElement only creates the root; InsertEndChild puts it into the tree, and without that
    // step text() would print a document lacking it.
    explicit Answer(const char* rootName) : root(document.NewElement(rootName)) { document.InsertEndChild(root); }
    std::string text() const { return printXMLToString(document); }

    // Must stay declared before root: members are initialized in declaration order, and root is
    // created from this document. The document also owns root, so the pointer is valid only as
    // long as the Answer.
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root;
};

// Writing never lets an exception cross the document boundary: the answer is then the empty
// root, as for an adapter that cannot be read.
template <typename F> std::string guarded(const char* rootName, F&& write)
{
    // The Answer lives inside write(), so an exception halfway through destroys the partly filled
    // tree. The caller sees either the complete text or the bare root, never a truncated document.
    try {
        return write();
    } catch (...) {
        return emptyXMLDocument(rootName);
    }
}

// Takes a plain byte instead of BaseRAIDMode because the value comes from the device and may match
// no layout. Anything but the three known layouts gives -1, on which the array documents stop.
inline int32_t raidLevel(uint8_t raw)
{
    switch (raw) {
    case RAID0:
        return code(EnumTypes::RAIDType::RAID_0);
    case RAID1:
        return code(EnumTypes::RAIDType::RAID_1);
    case JBOD:
        return code(EnumTypes::RAIDType::RAID_JBOD);
    default:
        return kUndefined;
    }
}

// An interface that is neither Thunderbolt nor USB gives -1; adapter() writes that number into
// AdapterLinkType and still completes the rest of the document.
inline int32_t linkType(uint8_t interfaceType)
{
    switch (interfaceType) {
    case TwoBayStates::InterfaceThunderbolt:
        return code(EnumTypes::AdapterLinkType::AdapterLink_TB);
    case TwoBayStates::InterfaceUSB:
        return code(EnumTypes::AdapterLinkType::AdapterLink_USB);
    default:
        return kUndefined;
    }
}

} // namespace EnclosureDocument

// Holds no readings of its own: a call asks the adapter anew, so two documents written one after
// the other can show different states. Within one document, values that must agree are read once
// and reused.
template <class Family> class EnclosureDocuments {
public:
    using Adapter = typename Family::Adapter;

    // Only the reference is stored, so the constants must outlive this object; a temporary must
    // not be passed.
    explicit EnclosureDocuments(const Abstract2BayConstants& constants) : m_constants(constants) {}

    std::string adapterList(const std::vector<Adapter>& adapters) const;
    std::string adapter(const Adapter& adapter, uint8_t id) const;
    std::string arrayList(const Adapter& adapter) const;
    // Answers only for the model's single array: an id other than packageVDID() gives the empty
    // element. distribution() applies the same rule.
    std::string array(const Adapter& adapter, uint8_t id) const;
    std::string diskList(const Adapter& adapter) const;
    // diskId counts from 1, as in the lists, while the adapter's methods count bays from 0.
    // adapterId is not checked, only written back as AdapterID.
    std::string disk(const Adapter& adapter, uint8_t diskId, uint8_t adapterId) const;
    std::string distribution(const Adapter& adapter, uint8_t id) const;
    std::string distributionList(const Adapter& adapter) const
    {
        // Passes packageVDID() so that the id test in distribution() succeeds. Capturing by
        // reference is fine here because the list calls the function before it returns and does
        // not keep it.
        return distributionList(adapter, [&] { return distribution(adapter, m_constants.packageVDID()); });
    }
    /** The list around the single document `single()` writes (a generator's own, which a model
     *  may replace). */
    std::string distributionList(const Adapter& adapter, const std::function<std::string()>& single) const;

    // Static, as are the two fillers below, because none of them needs the constants. They do not
    // run under guarded() by themselves, so an exception reaches a caller that uses them directly.
    static void addPlatformSpecificPackageVDInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                 tinyxml2::XMLDocument& document);
    static void fillUnitSerial(const Adapter& adapter, tinyxml2::XMLElement* element, tinyxml2::XMLDocument& document);
    static void fillDisks(const Adapter& adapter, tinyxml2::XMLElement* element, tinyxml2::XMLDocument& document);

private:
    // The null test comes first, so Family::usable() is never handed a null adapter and the
    // writers may dereference it once this has returned true.
    static bool usable(const Adapter& adapter) { return adapter && Family::usable(adapter); }
    // During a RAID change the array is still the one of the layout before it.
    template <class A> static uint8_t rawRaid(const A& a, bool changeInAction)
    {
        // Only the low byte of the acknowledged value is the layout: 0x0102 would give 0x02. The
        // caller passes the flag in, so it can use the same reading for its other decisions.
        return changeInAction ? static_cast<uint8_t>(a.getAcknowledgeRAID() & 0xFF) : Family::baseRAID(a);
    }
    // A background activity of the array is reported as a rebuild whenever there is one; no other
    // kind is told apart.
    template <class A> static int32_t vdbgaType(const A& a)
    {
        using namespace EnclosureDocument;
        return a.hasVDBGA() ? code(EnumTypes::VDBGAType::VDBGA_Rebuild) : code(EnumTypes::VDBGAType::VDBGA_None);
    }
    template <class A> static int32_t bgaStatus(const A& a)
    {
        using namespace EnclosureDocument;
        // Tested before the suspended state, so a suspended device without background activity
        // reports None and not AutoPaused.
        if (!a.hasVDBGA())
            return code(EnumTypes::BGAStatusType::BGAStatus_None);
        return a.isSuspended() ? code(EnumTypes::BGAStatusType::BGAStatus_AutoPaused)
                               : code(EnumTypes::BGAStatusType::BGAStatus_Running);
    }

    const Abstract2BayConstants& m_constants;
};

template <class Family> std::string EnclosureDocuments<Family>::adapterList(const std::vector<Adapter>& adapters) const
{
    using namespace EnclosureDocument;
    return guarded("Adapters", [&] {
        Answer answer("Adapters");
        for (size_t i = 0; i < adapters.size(); ++i) {
            const Adapter& adapter = adapters[i];
            // Skipping does not renumber the entries after it. With three adapters of which the
            // middle one is unusable, the IDs written are 0 and 2, which still index the caller's
            // vector.
            if (!usable(adapter))
                continue;
            tinyxml2::XMLElement* entry = addChildGroup(answer.document, answer.root, "Adapter");
            addChildElement(answer.document, entry, "Alias", Family::alias(*adapter));
            // The cast fixes the width, as size_t is not the same type as uint64_t on every
            // platform.
            addChildElement(answer.document, entry, "ID", static_cast<uint64_t>(i));
            addChildElement(answer.document, entry, "MaxPD", Family::maxHDD(*adapter));
            addChildElement(answer.document, entry, "Serial", adapter->getHIDSerialNumber());
            addChildElement(answer.document, entry, "SubDevice", static_cast<int32_t>(m_constants.subDevice()));
        }
        return answer.text();
    });
}

template <class Family> std::string EnclosureDocuments<Family>::adapter(const Adapter& adapter, uint8_t id) const
{
    using namespace EnclosureDocument;
    return guarded("Adapter", [&] {
        Answer answer("Adapter");
        if (!usable(adapter))
            return answer.text();
        tinyxml2::XMLDocument& doc = answer.document;
        tinyxml2::XMLElement* root = answer.root;
        const auto& a = *adapter;
        // Read once because it goes out twice, as MaxPD and as PortCount, and the two must agree.
        const uint8_t bays = Family::maxHDD(a);
        addChildElement(doc, root, "AlarmStatus", int32_t{0});
        addChildElement(doc, root, "Alias", Family::alias(a));
        addChildElement(doc, root, "ID", id);
        addChildElement(doc, root, "AdapterLinkType", linkType(Family::interfaceType(a)));
        addChildElement(doc, root, "MaxPD", bays);
        addChildElement(doc, root, "NXPVersion", Family::mcuVersion(a));
        addChildElement(doc, root, "PortCount", bays);
        addChildElement(doc, root, "Revision", Family::revision(a));
        addChildElement(doc, root, "Serial", a.getHIDSerialNumber());
        addChildElement(doc, root, "SubDevice", static_cast<int32_t>(m_constants.subDevice()));
        // The USB product id goes out under SubVendor, and the vendor id under Vendor further
        // down.
        addChildElement(doc, root, "SubVendor", m_constants.productID());
        addChildElement(doc, root, "SupportIdentify", Family::identify(a));
        addChildElement(doc, root, "Vendor", m_constants.vendorID());
        addChildElement(doc, root, "LowPowerMode", Family::lowPower(a));
        addChildElement(doc, root, "Encrypted", a.isEncrypted());
        // The list is fixed and does not depend on the bays or disks present. Its three modes are
        // exactly the ones raidLevel() can return, so a change to one calls for a change to the
        // other.
        tinyxml2::XMLElement* modes = addChildGroup(doc, root, "SupportRAIDMode");
        for (EnumTypes::RAIDType mode :
             {EnumTypes::RAIDType::RAID_0, EnumTypes::RAIDType::RAID_1, EnumTypes::RAIDType::RAID_JBOD})
            addChildElement(doc, modes, "RAID", code(mode));
        addChildElement(doc, root, "SupportAlias", int32_t{1});
        addChildElement(doc, root, "SupportAudibleAlarm", int32_t{0});
        addChildElement(doc, root, "SupportAutoRebuild", int32_t{0});
        addChildElement(doc, root, "SupportMute", int32_t{0});
        addChildElement(doc, root, "SupportNXPFirmwareUpdate", int32_t{1});
        addChildElement(doc, root, "SupportPerformanceControl", int32_t{0});
        // Asks the device's feature test, so it tells whether the mode is offered; LowPowerMode
        // above is the current state and comes from the family's reading.
        addChildElement(doc, root, "SupportLowPowerMode", a.test(SuspendRequest));
        addChildElement(doc, root, "SupportRAIDFirmwareUpdate", int32_t{0});
        addChildElement(doc, root, "SupportSMARTStatus", int32_t{0});
        addChildElement(doc, root, "SupportUSBConnectionType", int32_t{1});
        addChildElement(doc, root, "SupportEncryption", a.isEncryptionSupported());
        addChildElement(doc, root, "SupportOEMCommandImmediatelyExecuting", true);
        return answer.text();
    });
}

template <class Family> std::string EnclosureDocuments<Family>::arrayList(const Adapter& adapter) const
{
    using namespace EnclosureDocument;
    return guarded("PackageVDs", [&] {
        Answer answer("PackageVDs");
        if (!usable(adapter))
            return answer.text();
        const auto& a = *adapter;
        const int32_t raid = raidLevel(rawRaid(a, a.isRAIDChangeInAction()));
        const int32_t status = Family::vdStatus(a);
        // Tested before the PackageVD element is created, so an array that cannot be described
        // leaves an empty list and not an entry holding -1.
        if (a.getConnectedHDDStates().empty() || raid == kUndefined || status == kUndefined)
            return answer.text();
        tinyxml2::XMLDocument& doc = answer.document;
        tinyxml2::XMLElement* vd = addChildGroup(doc, answer.root, "PackageVD");
        // Null says that the completeness flag is not wanted. The list writes the percentage as it
        // is, whereas array() writes 0 when the flag stays false.
        addChildElement(doc, vd, "BGAPercentage", a.calcPackageVDRebuildPercentage(nullptr));
        addChildElement(doc, vd, "BGAStatus", bgaStatus(a));
        addChildElement(doc, vd, "ID", m_constants.packageVDID());
        addChildElement(doc, vd, "Name", m_constants.packageVDName());
        addChildElement(doc, vd, "RAID", raid);
        // The size of the layout in force, also during a RAID change.
        addChildElement(doc, vd, "Size", a.calcPackageVDAvailableSize(true));
        addChildElement(doc, vd, "VDBGAType", vdbgaType(a));
        addChildElement(doc, vd, "VDStatus", status);
        return answer.text();
    });
}

template <class Family> std::string EnclosureDocuments<Family>::array(const Adapter& adapter, uint8_t id) const
{
    using namespace EnclosureDocument;
    return guarded("PackageVD", [&] {
        Answer answer("PackageVD");
        if (!usable(adapter) || id != m_constants.packageVDID())
            return answer.text();
        const auto& a = *adapter;
        // One snapshot serves both the test for an empty enclosure and the Disks list below, so a
        // disk pulled in between cannot leave the document with an empty list.
        const auto connected = a.getConnectedHDDStates();
        if (connected.empty())
            return answer.text();
        // Read once: the layout, the RAID code and the choice of size calculation all follow from
        // this value. Asking again could mix the old layout with the new one if the change ended
        // meanwhile.
        const bool changing = a.isRAIDChangeInAction();
        const uint8_t raw = rawRaid(a, changing);
        const int32_t raid = raidLevel(raw);
        const int32_t status = Family::vdStatus(a);
        if (raid == kUndefined || status == kUndefined)
            return answer.text();
        tinyxml2::XMLDocument& doc = answer.document;
        tinyxml2::XMLElement* root = answer.root;
        addChildElement(doc, root, "Available", int32_t{0});
        addChildElement(doc, root, "BGAStatus", bgaStatus(a));
        addChildElement(doc, root, "ID", m_constants.packageVDID());
        addChildElement(doc, root, "Name", m_constants.packageVDName());
        // Comes from the adapter's own calculation and not from the snapshot, so it need not equal
        // the number of entries under Disks.
        addChildElement(doc, root, "PDCount", a.calcExpectedPackageVDDiskCount());
        addChildElement(doc, root, "RAID", raid);
        // During a change the size is calculated for the acknowledged layout. The cast is sound
        // because raidLevel() has already rejected a raw value other than RAID0, RAID1 or JBOD.
        addChildElement(doc, root, "Size",
                        changing ? a.calcPackageVDAvailableSize(static_cast<BaseRAIDMode>(raw), true)
                                 : a.calcPackageVDAvailableSize(true));
        addChildElement(doc, root, "Used", int32_t{0});
        addChildElement(doc, root, "VDBGAType", vdbgaType(a));
        addChildElement(doc, root, "VDStatus", status);
        tinyxml2::XMLElement* disks = addChildGroup(doc, root, "Disks");
        for (const auto& entry : connected)
            addChildElement(doc, disks, "ID", static_cast<int32_t>(entry.first + 1));
        addChildElement(doc, root, "Encrypted", a.isEncrypted());
        addChildElement(doc, root, "SupportAddSpareDrive", int32_t{0});
        addChildElement(doc, root, "SupportBGAControl", int32_t{0});
        bool complete = false;
        // The call must come before both elements, since it also sets the flag they use. A result
        // of 40 with the flag false is written as BGAPercentage 0 and SupportBGAPercentage false;
        // with the flag true, as 40 and true.
        const uint8_t percentage = a.calcPackageVDRebuildPercentage(&complete);
        addChildElement(doc, root, "BGAPercentage", static_cast<int32_t>(complete ? percentage : 0));
        addChildElement(doc, root, "SupportBGAPercentage", complete);
        for (const char* name : {"SupportConsistencyCheckArray", "SupportConsistencyCheckAndFixArray",
                                 "SupportDeleteArray", "SupportDiskBlock", "SupportInitialization", "SupportMigration"})
            addChildElement(doc, root, name, int32_t{0});
        addChildElement(doc, root, "SupportModifyArray", int32_t{1});
        for (const char* name :
             {"SupportName", "SupportPDCache", "SupportRebuild", "SupportStripeSize", "SupportVDCache"})
            addChildElement(doc, root, name, int32_t{0});
        addChildElement(doc, root, "SupportVDInitializedState", int32_t{1});
        // The root has no PlatformSpecific yet, so the helper creates one and it becomes the last
        // child.
        addPlatformSpecificPackageVDInfo(adapter, root, doc);
        return answer.text();
    });
}

template <class Family> std::string EnclosureDocuments<Family>::diskList(const Adapter& adapter) const
{
    using namespace EnclosureDocument;
    return guarded("PDs", [&] {
        Answer answer("PDs");
        if (!usable(adapter))
            return answer.text();
        for (const auto& [bay, state] : adapter->getConnectedHDDStates()) {
            tinyxml2::XMLElement* pd = addChildGroup(answer.document, answer.root, "PD");
            // Bays count from 0 and disk IDs from 1: bay 0 becomes ID 1. disk() takes the 1 off
            // again, so the two must change together.
            addChildElement(answer.document, pd, "ID", static_cast<int32_t>(bay + 1));
            // Written without a test for kUndefined, so a connected disk with an unmapped state
            // stays in the list with -1, while disk() gives an empty element for it.
            addChildElement(answer.document, pd, "PDStatus", Family::pdStatus(state));
            addChildElement(answer.document, pd, "Size", adapter->getHDDCapacity(bay, true));
        }
        return answer.text();
    });
}

template <class Family>
std::string EnclosureDocuments<Family>::disk(const Adapter& adapter, uint8_t diskId, uint8_t adapterId) const
{
    using namespace EnclosureDocument;
    return guarded("PD", [&] {
        Answer answer("PD");
        if (!usable(adapter))
            return answer.text();
        const auto states = Family::hddStates(*adapter);
        // The test for 0 must precede the subtraction below, where 0 would wrap to bay 255. With
        // two bays, IDs 1 and 2 pass and 0 and 3 give the empty element.
        if (diskId == 0 || diskId > states.size())
            return answer.text();
        const uint8_t bay = static_cast<uint8_t>(diskId - 1);
        const auto found = states.find(bay);
        // A bay absent from the map is treated like one with an unmapped state: both end in
        // kUndefined and leave by the same return.
        const int32_t status = found == states.end() ? kUndefined : Family::pdStatus(found->second);
        if (status == kUndefined)
            return answer.text();
        tinyxml2::XMLDocument& doc = answer.document;
        tinyxml2::XMLElement* root = answer.root;
        const auto& a = *adapter;
        addChildElement(doc, root, "AdapterID", adapterId);
        addChildElement(doc, root, "BGAPercentage", int32_t{0});
        addChildElement(doc, root, "BGAStatus", int32_t{0});
        addChildElement(doc, root, "DeviceType", code(EnumTypes::DeviceType::Device_DIRECT_ACCESS_BLOCK));
        addChildElement(doc, root, "Feature", kDiskFeatures);
        addChildElement(doc, root, "Firmware", a.getHDDFirmwareRevision(bay));
        addChildElement(doc, root, "ID", diskId);
        addChildElement(doc, root, "Model", a.getHDDModelName(bay));
        // Uses its own constant, separate from the packageVDID() that the array documents carry.
        addChildElement(doc, root, "PackageVDID", m_constants.diskPackageVDID());
        for (const char* name : {"PDBGAType", "PDCache", "PDSMART"})
            addChildElement(doc, root, name, int32_t{0});
        addChildElement(doc, root, "PDStatus", status);
        addChildElement(doc, root, "Serial", a.getHDDSerialNumber(bay));
        addChildElement(doc, root, "Size", a.getHDDCapacity(bay, true));
        for (const char* name : {"SupportBGAControl", "SupportBGAPercentage", "SupportMediaPatrol", "SupportMigration",
                                 "SupportPerformanceControl", "SupportSMARTStatus", "SupportSpare"})
            addChildElement(doc, root, name, int32_t{0});
        return answer.text();
    });
}

template <class Family> std::string EnclosureDocuments<Family>::distribution(const Adapter& adapter, uint8_t id) const
{
    using namespace EnclosureDocument;
    return guarded("VDDistribution", [&] {
        if (!usable(adapter) || id != m_constants.packageVDID())
            return emptyXMLDocument("VDDistribution");
        const auto& a = *adapter;
        if (a.getConnectedHDDStates().empty())
            return emptyXMLDocument("VDDistributions");
        // Read once so that the three sizes below belong to the same layout: all for the
        // acknowledged one during a change, all for the present one otherwise.
        const bool changing = a.isRAIDChangeInAction();
        const auto previous = static_cast<BaseRAIDMode>(a.getAcknowledgeRAID() & 0xFF);
        const uint64_t available =
            changing ? a.calcPackageVDAvailableSize(previous, true) : a.calcPackageVDAvailableSize(true);
        const uint64_t backup = changing ? a.calcPackageVDBackupSize(previous, true) : a.calcPackageVDBackupSize(true);
        const uint64_t unused = changing ? a.calcPackageVDUnusedSize(previous, true) : a.calcPackageVDUnusedSize(true);
        Answer answer("VDDistribution");
        addChildElement(answer.document, answer.root, "ID", m_constants.packageVDID());
        addChildElement(answer.document, answer.root, "Available", available);
        addChildElement(answer.document, answer.root, "Backup", backup);
        addChildElement(answer.document, answer.root, "Unused", unused);
        return answer.text();
    });
}

template <class Family>
std::string EnclosureDocuments<Family>::distributionList(const Adapter& adapter,
                                                         const std::function<std::string()>& single) const
{
    using namespace EnclosureDocument;
    return guarded("VDDistributions", [&] {
        Answer answer("VDDistributions");
        // Returning here also means that single() is not called at all for an unusable adapter or
        // an empty enclosure.
        if (!usable(adapter) || adapter->getConnectedHDDStates().empty())
            return answer.text();
        const std::string text = single();
        tinyxml2::XMLDocument parsed;
        // Text that does not parse leaves the list empty but valid, whatever a model's replacement
        // of the single document returned.
        if (!AnswerBuffer::parse(parsed, text.c_str()))
            return answer.text();
        const tinyxml2::XMLElement* element = parsed.RootElement();
        // Only the root's name is tested, so an empty VDDistribution is still put into the list.
        // The element has to be cloned because a tinyxml2 node belongs to the document that made
        // it, and parsed ends with this block.
        if (element && std::string(element->Name()) == "VDDistribution")
            answer.root->InsertEndChild(deepCloneXMLNode(element, &answer.document));
        return answer.text();
    });
}

template <class Family>
void EnclosureDocuments<Family>::addPlatformSpecificPackageVDInfo(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                                  tinyxml2::XMLDocument& document)
{
    if (!element || !adapter)
        return;
    tinyxml2::XMLElement* platform = element->FirstChildElement("PlatformSpecific");
    // Remembers whether the element was made here: one found in place is filled further and keeps
    // its position among its siblings.
    const bool created = platform == nullptr;
    if (created)
        platform = document.NewElement("PlatformSpecific");
    // Without this feature nothing is filled in, yet a newly made PlatformSpecific is still
    // inserted below, empty.
    if (adapter->test(UnitSerialNumberRequest)) {
        fillUnitSerial(adapter, platform, document);
        fillDisks(adapter, platform, document);
    }
    // Inserting an element that is already a child would unlink it and move it to the end, hence
    // only for a new one.
    if (created)
        element->InsertEndChild(platform);
}

template <class Family>
void EnclosureDocuments<Family>::fillUnitSerial(const Adapter& adapter, tinyxml2::XMLElement* element,
                                                tinyxml2::XMLDocument& document)
{
    // The family's constant decides whether the feature is tested here. Where it is false, a
    // direct caller gets the serial elements without any test, so it must ask first if it cares.
    if (!element || !adapter || (Family::kUnitSerialAsksTheFeature && !adapter->test(UnitSerialNumberRequest)))
        return;
    const auto [serial, shortForm] = Family::unitSerial(*adapter);
    addChildElement(document, element, "USBBridgeSerial", serial);
    addChildElement(document, element, "USBBridgeSerialTrim8Symbols", shortForm);
}

template <class Family>
void EnclosureDocuments<Family>::fillDisks(const Adapter& adapter, tinyxml2::XMLElement* element,
                                           tinyxml2::XMLDocument& document)
{
    // Repeats the test its caller above has made, because this method can also be called on its
    // own; it then adds no Disks element at all.
    if (!element || !adapter || !adapter->test(UnitSerialNumberRequest))
        return;
    tinyxml2::XMLElement* disks = document.NewElement("Disks");
    for (const auto& entry : adapter->findDisks()) {
        // Only the system's own drive entry points know their volumes' mount points.
        const auto drive = std::dynamic_pointer_cast<MacDriveEntryPoint>(entry);
        if (!drive)
            continue;
        tinyxml2::XMLElement* disk = document.NewElement("Disk");
        addChildElement(document, disk, "ID", drive->getBSDName());
        // Writing the document has a side effect here: backupConfigFile() is tried on the disk's
        // mount points in turn until one call returns true. The break leaves only this loop, so
        // the next disk gets its own attempts, and the outcome does not appear in the document.
        for (const std::wstring& mountPoint : drive->getVolumeMountedPoints())
            if (DumpFileManager::backupConfigFile(mountPoint))
                break;
        // Added even when the disk has no mounted volumes, so a Disk entry always has a Volumes
        // child, possibly empty.
        tinyxml2::XMLElement* volumes = document.NewElement("Volumes");
        for (const std::wstring& volume : drive->getMountedVolumes())
            addChildElement(document, volumes, "ID", volume);
        disk->InsertEndChild(volumes);
        disks->InsertEndChild(disk);
    }
    // Inserted last and also when no drive was listed, so an empty Disks element means that none
    // was found, as opposed to the missing one when the feature test fails.
    element->InsertEndChild(disks);
}

} // namespace Kelvor
