#include "devices/twobay/Abstract2BayXMLGenerator.h"

#include "devices/core/AnswerBuffer.h"
#include "devices/core/DeepCloneXMLNode.h"
#include "devices/core/MacDriveEntryPoint.h"
#include "devices/core/formatting/DumpFileManager.h"
#include "devices/twobay/XMLElementWriters.h"

#include <vocabulary/EnumTypes.h>

#include <algorithm>

namespace Kelvor {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using Adapter = Abstract2BayXMLGenerator::Adapter;

template <typename E> int32_t code(E value)
{
    return static_cast<int32_t>(value);
}

constexpr int32_t kUndefined = -1;

/** One answer document with its root. */
struct Answer {
    explicit Answer(const char* rootName) : root(document.NewElement(rootName)) { document.InsertEndChild(root); }
    std::string text() const { return printXMLToString(document); }

    XMLDocument document;
    XMLElement* root;
};

bool usable(const Adapter& adapter)
{
    return adapter && adapter->isMinConfigurationValid();
}

// Writing never lets an exception cross the document boundary: the answer is then the empty
// root, as for an adapter that cannot be read.
template <typename F> std::string guarded(const char* rootName, F&& write)
{
    try {
        return write();
    } catch (...) {
        return emptyXMLDocument(rootName);
    }
}

int32_t raidLevel(uint8_t raw)
{
    switch (raw) {
    case BaseRAID_0:
        return code(EnumTypes::RAIDType::RAID_0);
    case BaseRAID_1:
        return code(EnumTypes::RAIDType::RAID_1);
    case BaseRAID_JBOD:
        return code(EnumTypes::RAIDType::RAID_JBOD);
    default:
        return kUndefined;
    }
}

// During a RAID change the array is still the one of the layout before it.
uint8_t rawRaid(const Abstract2BayAdapter& adapter, bool changeInAction)
{
    return changeInAction ? static_cast<uint8_t>(adapter.getAcknowledgeRAID() & 0xFF)
                          : static_cast<uint8_t>(adapter.getBaseRAID(true));
}

int32_t vdStatus(uint8_t packageVDState)
{
    switch (packageVDState) {
    case TwoBayStates::ArrayFunctional:
        return code(EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized);
    case TwoBayStates::ArrayRebuilding:
        return code(EnumTypes::VDStatusType::VDStatus_FunctionalButNotInitialized);
    case TwoBayStates::ArrayDegraded:
        return code(EnumTypes::VDStatusType::VDStatus_Degrade);
    case TwoBayStates::ArrayOffline:
        return code(EnumTypes::VDStatusType::VDStatus_Offline);
    case TwoBayStates::ArrayConflicted:
        return code(EnumTypes::VDStatusType::VDStatus_PluginConflicted);
    default:
        return kUndefined;
    }
}

int32_t vdbgaType(const Abstract2BayAdapter& adapter)
{
    return adapter.hasVDBGA() ? code(EnumTypes::VDBGAType::VDBGA_Rebuild) : code(EnumTypes::VDBGAType::VDBGA_None);
}

int32_t bgaStatus(const Abstract2BayAdapter& adapter)
{
    if (!adapter.hasVDBGA())
        return code(EnumTypes::BGAStatusType::BGAStatus_None);
    return adapter.isSuspended() ? code(EnumTypes::BGAStatusType::BGAStatus_AutoPaused)
                                 : code(EnumTypes::BGAStatusType::BGAStatus_Running);
}

int32_t pdStatus(uint8_t state)
{
    switch (state) {
    case TwoBayStates::DiskOnline:
        return code(EnumTypes::PDStatusType::PDStatus_Assigned);
    case TwoBayStates::DiskEncrypted:
        return code(EnumTypes::PDStatusType::PDStatus_Assigned_Encrypted);
    default:
        return kUndefined;
    }
}

int32_t linkType(uint8_t interfaceType)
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

// NCQ, 1.5 G, 3.0 G, write cache, 48 bits, SMART and 6.0 G.
constexpr int32_t kDiskFeatures = 253;

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

Abstract2BayXMLGenerator::Abstract2BayXMLGenerator(std::unique_ptr<Abstract2BayConstants>&& constants)
    : m_constants(std::move(constants))
{
}

Abstract2BayXMLGenerator::~Abstract2BayXMLGenerator() = default;
Abstract2BayXMLGenerator::Abstract2BayXMLGenerator(Abstract2BayXMLGenerator&&) noexcept = default;
Abstract2BayXMLGenerator& Abstract2BayXMLGenerator::operator=(Abstract2BayXMLGenerator&&) noexcept = default;

std::string Abstract2BayXMLGenerator::getAdapterArrayInfo(const std::vector<Adapter>& adapters) const
{
    return guarded("Adapters", [&] {
        Answer answer("Adapters");
        for (size_t i = 0; i < adapters.size(); ++i) {
            const Adapter& adapter = adapters[i];
            if (!usable(adapter))
                continue;
            XMLElement* entry = addChildGroup(answer.document, answer.root, "Adapter");
            addChildElement(answer.document, entry, "Alias", adapter->getAlias(true));
            addChildElement(answer.document, entry, "ID", static_cast<uint64_t>(i));
            addChildElement(answer.document, entry, "MaxPD", adapter->getMCUCapabilityMaxHDDCount(true));
            addChildElement(answer.document, entry, "Serial", adapter->getHIDSerialNumber());
            addChildElement(answer.document, entry, "SubDevice", static_cast<int32_t>(constants().subDevice()));
        }
        return answer.text();
    });
}

std::string Abstract2BayXMLGenerator::getSingleAdapterInfo(const Adapter& adapter, uint8_t id) const
{
    return guarded("Adapter", [&] {
        Answer answer("Adapter");
        if (!usable(adapter))
            return answer.text();
        XMLDocument& doc = answer.document;
        XMLElement* root = answer.root;
        const Abstract2BayAdapter& a = *adapter;
        const uint8_t bays = a.getMCUCapabilityMaxHDDCount(true);
        addChildElement(doc, root, "AlarmStatus", int32_t{0});
        addChildElement(doc, root, "Alias", a.getAlias(true));
        addChildElement(doc, root, "ID", id);
        addChildElement(doc, root, "AdapterLinkType", linkType(a.getInterfaceType(true)));
        addChildElement(doc, root, "MaxPD", bays);
        addChildElement(doc, root, "NXPVersion", a.getMCUVersionString(true));
        addChildElement(doc, root, "PortCount", bays);
        addChildElement(doc, root, "Revision", a.getMCURevisionVersion(true));
        addChildElement(doc, root, "Serial", a.getHIDSerialNumber());
        addChildElement(doc, root, "SubDevice", static_cast<int32_t>(constants().subDevice()));
        addChildElement(doc, root, "SubVendor", constants().productID());
        addChildElement(doc, root, "SupportIdentify", a.getMCUCapabilityIdentify(true));
        addChildElement(doc, root, "Vendor", constants().vendorID());
        addChildElement(doc, root, "LowPowerMode", a.getPowerModeState(true) == TwoBayStates::PowerLow);
        addChildElement(doc, root, "Encrypted", a.isEncrypted());
        XMLElement* modes = addChildGroup(doc, root, "SupportRAIDMode");
        for (EnumTypes::RAIDType mode :
             {EnumTypes::RAIDType::RAID_0, EnumTypes::RAIDType::RAID_1, EnumTypes::RAIDType::RAID_JBOD})
            addChildElement(doc, modes, "RAID", code(mode));
        addChildElement(doc, root, "SupportAlias", int32_t{1});
        addChildElement(doc, root, "SupportAudibleAlarm", int32_t{0});
        addChildElement(doc, root, "SupportAutoRebuild", int32_t{0});
        addChildElement(doc, root, "SupportMute", int32_t{0});
        addChildElement(doc, root, "SupportNXPFirmwareUpdate", int32_t{1});
        addChildElement(doc, root, "SupportPerformanceControl", int32_t{0});
        addChildElement(doc, root, "SupportLowPowerMode", a.test(SuspendRequest));
        addChildElement(doc, root, "SupportRAIDFirmwareUpdate", int32_t{0});
        addChildElement(doc, root, "SupportSMARTStatus", int32_t{0});
        addChildElement(doc, root, "SupportUSBConnectionType", int32_t{1});
        addChildElement(doc, root, "SupportEncryption", a.isEncryptionSupported());
        addChildElement(doc, root, "SupportOEMCommandImmediatelyExecuting", true);
        return answer.text();
    });
}

std::string Abstract2BayXMLGenerator::getPackageVDArrayInfo(const Adapter& adapter) const
{
    return guarded("PackageVDs", [&] {
        Answer answer("PackageVDs");
        if (!usable(adapter))
            return answer.text();
        const Abstract2BayAdapter& a = *adapter;
        const int32_t raid = raidLevel(rawRaid(a, a.isRAIDChangeInAction()));
        const int32_t status = vdStatus(a.getPackageVDState(true));
        if (a.getConnectedHDDStates().empty() || raid == kUndefined || status == kUndefined)
            return answer.text();
        XMLDocument& doc = answer.document;
        XMLElement* vd = addChildGroup(doc, answer.root, "PackageVD");
        addChildElement(doc, vd, "BGAPercentage", a.calcPackageVDRebuildPercentage(nullptr));
        addChildElement(doc, vd, "BGAStatus", bgaStatus(a));
        addChildElement(doc, vd, "ID", constants().packageVDID());
        addChildElement(doc, vd, "Name", constants().packageVDName());
        addChildElement(doc, vd, "RAID", raid);
        // The size of the layout in force, also during a RAID change.
        addChildElement(doc, vd, "Size", a.calcPackageVDAvailableSize(true));
        addChildElement(doc, vd, "VDBGAType", vdbgaType(a));
        addChildElement(doc, vd, "VDStatus", status);
        return answer.text();
    });
}

std::string Abstract2BayXMLGenerator::getSinglePackageVDInfo(const Adapter& adapter, uint8_t id) const
{
    return guarded("PackageVD", [&] {
        Answer answer("PackageVD");
        if (!usable(adapter) || id != constants().packageVDID())
            return answer.text();
        const Abstract2BayAdapter& a = *adapter;
        const HDDStateMap connected = a.getConnectedHDDStates();
        if (connected.empty())
            return answer.text();
        const bool changing = a.isRAIDChangeInAction();
        const uint8_t raw = rawRaid(a, changing);
        const int32_t raid = raidLevel(raw);
        const int32_t status = vdStatus(a.getPackageVDState(true));
        if (raid == kUndefined || status == kUndefined)
            return answer.text();
        XMLDocument& doc = answer.document;
        XMLElement* root = answer.root;
        addChildElement(doc, root, "Available", int32_t{0});
        addChildElement(doc, root, "BGAStatus", bgaStatus(a));
        addChildElement(doc, root, "ID", constants().packageVDID());
        addChildElement(doc, root, "Name", constants().packageVDName());
        addChildElement(doc, root, "PDCount", a.calcExpectedPackageVDDiskCount());
        addChildElement(doc, root, "RAID", raid);
        addChildElement(doc, root, "Size",
                        changing ? a.calcPackageVDAvailableSize(static_cast<BaseRAIDMode>(raw), true)
                                 : a.calcPackageVDAvailableSize(true));
        addChildElement(doc, root, "Used", int32_t{0});
        addChildElement(doc, root, "VDBGAType", vdbgaType(a));
        addChildElement(doc, root, "VDStatus", status);
        XMLElement* disks = addChildGroup(doc, root, "Disks");
        for (const auto& entry : connected)
            addChildElement(doc, disks, "ID", static_cast<int32_t>(entry.first + 1));
        addChildElement(doc, root, "Encrypted", a.isEncrypted());
        addChildElement(doc, root, "SupportAddSpareDrive", int32_t{0});
        addChildElement(doc, root, "SupportBGAControl", int32_t{0});
        bool complete = false;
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
        addPlatformSpecificPackageVDInfo(adapter, root, doc);
        return answer.text();
    });
}

std::string Abstract2BayXMLGenerator::getPDArrayInfo(const Adapter& adapter) const
{
    return guarded("PDs", [&] {
        Answer answer("PDs");
        if (!usable(adapter))
            return answer.text();
        for (const auto& [bay, state] : adapter->getConnectedHDDStates()) {
            XMLElement* pd = addChildGroup(answer.document, answer.root, "PD");
            addChildElement(answer.document, pd, "ID", static_cast<int32_t>(bay + 1));
            addChildElement(answer.document, pd, "PDStatus", pdStatus(state));
            addChildElement(answer.document, pd, "Size", adapter->getHDDCapacity(bay, true));
        }
        return answer.text();
    });
}

std::string Abstract2BayXMLGenerator::getSinglePDInfo(const Adapter& adapter, uint8_t diskId, uint8_t adapterId) const
{
    return guarded("PD", [&] {
        Answer answer("PD");
        if (!usable(adapter))
            return answer.text();
        const HDDStateMap states = adapter->getHDDStates(true);
        if (diskId == 0 || diskId > states.size())
            return answer.text();
        const uint8_t bay = static_cast<uint8_t>(diskId - 1);
        const auto found = states.find(bay);
        const int32_t status = found == states.end() ? kUndefined : pdStatus(found->second);
        if (status == kUndefined)
            return answer.text();
        XMLDocument& doc = answer.document;
        XMLElement* root = answer.root;
        const Abstract2BayAdapter& a = *adapter;
        addChildElement(doc, root, "AdapterID", adapterId);
        addChildElement(doc, root, "BGAPercentage", int32_t{0});
        addChildElement(doc, root, "BGAStatus", int32_t{0});
        addChildElement(doc, root, "DeviceType", code(EnumTypes::DeviceType::Device_DIRECT_ACCESS_BLOCK));
        addChildElement(doc, root, "Feature", kDiskFeatures);
        addChildElement(doc, root, "Firmware", a.getHDDFirmwareRevision(bay));
        addChildElement(doc, root, "ID", diskId);
        addChildElement(doc, root, "Model", a.getHDDModelName(bay));
        addChildElement(doc, root, "PackageVDID", constants().diskPackageVDID());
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

std::string Abstract2BayXMLGenerator::getUpdateProcessInfo() const
{
    Answer answer("UpdateProcess");
    addChildElement(answer.document, answer.root, "Percentage", int32_t{0});
    return answer.text();
}

std::string Abstract2BayXMLGenerator::getVDDistributionSingleInfo(const Adapter& adapter, uint8_t id) const
{
    return guarded("VDDistribution", [&] {
        if (!usable(adapter) || id != constants().packageVDID())
            return emptyXMLDocument("VDDistribution");
        const Abstract2BayAdapter& a = *adapter;
        if (a.getConnectedHDDStates().empty())
            return emptyXMLDocument("VDDistributions");
        const bool changing = a.isRAIDChangeInAction();
        const auto previous = static_cast<BaseRAIDMode>(a.getAcknowledgeRAID() & 0xFF);
        Answer answer("VDDistribution");
        addChildElement(answer.document, answer.root, "ID", constants().packageVDID());
        addChildElement(answer.document, answer.root, "Available",
                        changing ? a.calcPackageVDAvailableSize(previous, true) : a.calcPackageVDAvailableSize(true));
        addChildElement(answer.document, answer.root, "Backup",
                        changing ? a.calcPackageVDBackupSize(previous, true) : a.calcPackageVDBackupSize(true));
        addChildElement(answer.document, answer.root, "Unused",
                        changing ? a.calcPackageVDUnusedSize(previous, true) : a.calcPackageVDUnusedSize(true));
        return answer.text();
    });
}

std::string Abstract2BayXMLGenerator::getVDDistributionArrayInfo(const Adapter& adapter) const
{
    return guarded("VDDistributions", [&] {
        Answer answer("VDDistributions");
        if (!usable(adapter) || adapter->getConnectedHDDStates().empty())
            return answer.text();
        const std::string single = getVDDistributionSingleInfo(adapter, constants().packageVDID());
        XMLDocument parsed;
        if (!AnswerBuffer::parse(parsed, single.c_str()))
            return answer.text();
        const XMLElement* distribution = parsed.RootElement();
        if (distribution && std::string(distribution->Name()) == "VDDistribution")
            answer.root->InsertEndChild(deepCloneXMLNode(distribution, &answer.document));
        return answer.text();
    });
}

std::string Abstract2BayXMLGenerator::getScheduleArrayInfo()
{
    return emptyXMLDocument("Schedules");
}

std::string Abstract2BayXMLGenerator::getBuzzerArrayInfo()
{
    return emptyXMLDocument("Buzzers");
}

std::string Abstract2BayXMLGenerator::getBuzzerSingleInfo(const Adapter&, uint8_t)
{
    return emptyXMLDocument("Buzzer");
}

void Abstract2BayXMLGenerator::addPlatformSpecificPackageVDInfo(const Adapter& adapter, XMLElement* element,
                                                                XMLDocument& document)
{
    if (!element || !adapter)
        return;
    XMLElement* platform = element->FirstChildElement("PlatformSpecific");
    const bool created = platform == nullptr;
    if (created)
        platform = document.NewElement("PlatformSpecific");
    if (adapter->test(UnitSerialNumberRequest)) {
        fillPlatformSpecificUnitSerialNumberInfo(adapter, platform, document);
        fillPlatformSpecificDiskInfo(adapter, platform, document);
    }
    if (created)
        element->InsertEndChild(platform);
}

std::string Abstract2BayXMLGenerator::shortUnitSerial(const std::string& serial)
{
    if (serial.size() <= 8)
        return serial;
    const size_t head = serial.size() - 8;
    auto zeros = [](std::string::const_iterator from, std::string::const_iterator to) {
        return std::all_of(from, to, [](char c) { return c == '0'; });
    };
    if (zeros(serial.begin(), serial.begin() + static_cast<std::ptrdiff_t>(head)))
        return serial.substr(head);
    if (zeros(serial.begin() + 8, serial.end()))
        return serial.substr(0, 8);
    return serial;
}

void Abstract2BayXMLGenerator::fillPlatformSpecificUnitSerialNumberInfo(const Adapter& adapter, XMLElement* element,
                                                                        XMLDocument& document)
{
    if (!element || !adapter || !adapter->test(UnitSerialNumberRequest))
        return;
    const std::string serial = trimmed(adapter->getUnitSerialNumber(true));
    addChildElement(document, element, "USBBridgeSerial", serial);
    addChildElement(document, element, "USBBridgeSerialTrim8Symbols", shortUnitSerial(serial));
}

void Abstract2BayXMLGenerator::fillPlatformSpecificDiskInfo(const Adapter& adapter, XMLElement* element,
                                                            XMLDocument& document)
{
    if (!element || !adapter || !adapter->test(UnitSerialNumberRequest))
        return;
    XMLElement* disks = document.NewElement("Disks");
    for (const auto& entry : adapter->findDisks()) {
        // Only the system's own drive entry points know their volumes' mount points.
        const auto drive = std::dynamic_pointer_cast<MacDriveEntryPoint>(entry);
        if (!drive)
            continue;
        XMLElement* disk = document.NewElement("Disk");
        addChildElement(document, disk, "ID", drive->getBSDName());
        for (const std::wstring& mountPoint : drive->getVolumeMountedPoints())
            if (DumpFileManager::backupConfigFile(mountPoint))
                break;
        XMLElement* volumes = document.NewElement("Volumes");
        for (const std::wstring& volume : drive->getMountedVolumes())
            addChildElement(document, volumes, "ID", volume);
        disk->InsertEndChild(volumes);
        disks->InsertEndChild(disk);
    }
    element->InsertEndChild(disks);
}

} // namespace Kelvor
