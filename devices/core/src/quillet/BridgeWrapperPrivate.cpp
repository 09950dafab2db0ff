#include "quillet/BridgeWrapperPrivate.h"

#include "devices/core/AnswerBuffer.h"
#include "DecimalText.h"
#include "devices/core/DeepCloneXMLNode.h"
#include "devices/core/Logging.h"
#include "devices/core/QlBridgeApi.h"
#include "platform/ScsiTaskWatch.h"

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace Kelvor {
namespace Quillet {

namespace {

// Low power is OEM value 0 of OEM type 8 (user request).
constexpr const char* LowPowerRequest = "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>";

bool isControllerSubDevice(int subDevice)
{
    return subDevice >= 1 && subDevice <= 4;
}

// The library's answer text is its own and is overwritten by its next call: every call here
// copies the text out before anything else reaches the library.
struct LibraryAnswer {
    bool answered = false;
    std::string text;
};

LibraryAnswer libraryArrayInfo(const char* infoType)
{
    char* out = nullptr;
    ::getArrayInfo(infoType, &out);
    LibraryAnswer answer;
    if (out) {
        answer.answered = true;
        answer.text = out;
    }
    return answer;
}

bool librarySingleInfo(const char* infoType, const char* id, LibraryAnswer& answer)
{
    char* out = nullptr;
    const bool result = ::getSingleInfo(infoType, id, &out);
    answer = LibraryAnswer();
    if (out) {
        answer.answered = true;
        answer.text = out;
    }
    return result;
}

LibraryAnswer libraryCondition(const char* request)
{
    char* out = nullptr;
    ::getCondition(request, &out);
    LibraryAnswer answer;
    if (out) {
        answer.answered = true;
        answer.text = out;
    }
    return answer;
}

// How long after the window's last use of the library the storage reader may take a turn: the
// window's calls come in bursts (a page's reads, a refresh), which its turns would each hold up.
// A listing is often followed by another (the start's, a family's join, a device chosen) and by
// the reads of a page: the reader keeps off longer after one.
constexpr std::chrono::seconds WindowQuiet{1};
constexpr std::chrono::seconds ListingQuiet{3};

// The status a request that ran out its time-out ends with, given for a call answered at once for
// a controller that does not answer.
constexpr int FailedStatus = 1;

using platform::RegistryEntryId;

bool contains(const std::vector<RegistryEntryId>& devices, RegistryEntryId device)
{
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

std::string printed(const tinyxml2::XMLElement& element)
{
    tinyxml2::XMLPrinter printer(nullptr, true);
    element.Accept(&printer);
    return printer.CStr();
}

void handOut(const LibraryAnswer& libraryAnswer, char** answer)
{
    if (libraryAnswer.answered) {
        AnswerBuffer::copy(libraryAnswer.text.c_str(), answer);
    }
}

const char* childText(const tinyxml2::XMLElement* parent, const char* name)
{
    const tinyxml2::XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    return child ? child->GetText() : nullptr;
}

bool isRescan(const char* request)
{
    tinyxml2::XMLDocument document;
    if (!AnswerBuffer::parse(document, request)) {
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    return root && std::strcmp(root->Name(), "Rescan") == 0;
}

// Adds the flags to the record the library gave and hands out a copy of it.
bool answerWithFlags(const char* infoType, const char* id, char** answer,
                     void (*appendFlags)(tinyxml2::XMLElement*, int), int subDevice)
{
    LibraryAnswer library;
    const bool result = librarySingleInfo(infoType, id, library);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* record = nullptr;
    if (library.answered && AnswerBuffer::parse(document, library.text.c_str())) {
        record = document.FirstChildElement(infoType);
    }
    if (!record) {
        return result;
    }
    appendFlags(record, subDevice);
    tinyxml2::XMLDocument out;
    out.InsertEndChild(deepCloneXMLNode(record, &out));
    AnswerBuffer::print(out, answer);
    return true;
}

} // namespace

BridgeWrapperPrivate::BridgeWrapperPrivate()
    : m_silent([this](const std::string& serial) { return probe(serial); }),
      m_reader([this](const std::string& serial, const char* infoType, const char* id,
                      const std::function<bool()>& wanted) { return readAside(serial, infoType, id, wanted); })
{
}

BridgeWrapperPrivate::~BridgeWrapperPrivate() = default;

template <class Call> BridgeWrapperPrivate::Met BridgeWrapperPrivate::watched(Call&& call, bool askTheStopped)
{
    Met met;
    {
        const platform::ScsiTaskWatch watch(askTheStopped ? std::vector<RegistryEntryId>() : m_stoppedDevices);
        call();
        met.devices = watch.devicesMet();
        met.stoppedDevices = watch.stoppedDevicesMet();
    }
    for (RegistryEntryId device : met.devices) {
        const auto known = std::find(m_stoppedDevices.begin(), m_stoppedDevices.end(), device);
        if (contains(met.stoppedDevices, device)) {
            if (known == m_stoppedDevices.end())
                m_stoppedDevices.push_back(device);
        } else if (known != m_stoppedDevices.end()) {
            m_stoppedDevices.erase(known); // it answers again
        }
    }
    return met;
}

const char* BridgeWrapperPrivate::getBridgeVersion() const
{
    return ::getBridgeVersion();
}

void BridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    if (infoType && std::strcmp(infoType, "Adapter") == 0) {
        const WindowTurn library(*this);
        // A refresh owed to another family's join: the records the window reads next and the
        // selection after them need not ask the controllers again.
        const bool owedToAJoin = m_joinRefresh;
        m_joinRefresh = false;
        collectAdapters(answer);
        m_listingStands = owedToAJoin;
        return;
    }
    if (!infoType || !answer || !hasCurrentAdapter() || currentIsSilent()) {
        return;
    }
    readCurrent(infoType, nullptr, answer);
}

bool BridgeWrapperPrivate::selectAdapter(const char* serial)
{
    const WindowTurn library(*this);
    if (!m_listingStands) {
        collectAdapters(nullptr);
    }
    m_selection = AdapterEntry();
    const AdapterEntry* entry = serial ? findAdapter(serial) : nullptr;
    if (!entry) {
        return false;
    }
    m_selection = *entry;
    if (hasCurrentAdapter()) {
        librarySelect(m_selection.index);
    }
    // The window reads a current controller itself: what was read of it aside is older.
    m_reader.forget(m_selection.serial);
    return true;
}

bool BridgeWrapperPrivate::getSingleInfo(const char* infoType, const char* id, char** answer)
{
    if (!infoType || !id) {
        return false;
    }
    const std::string type = infoType;
    if (type == "Adapter" || type == "Buzzer") {
        // Addressed by serial, whichever adapter is current.
        if (m_silent.isSilent(id)) {
            return type == "Adapter" && keptRecord(id, answer);
        }
        const WindowTurn library(*this);
        if (type == "Adapter") {
            return collectAdapterInfo(id, answer);
        }
        forgetListing();
        return collectBuzzerInfo(id, answer);
    }
    // The upload progress belongs to the library, not to an adapter.
    if (type == "UpdateProcess") {
        const WindowTurn library(*this);
        forgetListing();
        LibraryAnswer progress;
        const bool result = librarySingleInfo(infoType, id, progress);
        handOut(progress, answer);
        return result;
    }
    if (!hasCurrentAdapter() || currentIsSilent()) {
        return false;
    }
    return readCurrent(infoType, id, answer);
}

bool BridgeWrapperPrivate::readCurrent(const char* infoType, const char* id, char** answer)
{
    const WindowTurn library(*this);
    forgetListing();
    const std::string type = infoType;
    const int subDevice = m_selection.subDevice;
    char* out = nullptr;
    bool result = false;
    const Met met = watched([&] {
        if (!id) {
            handOut(libraryArrayInfo(infoType), &out);
            result = true;
        } else if (type == "PD") {
            result = collectPDInfo(id, &out, subDevice);
        } else if (type == "PackageVD") {
            result = collectPackageVDInfo(id, &out, subDevice);
        } else {
            LibraryAnswer library;
            result = librarySingleInfo(infoType, id, library);
            handOut(library, &out);
        }
    });
    // What a controller that did not answer gave is made of failed requests: nothing is handed out.
    if (met.stopped()) {
        delete[] out;
        noteUnanswered(m_selection.serial);
        return false;
    }
    if (answer) {
        *answer = out;
    } else {
        delete[] out;
    }
    return result;
}

void BridgeWrapperPrivate::getCondition(const char* request, char** answer)
{
    if (!request || !answer || !hasCurrentAdapter() || currentIsSilent()) {
        return;
    }
    const WindowTurn library(*this);
    forgetListing();
    LibraryAnswer condition;
    if (watched([&] { condition = libraryCondition(request); }).stopped()) {
        noteUnanswered(m_selection.serial);
        return;
    }
    handOut(condition, answer);
}

int BridgeWrapperPrivate::sendCommand(const char* request)
{
    // A rescan addresses the library, not an adapter; it must pass even without a selection.
    if (request && isRescan(request)) {
        return rescan(true);
    }
    if (request && currentIsSilent()) {
        return FailedStatus;
    }
    if (request && !hasCurrentAdapter()) {
        Logging::error() << "Quillet::BridgeWrapper: no current adapter for command";
        return static_cast<int>(EnumTypes::ErrorType::Error_InvalidAdapterId);
    }
    const WindowTurn library(*this);
    forgetListing();
    m_commandSinceListing = true;
    int status = 0;
    if (watched([&] { status = ::sendCommand(request); }).stopped()) {
        noteUnanswered(m_selection.serial);
    }
    return status;
}

void BridgeWrapperPrivate::refreshWithoutScan()
{
    m_joinRefresh = true;
}

int BridgeWrapperPrivate::rescan(bool asked)
{
    // A scan asks every controller its adapter information and waits out the time-out of each
    // that does not answer; the scan rule then leaves it unnumbered. A refresh of the window's
    // own (the periodic one, a family's join) does not wait for a controller known not to
    // answer: the probe asks it meanwhile. Nor does it scan again within a probe's period after
    // a scan that met one it could not ask. A scan the user asked for, or one after a device came
    // or went, always runs.
    if (!asked && (scanWaitedLately() || (silentListed() && !unnumberedListed()))) {
        return 0;
    }
    const WindowTurn library(*this);
    forgetListing();
    m_commandSinceListing = true;
    int status = 0;
    // Every controller is asked, whichever did not answer before; one that does not is asked no
    // more in this scan, and what the scan found stopped is what the family knows stopped now.
    m_stoppedDevices = watched([&] { status = ::sendCommand("<Rescan/>"); }, true).stoppedDevices;
    m_scanWaited.reset();
    if (!m_stoppedDevices.empty()) {
        m_scanWaited = platform::Clock::current().steadyNow();
        Logging::warn() << "Quillet::BridgeWrapper: a controller does not answer the scan";
    }
    return status;
}

bool BridgeWrapperPrivate::scanWaitedLately() const
{
    return m_scanWaited && platform::Clock::current().steadyNow() - *m_scanWaited < SilentControllers::ProbePeriod;
}

int BridgeWrapperPrivate::sendCommandWithoutDelay(const char* request)
{
    return sendCommand(request);
}

void BridgeWrapperPrivate::getEvent(char** answer)
{
    if (!answer || !hasCurrentAdapter()) {
        return;
    }
    // What a poll whose request failed gives.
    if (currentIsSilent()) {
        AnswerBuffer::copy("<Events/>", answer);
        return;
    }
    const WindowTurn library(*this);
    forgetListing();
    LibraryAnswer events;
    if (watched([&] {
            char* out = nullptr;
            ::getEvent(&out);
            if (out) {
                events.answered = true;
                events.text = out;
            }
        }).stopped()) {
        noteUnanswered(m_selection.serial);
    }
    handOut(events, answer);
}

void BridgeWrapperPrivate::setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) {}

void BridgeWrapperPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&) {}

// The library initialised itself (and the controller library) when it was loaded.
bool BridgeWrapperPrivate::start()
{
    return true;
}

bool BridgeWrapperPrivate::stop()
{
    m_reader.stop();
    m_silent.stop();
    return true;
}

void BridgeWrapperPrivate::readStorageAside(const char* serial)
{
    if (serial) {
        m_reader.read(serial);
    }
}

bool BridgeWrapperPrivate::storageReadAside(const char* serial, uint64_t& number, char** answer)
{
    std::string storage;
    if (!serial || !answer || !m_reader.lastRead(serial, number, storage)) {
        return false;
    }
    AnswerBuffer::copy(storage.c_str(), answer);
    return true;
}

bool BridgeWrapperPrivate::currentAdapterAnswers() const
{
    // No claim without a chosen controller; one the scan left unnumbered is still chosen.
    return m_selection.serial.empty() || !currentIsSilent();
}

bool BridgeWrapperPrivate::silentListed() const
{
    return std::any_of(m_adapters.begin(), m_adapters.end(),
                       [this](const AdapterEntry& entry) { return m_silent.isSilent(entry.serial); });
}

bool BridgeWrapperPrivate::unnumberedListed() const
{
    return std::any_of(m_adapters.begin(), m_adapters.end(), [](const AdapterEntry& entry) { return entry.index < 0; });
}

bool BridgeWrapperPrivate::currentIsSilent() const
{
    return m_silent.isSilent(m_selection.serial);
}

bool BridgeWrapperPrivate::keptRecord(const std::string& serial, char** answer) const
{
    const auto kept = m_records.find(serial);
    if (kept == m_records.end()) {
        return false;
    }
    AnswerBuffer::copy(kept->second.c_str(), answer);
    return true;
}

void BridgeWrapperPrivate::noteUnanswered(const std::string& serial)
{
    if (!serial.empty()) {
        m_silent.markSilent(serial);
    }
}

void BridgeWrapperPrivate::forgetListing()
{
    m_listingStands = false;
    m_listedRecords.clear();
}

void BridgeWrapperPrivate::librarySelect(int index)
{
    m_librarySelected = index;
    ::selectAdapter(std::to_string(index).c_str());
}

SilentControllers::ProbeOutcome BridgeWrapperPrivate::probe(const std::string& serial)
{
    std::lock_guard<std::mutex> library(m_libraryMutex);
    const AdapterEntry* entry = findAdapter(serial);
    if (!entry) {
        return SilentControllers::ProbeOutcome::Gone;
    }
    // One the scan left unnumbered cannot be asked: a scan lists it again once it answers.
    if (entry->index < 0) {
        return SilentControllers::ProbeOutcome::Silent;
    }
    const int selected = m_librarySelected;
    librarySelect(entry->index);
    const bool unanswered = watched([] { libraryCondition(LowPowerRequest); }, true).stopped();
    librarySelect(selected);
    return unanswered ? SilentControllers::ProbeOutcome::Silent : SilentControllers::ProbeOutcome::Answered;
}

StorageReader::Reply BridgeWrapperPrivate::readAside(const std::string& serial, const char* infoType, const char* id,
                                                     const std::function<bool()>& wanted)
{
    StorageReader::Reply reply;
    // Decided under the lock: while the reader waited for it, the window may have chosen the
    // controller (which drops the read), met it silent or sent a command.
    StorageReader::takingTurn(serial);
    std::unique_lock<std::mutex> library(m_libraryMutex, std::try_to_lock);
    if (!library.owns_lock()) {
        StorageReader::waitingForTheLock(serial);
        library.lock();
    }
    if (!wanted()) {
        reply.asked = StorageReader::Asked::Dropped;
        return reply;
    }
    if (m_silent.isSilent(serial)) {
        reply.asked = StorageReader::Asked::Silent;
        return reply;
    }
    const platform::Clock::SteadyTime now = platform::Clock::current().steadyNow();
    const platform::Clock::SteadyTime readerAfter = m_readerAfter;
    if (now < readerAfter) {
        reply.asked = StorageReader::Asked::WindowBusy;
        reply.wait = std::chrono::ceil<platform::Clock::Duration>(readerAfter - now);
        return reply;
    }
    // A command since the listing may have had the library rescan and renumber the controllers.
    const AdapterEntry* entry = m_commandSinceListing ? nullptr : findAdapter(serial);
    if (!entry || entry->index < 0) {
        reply.asked = StorageReader::Asked::Unlisted;
        return reply;
    }
    const int selected = m_librarySelected;
    librarySelect(entry->index);
    LibraryAnswer answer;
    bool result = true;
    const bool unanswered = watched([&] {
                                if (id) {
                                    result = librarySingleInfo(infoType, id, answer);
                                } else {
                                    answer = libraryArrayInfo(infoType);
                                }
                            }).stopped();
    librarySelect(selected);
    // A request that ran out its time-out has made the controller known not to answer: what it
    // gave is made of failed requests, and the read ends.
    if (unanswered) {
        noteUnanswered(serial);
        reply.asked = StorageReader::Asked::Silent;
        return reply;
    }
    const bool answered = result && answer.answered;
    reply.asked = answered ? StorageReader::Asked::Answered : StorageReader::Asked::Unanswered;
    reply.text = std::move(answer.text);
    return reply;
}

// Before the lock is taken, so that the reader gives way to a call waiting for it.
BridgeWrapperPrivate::WindowTurn::WindowTurn(BridgeWrapperPrivate& family)
    : m_family((family.holdReader(WindowQuiet), family)), m_lock(family.m_libraryMutex)
{
}

BridgeWrapperPrivate::WindowTurn::~WindowTurn()
{
    m_family.holdReader(WindowQuiet);
}

void BridgeWrapperPrivate::holdReader(platform::Clock::Duration quiet)
{
    const platform::Clock::SteadyTime until = platform::Clock::current().steadyNow() + quiet;
    platform::Clock::SteadyTime held = m_readerAfter;
    while (held < until && !m_readerAfter.compare_exchange_weak(held, until)) {
    }
}

void BridgeWrapperPrivate::appendFlagElement(tinyxml2::XMLElement* parent, const char* name, int value)
{
    if (!parent) {
        return;
    }
    tinyxml2::XMLElement* flag = parent->GetDocument()->NewElement(name);
    flag->SetText(value);
    parent->InsertEndChild(flag);
}

void BridgeWrapperPrivate::collectAdapters(char** answer)
{
    m_commandSinceListing = false;
    m_listedRecords.clear();
    const std::vector<AdapterEntry> previous = std::move(m_adapters);
    m_adapters.clear();
    LibraryAnswer list;
    // The list reads every listed controller's settings: one that has just stopped makes it wait
    // once, and the others are still asked.
    const Met listMet = watched([&list] { list = libraryArrayInfo("Adapter"); });
    for (RegistryEntryId device : listMet.stoppedDevices) {
        if (const AdapterEntry* entry = adapterOfDevice(previous, device)) {
            noteUnanswered(entry->serial);
        }
    }
    tinyxml2::XMLDocument listDocument;
    const tinyxml2::XMLElement* adapters = nullptr;
    if (list.answered && AnswerBuffer::parse(listDocument, list.text.c_str())) {
        adapters = listDocument.FirstChildElement("Adapters");
    }
    if (!adapters) {
        followSelection();
        m_reader.keepOnly({});
        return;
    }

    std::map<std::string, std::string> elements;
    std::map<std::string, RegistryEntryId> devices;
    const auto keep = [&](const AdapterEntry& entry, int index, RegistryEntryId device) {
        const auto element = m_listElements.find(entry.serial);
        if (element == m_listElements.end()) {
            return false;
        }
        elements.insert(*element);
        devices[entry.serial] = device;
        AdapterEntry kept = entry;
        kept.index = index;
        m_adapters.push_back(kept);
        noteUnanswered(entry.serial);
        return true;
    };

    for (const tinyxml2::XMLElement* adapter = adapters->FirstChildElement("Adapter"); adapter;
         adapter = adapter->NextSiblingElement("Adapter")) {
        const char* idText = childText(adapter, "ID");
        int index = -1;
        if (!idText || !parseDecimal(idText, index) || index < 0) {
            continue;
        }
        LibraryAnswer single;
        bool singleResult = false;
        const Met met = watched([&] { singleResult = librarySingleInfo("Adapter", idText, single); });
        // A call for one adapter reaches its device alone.
        const RegistryEntryId device = met.devices.size() == 1 ? met.devices.front() : platform::kNoRegistryEntry;
        if (met.stopped()) {
            // A controller that does not answer is listed as it was, under the number it has now,
            // asking it nothing more; the probe finds out when it answers. One never listed
            // cannot be told.
            const AdapterEntry* known = adapterOfDevice(previous, device);
            if (known && !findAdapter(known->serial)) {
                keep(*known, index, device);
            }
            continue;
        }
        tinyxml2::XMLDocument record;
        const tinyxml2::XMLElement* info = nullptr;
        if (single.answered && AnswerBuffer::parse(record, single.text.c_str())) {
            info = record.FirstChildElement("Adapter");
        }
        int subDevice = -1;
        if (!info || !parseDecimal(childText(info, "SubDevice"), subDevice) || !isControllerSubDevice(subDevice)) {
            continue;
        }
        const char* serialText = childText(info, "Serial");
        const std::string serial =
            serialText && *serialText ? std::string(serialText) : SerialPrefix + std::to_string(index);

        tinyxml2::XMLDocument element;
        auto* copy = deepCloneXMLNode(adapter, &element)->ToElement();
        element.InsertEndChild(copy);
        // The list carries no serial; one that did would be ambiguous beside ours.
        while (tinyxml2::XMLElement* stale = copy->FirstChildElement("Serial")) {
            copy->DeleteChild(stale);
        }
        tinyxml2::XMLElement* serialElement = element.NewElement("Serial");
        serialElement->SetText(serial.c_str());
        copy->InsertEndChild(serialElement);
        elements[serial] = printed(*copy);
        devices[serial] = device;
        m_adapters.push_back(AdapterEntry{index, serial, subDevice, false});
        if (singleResult) {
            m_silent.forget(serial); // it answers (a rescan's request, then this read)
            m_listedRecords[serial] = std::move(single.text);
        }
    }

    // A controller the last scan could not ask is still there (the scan rule leaves it
    // unnumbered): it stays listed in its place, as not answering, until a scan finds it
    // answering. One missing whose device left no request unanswered was unplugged.
    for (auto missing = previous.begin(); missing != previous.end(); ++missing) {
        const auto device = m_devices.find(missing->serial);
        if (findAdapter(missing->serial) || device == m_devices.end() || !contains(m_stoppedDevices, device->second)) {
            continue;
        }
        // After the controllers listed before it last time.
        auto place = m_adapters.begin();
        for (auto earlier = previous.begin(); earlier != missing; ++earlier) {
            const auto listed = std::find_if(m_adapters.begin(), m_adapters.end(), [&](const AdapterEntry& entry) {
                return entry.serial == earlier->serial;
            });
            if (listed != m_adapters.end()) {
                place = std::next(listed);
            }
        }
        const std::ptrdiff_t at = place - m_adapters.begin();
        if (keep(*missing, -1, device->second)) {
            std::rotate(m_adapters.begin() + at, std::prev(m_adapters.end()), m_adapters.end());
        }
    }

    for (AdapterEntry& entry : m_adapters) {
        if (entry.index < 0 || m_silent.isSilent(entry.serial)) {
            continue; // keeps the flag it had
        }
        librarySelect(entry.index);
        LibraryAnswer status;
        if (watched([&status] { status = libraryCondition(LowPowerRequest); }).stopped()) {
            noteUnanswered(entry.serial);
        }
        tinyxml2::XMLDocument statusDocument;
        if (status.answered && AnswerBuffer::parse(statusDocument, status.text.c_str())) {
            const char* oemId = childText(statusDocument.FirstChildElement("GetOEMStatus"), "OEMID");
            if (oemId && *oemId) {
                entry.lowPower = std::strcmp(oemId, "0") != 0;
            }
        }
    }
    m_listElements = std::move(elements);
    m_devices = std::move(devices);

    followSelection();
    for (auto kept = m_records.begin(); kept != m_records.end();) {
        if (findAdapter(kept->first))
            ++kept;
        else
            kept = m_records.erase(kept);
    }
    // A controller no longer listed is asked nothing more.
    for (const AdapterEntry& entry : previous) {
        if (!findAdapter(entry.serial)) {
            m_silent.forget(entry.serial);
        }
    }
    std::set<std::string> listed;
    for (const AdapterEntry& entry : m_adapters) {
        listed.insert(entry.serial);
    }
    m_reader.keepOnly(listed);
    holdReader(ListingQuiet);
    printListing(answer);
}

void BridgeWrapperPrivate::printListing(char** answer) const
{
    if (!answer) {
        return;
    }
    tinyxml2::XMLDocument out;
    tinyxml2::XMLElement* outAdapters = out.NewElement("Adapters");
    out.InsertEndChild(outAdapters);
    for (const AdapterEntry& entry : m_adapters) {
        const auto element = m_listElements.find(entry.serial);
        tinyxml2::XMLDocument kept;
        if (element != m_listElements.end() && AnswerBuffer::parse(kept, element->second.c_str()) &&
            kept.RootElement()) {
            outAdapters->InsertEndChild(deepCloneXMLNode(kept.RootElement(), &out));
        }
    }
    AnswerBuffer::print(out, answer);
}

// A rescan renumbers the controllers in discovery order, so the selection follows its serial,
// never its old index. While the selected serial is absent, adapter requests are refused.
void BridgeWrapperPrivate::followSelection()
{
    if (m_selection.serial.empty()) {
        return;
    }
    if (const AdapterEntry* entry = findAdapter(m_selection.serial)) {
        m_selection = *entry;
        if (hasCurrentAdapter()) {
            librarySelect(m_selection.index);
        }
        return;
    }
    if (hasCurrentAdapter()) {
        Logging::warn() << "Quillet::BridgeWrapper: selected adapter " << m_selection.serial << " is gone";
    }
    m_selection.index = -1;
    m_selection.subDevice = -1;
    m_selection.lowPower = false;
}

const BridgeWrapperPrivate::AdapterEntry* BridgeWrapperPrivate::findAdapter(const std::string& serial) const
{
    for (const AdapterEntry& entry : m_adapters) {
        if (entry.serial == serial) {
            return &entry;
        }
    }
    return nullptr;
}

const BridgeWrapperPrivate::AdapterEntry*
BridgeWrapperPrivate::adapterOfDevice(const std::vector<AdapterEntry>& adapters, RegistryEntryId device) const
{
    if (device == platform::kNoRegistryEntry) {
        return nullptr;
    }
    for (const AdapterEntry& entry : adapters) {
        const auto known = m_devices.find(entry.serial);
        if (known != m_devices.end() && known->second == device) {
            return &entry;
        }
    }
    return nullptr;
}

bool BridgeWrapperPrivate::collectAdapterInfo(const char* serial, char** answer)
{
    const AdapterEntry* entry = findAdapter(serial);
    if (!entry) {
        AnswerBuffer::emptyElement("Adapter", answer);
        return false;
    }
    if (entry->index < 0) {
        return keptRecord(serial, answer);
    }
    const std::string indexText = std::to_string(entry->index);
    LibraryAnswer library;
    bool result = false;
    // The record the listing owed to a join has just read, once.
    const auto listed = m_listingStands ? m_listedRecords.find(serial) : m_listedRecords.end();
    if (listed != m_listedRecords.end()) {
        library.answered = true;
        library.text = std::move(listed->second);
        result = true;
        m_listedRecords.erase(listed);
    } else {
        forgetListing();
        if (watched([&] { result = librarySingleInfo("Adapter", indexText.c_str(), library); }).stopped()) {
            noteUnanswered(serial);
            return keptRecord(serial, answer);
        }
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* record = nullptr;
    if (library.answered && AnswerBuffer::parse(document, library.text.c_str())) {
        record = document.FirstChildElement("Adapter");
    }
    if (!record) {
        return result;
    }

    tinyxml2::XMLElement* serialElement = record->FirstChildElement("Serial");
    if (!serialElement) {
        serialElement = document.NewElement("Serial");
        record->InsertEndChild(serialElement);
    }
    const char* serialText = serialElement->GetText();
    if (!serialText || !*serialText) {
        serialElement->DeleteChildren();
        serialElement->SetText((SerialPrefix + indexText).c_str());
    }

    int subDevice = -1;
    if (!parseDecimal(childText(record, "SubDevice"), subDevice) || !isControllerSubDevice(subDevice)) {
        return result;
    }
    const bool largeModel = subDevice == 3 || subDevice == 4;
    appendFlagElement(record, "LowPowerMode", entry->lowPower ? 1 : 0);
    appendFlagElement(record, "SupportAlias", largeModel);
    appendFlagElement(record, "SupportAudibleAlarm", largeModel);
    appendFlagElement(record, "SupportAutoRebuild", 1);
    appendFlagElement(record, "SupportMute", 1);
    appendFlagElement(record, "SupportNXPFirmwareUpdate", largeModel);
    appendFlagElement(record, "SupportPerformanceControl", 1);
    appendFlagElement(record, "SupportLowPowerMode", 1);
    appendFlagElement(record, "SupportRAIDFirmwareUpdate", 1);
    appendFlagElement(record, "SupportSMARTStatus", 1);
    appendFlagElement(record, "SupportUSBConnectionType", largeModel);
    appendFlagElement(record, "SupportEncryption", 0);
    appendFlagElement(record, "SupportOEMCommandImmediatelyExecuting", 0);

    tinyxml2::XMLDocument out;
    out.InsertEndChild(deepCloneXMLNode(record, &out));
    char* printed = nullptr;
    AnswerBuffer::print(out, &printed);
    m_records[serial] = printed;
    if (answer) {
        *answer = printed;
    } else {
        delete[] printed;
    }
    return true;
}

bool BridgeWrapperPrivate::collectPDInfo(const char* id, char** answer, int subDevice)
{
    return answerWithFlags(
        "PD", id, answer,
        [](tinyxml2::XMLElement* record, int) {
            for (const char* name :
                 {"SupportBGAControl", "SupportBGAPercentage", "SupportMediaPatrol", "SupportMigration",
                  "SupportPerformanceControl", "SupportSMARTStatus", "SupportSpare"}) {
                appendFlagElement(record, name, 1);
            }
        },
        subDevice);
}

bool BridgeWrapperPrivate::collectPackageVDInfo(const char* id, char** answer, int subDevice)
{
    return answerWithFlags(
        "PackageVD", id, answer,
        [](tinyxml2::XMLElement* record, int subDevice) {
            for (const char* name :
                 {"SupportAddSpareDrive", "SupportBGAControl", "SupportBGAPercentage",
                  "SupportConsistencyCheckAndFixArray", "SupportConsistencyCheckArray", "SupportDeleteArray",
                  "SupportDiskBlock", "SupportInitialization", "SupportPDCache", "SupportRebuild", "SupportStripeSize",
                  "SupportMigration", "SupportName", "SupportVDCache"}) {
                appendFlagElement(record, name, 1);
            }
            appendFlagElement(record, "SupportVDInitializedState", subDevice == 1 || subDevice == 2 ? 0 : 1);
        },
        subDevice);
}

bool BridgeWrapperPrivate::collectBuzzerInfo(const char* serial, char** answer)
{
    const AdapterEntry* entry = findAdapter(serial);
    const std::string indexText = std::to_string(entry ? entry->index : -1);
    LibraryAnswer library;
    bool result = false;
    if (watched([&] { result = librarySingleInfo("Buzzer", indexText.c_str(), library); }).stopped()) {
        noteUnanswered(serial);
        return false;
    }
    handOut(library, answer);
    return result;
}

} // namespace Quillet
} // namespace Kelvor
