#include "devices/core/UniversalAdapterWrapper.h"

#include "devices/core/AnswerBuffer.h"
#include "DecimalText.h"
#include "os/DeviceChangeWatch.h"
#include "devices/core/DeepCloneXMLNode.h"
#include "devices/core/Logging.h"
#include "devices/core/parsers/DevicesSyncParser.h"
#include "devices/core/parsers/LEDGroupRGBConfigurationCommandParser.h"

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>
#include <vocabulary/EventTypes.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace Kelvor {

namespace {

constexpr int StatusInvalidAdapter = static_cast<int>(EnumTypes::ErrorType::Error_InvalidAdapterId);

struct SnapshotEntry {
    std::string serial;
    int id = -1;
    int subDevice = -1;
    const AbstractBridgeWrapper* family = nullptr; // who reported it; not compared

    bool operator==(const SnapshotEntry& other) const
    {
        return serial == other.serial && id == other.id && subDevice == other.subDevice;
    }
};

using Snapshot = std::vector<SnapshotEntry>;

bool containsSerial(const Snapshot& snapshot, const std::string& serial)
{
    return std::any_of(snapshot.begin(), snapshot.end(),
                       [&serial](const SnapshotEntry& entry) { return entry.serial == serial; });
}

int numberOrMinusOne(const char* text)
{
    int value = -1;
    return parseDecimal(text, value) ? value : -1;
}

const char* pluralOf(const std::string& infoType)
{
    if (infoType == "PackageVD") {
        return "PackageVDs";
    }
    if (infoType == "PD") {
        return "PDs";
    }
    if (infoType == "Schedule") {
        return "Schedules";
    }
    if (infoType == "Buzzer") {
        return "Buzzers";
    }
    return "VDDistributions";
}

bool isOneOf(const char* text, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [text](const char* name) { return std::strcmp(text, name) == 0; });
}

void appendChild(tinyxml2::XMLElement* parent, const char* name, const char* text)
{
    tinyxml2::XMLElement* child = parent->GetDocument()->NewElement(name);
    child->SetText(text);
    parent->InsertEndChild(child);
}

void appendChild(tinyxml2::XMLElement* parent, const char* name, int value)
{
    appendChild(parent, name, std::to_string(value).c_str());
}

void appendPlugEvent(tinyxml2::XMLElement* events, const SnapshotEntry& entry, bool pluggedIn)
{
    tinyxml2::XMLElement* event = events->GetDocument()->NewElement("Event");
    appendChild(event, "Index", 0);
    appendChild(event, "AdapterID", entry.id);
    appendChild(event, "Serial", entry.serial.c_str());
    appendChild(event, "Class", static_cast<int>(EnumTypes::EvtClassType::EvtClass_INTERNAL_BRIDGE));
    appendChild(event, "ClassDescription", "EvtClass_INTERNAL_BRIDGE");
    appendChild(event, "Severity",
                static_cast<int>(pluggedIn ? EnumTypes::EvtSeverityType::EvtSeverity_Info
                                           : EnumTypes::EvtSeverityType::EvtSeverity_Warning));
    appendChild(event, "Code",
                static_cast<int>(pluggedIn ? EventTypes::InternalBridgeEventType::INTERNAL_BRIDGE_ADAPTER_PLUG_IN
                                           : EventTypes::InternalBridgeEventType::INTERNAL_BRIDGE_ADAPTER_PLUG_OUT));
    appendChild(event, "CodeDescription",
                pluggedIn ? "INTERNAL_BRIDGE_ADAPTER_PLUG_IN" : "INTERNAL_BRIDGE_ADAPTER_PLUG_OUT");
    tinyxml2::XMLElement* params = events->GetDocument()->NewElement("Params");
    appendChild(params, "Param", entry.subDevice);
    event->InsertEndChild(params);
    events->InsertEndChild(event);
}

const char* childText(const tinyxml2::XMLElement* parent, const char* name)
{
    const tinyxml2::XMLElement* child = parent->FirstChildElement(name);
    return child ? child->GetText() : nullptr;
}

// The older snapshot with the entries that were there from the start but join only now (those of
// families that have just joined, or that a family listed late), each in its place in factory
// order (`rank`), after the entries of its own family that the snapshot holds; one already there
// stays as it is.
Snapshot withJoinedEntries(const Snapshot& older, const Snapshot& joinedEntries,
                           const std::map<const AbstractBridgeWrapper*, std::size_t>& rank)
{
    Snapshot merged;
    merged.reserve(older.size() + joinedEntries.size());
    auto joined = joinedEntries.begin();
    const auto place = [&](const SnapshotEntry& entry) {
        if (!containsSerial(older, entry.serial)) {
            merged.push_back(entry);
        }
    };
    for (const SnapshotEntry& entry : older) {
        while (joined != joinedEntries.end() && rank.at(joined->family) < rank.at(entry.family)) {
            place(*joined++);
        }
        merged.push_back(entry);
    }
    for (; joined != joinedEntries.end(); ++joined) {
        place(*joined);
    }
    return merged;
}

std::unique_ptr<BridgeWrapperFactory> startFamilies(std::vector<BridgeWrapperFactory::Creator> creators,
                                                    std::size_t waitedFor,
                                                    BridgeWrapperFactory::StartedCallback familyStarted)
{
    try {
        return std::make_unique<BridgeWrapperFactory>(std::move(creators), waitedFor, std::move(familyStarted));
    } catch (const std::exception& error) {
        Logging::error() << "UniversalAdapterWrapper: device families failed to start: " << error.what();
    } catch (...) {
        Logging::error() << "UniversalAdapterWrapper: device families failed to start";
    }
    // No exception leaves the device layer: the program runs on, without devices.
    return std::make_unique<BridgeWrapperFactory>(std::vector<BridgeWrapperFactory::Creator>());
}

} // namespace

struct UniversalAdapterWrapper::Data {
    std::map<std::string, AbstractBridgeWrapper*> registry;
    std::string selectedSerial;
    std::unique_ptr<BridgeWrapperFactory> factory;
    std::deque<Snapshot> history;
    // The device families follow the machine's devices; scripted ones (tests) have none to watch.
    std::unique_ptr<DeviceChangeWatch> deviceChanges;
    // The user asked for a scan that no refresh has made yet.
    bool scanAsked = false;
    // What the last refresh listed, by family.
    Snapshot listed;
    // A family joined (or listed a device late) since the last refresh that handed out a list: that
    // refresh lists the families without a scan.
    bool joinOwed = false;

    AbstractBridgeWrapper* selectedWrapper() const { return wrapperOf(selectedSerial); }

    AbstractBridgeWrapper* wrapperOf(const std::string& serial) const
    {
        auto found = registry.find(serial);
        return found == registry.end() ? nullptr : found->second;
    }

    // Families that own at least one registered adapter, in factory order.
    std::vector<AbstractBridgeWrapper*> familiesWithAdapters() const
    {
        std::vector<AbstractBridgeWrapper*> families;
        for (AbstractBridgeWrapper* wrapper : factory->all()) {
            const bool owns = std::any_of(registry.begin(), registry.end(),
                                          [wrapper](const auto& item) { return item.second == wrapper; });
            if (owns) {
                families.push_back(wrapper);
            }
        }
        return families;
    }
};

UniversalAdapterWrapper::UniversalAdapterWrapper()
    : UniversalAdapterWrapper(BridgeWrapperFactory::defaultCreators(), BridgeWrapperFactory::kControllerFamilies)
{
    d->deviceChanges = std::make_unique<DeviceChangeWatch>();
}

std::unique_ptr<UniversalAdapterWrapper>
UniversalAdapterWrapper::withDefaultFamilies(BridgeWrapperFactory::StartedCallback familyStarted)
{
    auto facade = std::make_unique<UniversalAdapterWrapper>(
        BridgeWrapperFactory::defaultCreators(), BridgeWrapperFactory::kControllerFamilies, std::move(familyStarted));
    facade->d->deviceChanges = std::make_unique<DeviceChangeWatch>();
    return facade;
}

UniversalAdapterWrapper::UniversalAdapterWrapper(std::vector<BridgeWrapperFactory::Creator> creators,
                                                 std::size_t waitedFor,
                                                 BridgeWrapperFactory::StartedCallback familyStarted)
    : d(new Data)
{
    d->factory = startFamilies(std::move(creators), waitedFor, std::move(familyStarted));
}

UniversalAdapterWrapper::~UniversalAdapterWrapper()
{
    if (!d) {
        return;
    }
    Logging::info() << "UniversalAdapterWrapper: free resources";
    d->history.clear();
    d->registry.clear();
    d->selectedSerial.clear();
    d->factory.reset();
}

UniversalAdapterWrapper::UniversalAdapterWrapper(UniversalAdapterWrapper&& other) noexcept = default;

UniversalAdapterWrapper& UniversalAdapterWrapper::operator=(UniversalAdapterWrapper&& other) noexcept = default;

const char* UniversalAdapterWrapper::GetBridgeVersion() const
{
    AbstractBridgeWrapper* wrapper = d->selectedWrapper();
    return wrapper ? wrapper->getBridgeVersion() : "";
}

bool UniversalAdapterWrapper::SelectAdapter(const char* serial) const
{
    RefreshAdapters(nullptr);
    return SelectAdapterWithoutRescan(serial);
}

bool UniversalAdapterWrapper::SelectAdapterWithoutRescan(const char* serial) const
{
    if (!serial) {
        Logging::error() << "UniversalAdapterWrapper: serial number is null!";
        return false;
    }
    AbstractBridgeWrapper* wrapper = d->wrapperOf(serial);
    if (!wrapper) {
        Logging::error() << "Adapter not found with serial " << serial;
        d->selectedSerial.clear();
        return false;
    }
    // The selection stands even when the family refuses it.
    d->selectedSerial = serial;
    return wrapper->selectAdapter(serial);
}

void UniversalAdapterWrapper::GetArrayInfo(const char* infoType, char** answer) const
{
    if (!infoType || !answer ||
        !isOneOf(infoType, {"Adapter", "PackageVD", "PD", "Schedule", "Buzzer", "VDDistribution"})) {
        return;
    }
    if (std::strcmp(infoType, "Adapter") == 0) {
        RefreshAdapters(answer);
        return;
    }
    if (AbstractBridgeWrapper* wrapper = d->selectedWrapper()) {
        wrapper->getArrayInfo(infoType, answer);
        return;
    }
    AnswerBuffer::emptyElement(pluralOf(infoType), answer);
}

bool UniversalAdapterWrapper::GetSingleInfo(const char* infoType, const char* id, char** answer) const
{
    if (!infoType || !answer ||
        !isOneOf(infoType, {"Adapter", "PackageVD", "PD", "UpdateProcess", "Buzzer", "VDDistribution"})) {
        return false;
    }
    AbstractBridgeWrapper* wrapper = nullptr;
    if (std::strcmp(infoType, "Adapter") == 0) {
        // Any connected adapter can be read without selecting it.
        RefreshAdapters(nullptr);
        wrapper = id ? d->wrapperOf(id) : nullptr;
    } else {
        wrapper = d->selectedWrapper();
    }
    if (wrapper) {
        return wrapper->getSingleInfo(infoType, id, answer);
    }
    Logging::error() << "Current interface not selected!";
    AnswerBuffer::emptyElement(infoType, answer);
    return false;
}

void UniversalAdapterWrapper::GetCondition(const char* request, char** answer) const
{
    if (AbstractBridgeWrapper* wrapper = d->selectedWrapper()) {
        wrapper->getCondition(request, answer);
    }
}

int UniversalAdapterWrapper::SendCommand(const char* request) const
{
    AbstractBridgeWrapper* wrapper = d->selectedWrapper();
    return wrapper ? wrapper->sendCommand(request) : StatusInvalidAdapter;
}

int UniversalAdapterWrapper::SendCommandWithoutDelay(const char* request) const
{
    AbstractBridgeWrapper* wrapper = d->selectedWrapper();
    return wrapper ? wrapper->sendCommandWthoutDelay(request) : StatusInvalidAdapter;
}

void UniversalAdapterWrapper::GetEvent(char** answer) const
{
    if (!answer) {
        return;
    }
    // The owner of the selection before the refresh: it still holds the events of an adapter
    // that has just gone.
    AbstractBridgeWrapper* noted = d->selectedWrapper();
    RefreshAdapters(nullptr);

    // Adapters that came and went, from the serial sets of each pair of snapshots in both
    // directions, whatever their counts: one leaving while another arrives is two events.
    Snapshot pluggedIn;
    Snapshot pluggedOut;
    while (d->history.size() > 1) {
        const Snapshot older = std::move(d->history.front());
        d->history.pop_front();
        const Snapshot& newer = d->history.front();
        if (older == newer) {
            continue;
        }
        for (const SnapshotEntry& entry : newer) {
            if (!containsSerial(older, entry.serial)) {
                pluggedIn.push_back(entry);
            }
        }
        for (const SnapshotEntry& entry : older) {
            if (!containsSerial(newer, entry.serial)) {
                pluggedOut.push_back(entry);
            }
        }
    }

    if (pluggedIn.empty() && pluggedOut.empty()) {
        if (noted) {
            noted->getEvent(answer);
        } else {
            AnswerBuffer::emptyElement("Events", answer);
        }
        return;
    }

    char* base = nullptr;
    if (noted && containsSerial(pluggedOut, d->selectedSerial)) {
        noted->getEvent(&base);
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* events = nullptr;
    if (base && AnswerBuffer::parse(document, base)) {
        events = document.FirstChildElement("Events");
    }
    if (!events) {
        // A family without events, or one whose events cannot be read, must not cost the plug
        // events: they go out in a list of their own.
        if (base) {
            Logging::error() << "UniversalAdapterWrapper: unreadable events dropped";
        }
        document.Clear();
        events = document.NewElement("Events");
        document.InsertEndChild(events);
    }
    for (const SnapshotEntry& entry : pluggedIn) {
        appendPlugEvent(events, entry, true);
    }
    for (const SnapshotEntry& entry : pluggedOut) {
        appendPlugEvent(events, entry, false);
    }
    FreeData(base);
    AnswerBuffer::print(document, answer);
}

const char* UniversalAdapterWrapper::GetSelectedAdapterSerial() const
{
    return d->selectedSerial.c_str();
}

bool UniversalAdapterWrapper::SelectedAdapterAnswers() const
{
    const AbstractBridgeWrapper* wrapper = d->selectedWrapper();
    return !wrapper || wrapper->currentAdapterAnswers();
}

void UniversalAdapterWrapper::AskForScan() const
{
    d->scanAsked = true;
}

void UniversalAdapterWrapper::ReadStorageAside(const char* serial) const
{
    // While families are still starting, their joins list the devices anew, each a call the
    // window waits for: a read aside would hold the libraries meanwhile. The last join's refresh
    // asks again.
    if (d->factory->starting()) {
        return;
    }
    if (AbstractBridgeWrapper* wrapper = serial ? d->wrapperOf(serial) : nullptr) {
        wrapper->readStorageAside(serial);
    }
}

bool UniversalAdapterWrapper::StorageReadAside(const char* serial, uint64_t& number, char** answer) const
{
    AbstractBridgeWrapper* wrapper = serial ? d->wrapperOf(serial) : nullptr;
    return wrapper && wrapper->storageReadAside(serial, number, answer);
}

void UniversalAdapterWrapper::FreeData(char* buffer)
{
    delete[] buffer;
}

void UniversalAdapterWrapper::FreeData(char** buffer)
{
    if (buffer) {
        delete[] * buffer;
    }
}

void UniversalAdapterWrapper::PrintToBuffer(const tinyxml2::XMLDocument& document, char** answer)
{
    AnswerBuffer::print(document, answer);
}

void UniversalAdapterWrapper::SetLed(unsigned a, unsigned b, unsigned c, unsigned e, unsigned f) const
{
    for (AbstractBridgeWrapper* wrapper : d->familiesWithAdapters()) {
        wrapper->setLedDirect(a, b, c, e, f);
    }
}

bool UniversalAdapterWrapper::SyncLed(const char* request) const
{
    tinyxml2::XMLDocument document;
    if (!AnswerBuffer::parse(document, request)) {
        return false;
    }
    LEDGroupRGBConfigurationArgs configuration;
    const tinyxml2::XMLElement* configurationElement = document.FirstChildElement("LEDGroupRGBConfiguration");
    if (!configurationElement ||
        !LEDGroupRGBConfigurationCommandParser().parseXMLData(configurationElement, configuration)) {
        return false;
    }
    SyncDevicesArgs devices;
    const tinyxml2::XMLElement* devicesElement = document.FirstChildElement("Devices");
    if (!devicesElement || !DevicesSyncParser().parseXMLData(devicesElement, devices)) {
        return false;
    }
    for (AbstractBridgeWrapper* wrapper : d->familiesWithAdapters()) {
        wrapper->syncLedDirect(configuration, devices);
    }
    return true;
}

bool UniversalAdapterWrapper::ReconnectTinctor() const
{
    return true;
}

void UniversalAdapterWrapper::RefreshAdapters(char** answer) const
{
    const std::vector<AbstractBridgeWrapper*> joined = d->factory->takeStarted();
    const std::vector<std::pair<AbstractBridgeWrapper*, std::string>> lateStart = d->factory->takeLateStartAdapters();
    // Every refresh looks, so that a device that came or went is never taken for a mere join.
    // Scripted families (tests) have nothing to watch: for them every refresh is a full one.
    const bool devicesChanged =
        (d->deviceChanges ? d->deviceChanges->changedSinceLastLook() : true) || d->history.empty();
    const bool joinedNow = !joined.empty() || !lateStart.empty();
    // Without a list to hand out a refresh only tells which adapters are there. While no device
    // came or went and no family joined or listed a device late, the registry and the history
    // stand as the last refresh left them, so the event poll costs the families nothing (the
    // controller's rescan sets it up anew).
    if (!answer && !joinedNow && !devicesChanged && !d->scanAsked) {
        return;
    }
    // A scan the user asked for, or the one right after a device came or went, is made by every
    // family; the others a family may skip (see AbstractBridgeWrapperPrivate::rescan).
    const bool userAsked = d->scanAsked;
    const bool scanAsked =
        userAsked || (d->deviceChanges ? d->deviceChanges->lastLookFoundNewChange() : devicesChanged);
    d->scanAsked = false;
    d->joinOwed = d->joinOwed || joinedNow;
    // A refresh owed to a family's join, with no device come or gone, finds the other families'
    // devices as the last refresh did: no family is scanned (the controller library would read and
    // set up every controller anew), and without a list to hand out the families that did not join
    // are not even asked, each keeping the entries it last reported.
    const bool scan = devicesChanged || userAsked || !d->joinOwed;
    const auto mustList = [&](const AbstractBridgeWrapper* wrapper) {
        return answer || scan || std::find(joined.begin(), joined.end(), wrapper) != joined.end() ||
               std::any_of(lateStart.begin(), lateStart.end(),
                           [wrapper](const auto& late) { return late.first == wrapper; });
    };
    tinyxml2::XMLDocument merged;
    tinyxml2::XMLElement* mergedAdapters = merged.NewElement("Adapters");
    merged.InsertEndChild(mergedAdapters);
    d->registry.clear();
    Snapshot snapshot;

    for (AbstractBridgeWrapper* wrapper : d->factory->all()) {
        if (!mustList(wrapper)) {
            for (const SnapshotEntry& entry : d->listed) {
                if (entry.family == wrapper) {
                    d->registry[entry.serial] = wrapper;
                    snapshot.push_back(entry);
                }
            }
            continue;
        }
        if (scan) {
            wrapper->rescan(scanAsked);
        } else {
            wrapper->refreshWithoutScan();
        }
        char* list = nullptr;
        wrapper->getArrayInfo("Adapter", &list);
        tinyxml2::XMLDocument document;
        const tinyxml2::XMLElement* adapters = nullptr;
        if (list && AnswerBuffer::parse(document, list)) {
            adapters = document.FirstChildElement("Adapters");
        }
        for (const tinyxml2::XMLElement* adapter = adapters ? adapters->FirstChildElement("Adapter") : nullptr; adapter;
             adapter = adapter->NextSiblingElement("Adapter")) {
            mergedAdapters->InsertEndChild(deepCloneXMLNode(adapter, &merged));
            const char* id = childText(adapter, "ID");
            const char* serial = childText(adapter, "Serial");
            const char* subDevice = childText(adapter, "SubDevice");
            if (!id || !serial || !subDevice) {
                continue;
            }
            // A later family reporting the same serial takes it over.
            d->registry[serial] = wrapper;
            snapshot.push_back(SnapshotEntry{serial, numberOrMinusOne(id), numberOrMinusOne(subDevice), wrapper});
        }
        FreeData(list);
    }

    if (answer) {
        AnswerBuffer::print(merged, answer);
    }
    if ((!joined.empty() || !lateStart.empty()) && !d->history.empty()) {
        // The adapters of a family that has just ended its first enumeration were there from the
        // start, and so were those a family could list only once they answered: every snapshot of
        // the history gets them, so they make no plug-in event, while a device that came or went
        // meanwhile still makes its event.
        std::map<const AbstractBridgeWrapper*, std::size_t> rank;
        for (AbstractBridgeWrapper* wrapper : d->factory->all()) {
            rank.emplace(wrapper, rank.size());
        }
        const auto listedLate = [&lateStart](const SnapshotEntry& entry) {
            return std::any_of(lateStart.begin(), lateStart.end(), [&entry](const auto& late) {
                return late.first == entry.family && late.second == entry.serial;
            });
        };
        Snapshot joinedEntries;
        for (const SnapshotEntry& entry : snapshot) {
            if (std::find(joined.begin(), joined.end(), entry.family) != joined.end() || listedLate(entry)) {
                joinedEntries.push_back(entry);
            }
        }
        for (Snapshot& older : d->history) {
            older = withJoinedEntries(older, joinedEntries, rank);
        }
    }
    if (answer) {
        d->joinOwed = false;
    }
    d->listed = snapshot;
    if (d->history.empty() || !(d->history.back() == snapshot)) {
        d->history.push_back(std::move(snapshot));
    }
}

} // namespace Kelvor
