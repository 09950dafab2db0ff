/*
 * Presents several bridge families as one bridge and routes calls by adapter serial.
 * RefreshAdapters polls the families, rebuilds the registry from serial to wrapper and records a
 * snapshot when the adapter list changed; GetEvent turns those snapshots into plug events. The
 * selection is kept as a serial and looked up at each use, so it stops resolving when its adapter
 * goes and resolves again once a refresh finds it back. The const methods change this shared data
 * without a lock, so overlapping calls need ordering from outside.
 */
#include "devices/core/UniversalAdapterWrapper.h"

#include "devices/core/AnswerBuffer.h"
#include "DecimalText.h"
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

// One adapter as a single refresh saw it; the numbers are -1 when their text is not a decimal int.
struct SnapshotEntry {
    std::string serial;
    int id = -1;
    int subDevice = -1;

    // Compares the numbers too, so a changed id with the same serial makes a new snapshot.
    bool operator==(const SnapshotEntry& other) const
    {
        return serial == other.serial && id == other.id && subDevice == other.subDevice;
    }
};

using Snapshot = std::vector<SnapshotEntry>;

// Matches by serial alone, so a changed id does not count as a plug event.
bool containsSerial(const Snapshot& snapshot, const std::string& serial)
{
    return std::any_of(snapshot.begin(), snapshot.end(),
                       [&serial](const SnapshotEntry& entry) { return entry.serial == serial; });
}

// "12" gives 12, while null, "12x" or an overflowing number gives -1.
int numberOrMinusOne(const char* text)
{
    int value = -1;
    return parseDecimal(text, value) ? value : -1;
}

// The last return covers "VDDistribution"; GetArrayInfo has already filtered out unknown types and
// handled "Adapter".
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

// text must not be null, because strcmp reads it; callers check that first.
bool isOneOf(const char* text, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [text](const char* name) { return std::strcmp(text, name) == 0; });
}

void appendChild(tinyxml2::XMLElement* parent, const char* name, const char* text)
{
    // The child must be created by the parent's own document, as tinyxml2 does not insert nodes of
    // another one.
    tinyxml2::XMLElement* child = parent->GetDocument()->NewElement(name);
    child->SetText(text);
    parent->InsertEndChild(child);
}

void appendChild(tinyxml2::XMLElement* parent, const char* name, int value)
{
    appendChild(parent, name, std::to_string(value).c_str());
}

// Builds an event that no family reported, with info severity for arrival and warning for removal.
// The sub-device number travels as the only parameter.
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

// Null stands both for a missing child and for one without text, such as <ID/>.
const char* childText(const tinyxml2::XMLElement* parent, const char* name)
{
    const tinyxml2::XMLElement* child = parent->FirstChildElement(name);
    return child ? child->GetText() : nullptr;
}

} // namespace

// The factory owns the wrappers; the registry only points to them and must not be used after the
// factory is gone.
struct UniversalAdapterWrapper::Data {
    std::map<std::string, AbstractBridgeWrapper*> registry;
    std::string selectedSerial;
    std::unique_ptr<BridgeWrapperFactory> factory;
    std::deque<Snapshot> history;

    // Null when nothing is selected or the last refresh no longer found the selected serial.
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
        // Walking the factory instead of the registry lists a family once, even when it owns
        // several adapters.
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

UniversalAdapterWrapper::UniversalAdapterWrapper() : UniversalAdapterWrapper(BridgeWrapperFactory::defaultCreators()) {}

UniversalAdapterWrapper::UniversalAdapterWrapper(std::vector<BridgeWrapperFactory::Creator> creators) : d(new Data)
{
    // An error of a family's start must not leave the device layer and end the program's start:
    // the facade goes on without devices.
    try {
        d->factory.reset(new BridgeWrapperFactory(std::move(creators)));
    } catch (...) {
        // An empty creator list starts no family but leaves a valid factory, which RefreshAdapters
        // and familiesWithAdapters use without a null check.
        d->factory.reset(new BridgeWrapperFactory(std::vector<BridgeWrapperFactory::Creator>()));
    }
}

UniversalAdapterWrapper::~UniversalAdapterWrapper()
{
    // A moved-from object has no data left to release.
    if (!d) {
        return;
    }
    Logging::info() << "UniversalAdapterWrapper: free resources";
    d->history.clear();
    // Drops the pointers before the factory stops and destroys the wrappers they point to.
    d->registry.clear();
    d->selectedSerial.clear();
    d->factory.reset();
}

// The source loses its data, so it may only be destroyed or assigned to afterwards.
UniversalAdapterWrapper::UniversalAdapterWrapper(UniversalAdapterWrapper&& other) noexcept = default;

UniversalAdapterWrapper& UniversalAdapterWrapper::operator=(UniversalAdapterWrapper&& other) noexcept
{
    if (this != &other) {
        // The target's own data (and so its families) goes before it takes the other's.
        d.reset();
        d = std::move(other.d);
    }
    return *this;
}

const char* UniversalAdapterWrapper::GetBridgeVersion() const
{
    AbstractBridgeWrapper* wrapper = d->selectedWrapper();
    return wrapper ? wrapper->getBridgeVersion() : "";
}

// The refresh comes first so that an adapter connected since the last one can be found.
bool UniversalAdapterWrapper::SelectAdapter(const char* serial) const
{
    RefreshAdapters(nullptr);
    return SelectAdapterWithoutRescan(serial);
}

// A null serial keeps the current selection, an unknown one clears it, and a known one is stored
// before the family is asked. False therefore does not tell whether an adapter is selected.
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

// An unknown type leaves answer untouched. "Adapter" needs no selection, as it merges the lists of
// all families.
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
    // Without a selected adapter the caller still gets a well-formed list: "PD" gives <PDs/>.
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
        // For this type id is the serial, looked up after the refresh so that the registry is
        // current.
        wrapper = id ? d->wrapperOf(id) : nullptr;
    } else {
        wrapper = d->selectedWrapper();
    }
    if (wrapper) {
        return wrapper->getSingleInfo(infoType, id, answer);
    }
    Logging::error() << "Current interface not selected!";
    // The caller gets an element to release even though the result is false.
    AnswerBuffer::emptyElement(infoType, answer);
    return false;
}

// Without a selected adapter answer stays untouched, so the caller must initialise it.
void UniversalAdapterWrapper::GetCondition(const char* request, char** answer) const
{
    if (AbstractBridgeWrapper* wrapper = d->selectedWrapper()) {
        wrapper->getCondition(request, answer);
    }
}

// Uses the registry of the last refresh and does not rescan, so an adapter unplugged since then
// still gets the request.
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

// Refreshes the adapters, then answers with plug events if any were found, otherwise with the
// selected family's own events.
void UniversalAdapterWrapper::GetEvent(char** answer) const
{
    if (!answer) {
        return;
    }
    // The owner of the selection before the refresh: it still holds the events of an adapter
    // that has just gone.
    AbstractBridgeWrapper* noted = d->selectedWrapper();
    RefreshAdapters(nullptr);

    // Adapters that came or went, judged by the count of each pair of snapshots: a pair of the
    // same count (one leaving while another arrives) tells nothing.
    Snapshot pluggedIn;
    Snapshot pluggedOut;
    // Other calls also refresh, so several changes may be waiting. The newest snapshot stays as
    // the base for the next call, and a first snapshot alone reports nothing.
    while (d->history.size() > 1) {
        // Taken out before pop_front destroys it; newer then refers to the entry that moved to the
        // front.
        const Snapshot older = std::move(d->history.front());
        d->history.pop_front();
        const Snapshot& newer = d->history.front();
        // From serials A to A and B, B is reported as plugged in; from A and B back to A, B is
        // reported as plugged out.
        if (newer.size() > older.size()) {
            for (const SnapshotEntry& entry : newer) {
                if (!containsSerial(older, entry.serial)) {
                    pluggedIn.push_back(entry);
                }
            }
        } else if (newer.size() < older.size()) {
            for (const SnapshotEntry& entry : older) {
                if (!containsSerial(newer, entry.serial)) {
                    pluggedOut.push_back(entry);
                }
            }
        }
    }

    // No plug events, so the family's answer passes through unchanged.
    if (pluggedIn.empty() && pluggedOut.empty()) {
        if (noted) {
            noted->getEvent(answer);
        } else {
            AnswerBuffer::emptyElement("Events", answer);
        }
        return;
    }

    // The base answer: the last events of the selected adapter when it is among those that went.
    char* base = nullptr;
    // If the selected adapter did not go, its family is not asked for events in this call.
    if (noted && containsSerial(pluggedOut, d->selectedSerial)) {
        noted->getEvent(&base);
    } else {
        AnswerBuffer::emptyElement("Events", &base);
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* events = nullptr;
    if (base && AnswerBuffer::parse(document, base)) {
        events = document.FirstChildElement("Events");
    }
    if (!events) {
        // Handed out as it came; the plug events of this call are not reported.
        if (base) {
            *answer = base;
        }
        return;
    }
    // Arrivals are added before removals, both after any events already in the base answer,
    // whatever order they happened in.
    for (const SnapshotEntry& entry : pluggedIn) {
        appendPlugEvent(events, entry, true);
    }
    for (const SnapshotEntry& entry : pluggedOut) {
        appendPlugEvent(events, entry, false);
    }
    // The document parsed its own copy of the text, so the buffer can go before printing.
    FreeData(base);
    AnswerBuffer::print(document, answer);
}

// Points into the stored selection, so a later selection call can invalidate it. The serial may
// belong to an adapter that is no longer connected.
const char* UniversalAdapterWrapper::GetSelectedAdapterSerial() const
{
    return d->selectedSerial.c_str();
}

// Matches the new[] in AnswerBuffer; null is allowed.
void UniversalAdapterWrapper::FreeData(char* buffer)
{
    delete[] buffer;
}

// The caller's pointer keeps its old value and must not be read or freed again.
void UniversalAdapterWrapper::FreeData(char** buffer)
{
    if (buffer) {
        delete[] * buffer;
    }
}

// Reaches each family that owned an adapter at the last refresh, whatever is selected.
void UniversalAdapterWrapper::SetLed(unsigned a, unsigned b, unsigned c, unsigned e, unsigned f) const
{
    for (AbstractBridgeWrapper* wrapper : d->familiesWithAdapters()) {
        wrapper->setLedDirect(a, b, c, e, f);
    }
}

// Expects two top-level elements, the colour configuration and the device list. Both are read
// before any family is called, so a bad request changes no LEDs; with no families the result is
// still true.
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

// Rebuilds the registry and, if answer is given, prints the merged list of all families.
void UniversalAdapterWrapper::RefreshAdapters(char** answer) const
{
    tinyxml2::XMLDocument merged;
    tinyxml2::XMLElement* mergedAdapters = merged.NewElement("Adapters");
    merged.InsertEndChild(mergedAdapters);
    // Starting empty drops adapters that have gone; the selected serial is left alone.
    d->registry.clear();
    Snapshot snapshot;

    for (AbstractBridgeWrapper* wrapper : d->factory->all()) {
        // The rescan comes before the list is read, and its status is ignored so that one failing
        // family does not hide the others.
        wrapper->sendCommand("<Rescan/>");
        // Starts at null because a family may leave it unset, which then counts as no adapters.
        char* list = nullptr;
        wrapper->getArrayInfo("Adapter", &list);
        tinyxml2::XMLDocument document;
        const tinyxml2::XMLElement* adapters = nullptr;
        if (list && AnswerBuffer::parse(document, list)) {
            adapters = document.FirstChildElement("Adapters");
        }
        for (const tinyxml2::XMLElement* adapter = adapters ? adapters->FirstChildElement("Adapter") : nullptr; adapter;
             adapter = adapter->NextSiblingElement("Adapter")) {
            // Copied because document ends with this loop turn. This comes before the field check,
            // so an adapter lacking an ID, serial or sub-device is listed but cannot be selected.
            mergedAdapters->InsertEndChild(deepCloneXMLNode(adapter, &merged));
            const char* id = childText(adapter, "ID");
            const char* serial = childText(adapter, "Serial");
            const char* subDevice = childText(adapter, "SubDevice");
            if (!id || !serial || !subDevice) {
                continue;
            }
            // A later family reporting the same serial takes it over.
            d->registry[serial] = wrapper;
            snapshot.push_back(SnapshotEntry{serial, numberOrMinusOne(id), numberOrMinusOne(subDevice)});
        }
        FreeData(list);
    }

    if (answer) {
        AnswerBuffer::print(merged, answer);
    }
    // Only a changed list is added, so repeated refreshes do not grow the history. The first one
    // is stored even when empty, giving later arrivals a base to compare with.
    if (d->history.empty() || !(d->history.back() == snapshot)) {
        d->history.push_back(std::move(snapshot));
    }
}

} // namespace Kelvor
