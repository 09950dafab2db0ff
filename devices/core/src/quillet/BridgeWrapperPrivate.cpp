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

using platform::ScsiTaskWatch;

// Whether one of the requests `call` sent went unanswered for the transport's time-out: what
// tells a controller that does not answer, whatever the call's requests took in all. The call's
// later requests to a controller that left one unanswered are not sent, so it costs one time-out.
template <class Call> bool leftUnanswered(Call&& call)
{
    const ScsiTaskWatch watch;
    call();
    return watch.unanswered() > 0;
}

// The most reads of the current controller whose answers are kept; past it the handed-out ones
// go (a condition's request text can vary without bound).
constexpr std::size_t KeptReadsBound = 512;

// Whether a list or record answer holds anything: the library's answer to failed requests is an
// empty list.
bool holdsRecords(const LibraryAnswer& answer)
{
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = nullptr;
    if (answer.answered && AnswerBuffer::parse(document, answer.text.c_str())) {
        root = document.RootElement();
    }
    return root && root->FirstChildElement();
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

const char* BridgeWrapperPrivate::getBridgeVersion() const
{
    return ::getBridgeVersion();
}

void BridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    if (infoType && std::strcmp(infoType, "Adapter") == 0) {
        const WindowTurn library(*this);
        collectAdapters(answer);
        return;
    }
    if (!infoType || !answer || !hasCurrentAdapter() || currentIsSilent()) {
        return;
    }
    ReadOutcome list;
    const bool read = readCurrent(
        std::string("list\n") + infoType,
        [type = std::string(infoType)] {
            const LibraryAnswer library = libraryArrayInfo(type.c_str());
            return ReadOutcome{holdsRecords(library), library.answered, library.text};
        },
        list);
    if (read && list.answered) {
        AnswerBuffer::copy(list.text.c_str(), answer);
    }
}

bool BridgeWrapperPrivate::selectAdapter(const char* serial)
{
    const WindowTurn library(*this);
    collectAdapters(nullptr);
    m_selection = AdapterEntry();
    const AdapterEntry* entry = serial ? findAdapter(serial) : nullptr;
    if (!entry) {
        return false;
    }
    m_selection = *entry;
    m_windowWaitLeft = SilentControllers::RequestTimeout;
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
        // A read the window stopped waiting for holds the library: the buzzer's poll does not
        // wait behind it, and a record of the controller comes as it was last read.
        if (m_reads.busy() && id == m_selection.serial) {
            return type == "Adapter" && keptRecord(id, answer);
        }
        const WindowTurn library(*this);
        if (type == "Adapter") {
            return collectAdapterInfo(id, answer);
        }
        return collectBuzzerInfo(id, answer);
    }
    // The upload progress belongs to the library, not to an adapter.
    const bool forAdapter = type != "UpdateProcess";
    if (forAdapter && hasCurrentAdapter() && currentIsSilent()) {
        return false;
    }
    if (!forAdapter) {
        const WindowTurn library(*this);
        LibraryAnswer progress;
        const bool result = librarySingleInfo(infoType, id, progress);
        handOut(progress, answer);
        return result;
    }
    if (!hasCurrentAdapter()) {
        return false;
    }
    ReadOutcome record;
    const bool read = readCurrent(
        "record\n" + type + "\n" + id,
        [type, id = std::string(id), subDevice = m_selection.subDevice] {
            ReadOutcome outcome;
            char* out = nullptr;
            if (type == "PD") {
                outcome.succeeded = collectPDInfo(id.c_str(), &out, subDevice);
            } else if (type == "PackageVD") {
                outcome.succeeded = collectPackageVDInfo(id.c_str(), &out, subDevice);
            } else {
                LibraryAnswer library;
                outcome.succeeded = librarySingleInfo(type.c_str(), id.c_str(), library);
                outcome.answered = library.answered;
                outcome.text = std::move(library.text);
            }
            if (out) {
                outcome.answered = true;
                outcome.text = out;
                delete[] out;
            }
            return outcome;
        },
        record);
    if (read && record.answered && answer) {
        AnswerBuffer::copy(record.text.c_str(), answer);
    }
    return read && record.succeeded;
}

void BridgeWrapperPrivate::getCondition(const char* request, char** answer)
{
    if (!request || !answer || !hasCurrentAdapter() || currentIsSilent()) {
        return;
    }
    ReadOutcome condition;
    const bool read = readCurrent(
        std::string("condition\n") + request,
        [text = std::string(request)] {
            const LibraryAnswer library = libraryCondition(text.c_str());
            return ReadOutcome{library.answered, library.answered, library.text};
        },
        condition);
    if (read && condition.answered) {
        AnswerBuffer::copy(condition.text.c_str(), answer);
    }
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
    m_commandSinceListing = true;
    int status = 0;
    if (leftUnanswered([&] { status = ::sendCommand(request); })) {
        noteUnanswered(m_selection.serial);
    }
    return status;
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
    m_commandSinceListing = true;
    int status = 0;
    // Every controller is asked, whichever did not answer before it; one that does not is asked
    // no more in this scan.
    {
        const ScsiTaskWatch watch;
        status = ::sendCommand("<Rescan/>");
        m_scanUnanswered = watch.devicesThatLeftOneUnanswered();
    }
    m_scanWaited.reset();
    if (m_scanUnanswered > 0) {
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
    m_windowWaitLeft = SilentControllers::RequestTimeout;
    // What a poll whose request failed gives. The library keeps the controller's new events for
    // the next poll, so a poll that does not wait behind a read loses none.
    if (currentIsSilent() || m_reads.busy()) {
        AnswerBuffer::copy("<Events/>", answer);
        return;
    }
    const WindowTurn library(*this);
    LibraryAnswer events;
    const bool unanswered = leftUnanswered([&] {
        char* out = nullptr;
        ::getEvent(&out);
        if (out) {
            events.answered = true;
            events.text = out;
        }
    });
    if (unanswered) {
        noteUnanswered(m_selection.serial);
    }
    if (events.answered) {
        AnswerBuffer::copy(events.text.c_str(), answer);
    }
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
    m_reads.stop();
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

bool BridgeWrapperPrivate::currentAdapterKeepsWindowWaiting() const
{
    return hasCurrentAdapter() && !currentIsSilent() && m_reads.busy();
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

bool BridgeWrapperPrivate::readCurrent(const std::string& what, std::function<ReadOutcome()> read, ReadOutcome& outcome)
{
    const std::string serial = m_selection.serial;
    const std::string key = serial + '\n' + what;
    // What a read the window did not wait for brought in later: handed out without asking again.
    if (takeKeptRead(key, true, outcome)) {
        return true;
    }
    struct Shared {
        ReadOutcome outcome;
        platform::Clock::Duration took{};
        bool skipped = false;
    };
    auto shared = std::make_shared<Shared>();
    SilentControllers& silent = m_silent;
    auto run = [shared, serial, &silent, read = std::move(read)] {
        // A read posted before the controller was found silent asks it nothing.
        if (silent.isSilent(serial)) {
            shared->skipped = true;
            return;
        }
        const platform::HeldClock clock = platform::Clock::current();
        const platform::Clock::SteadyTime start = clock.threadNow();
        shared->outcome = read();
        shared->took = std::chrono::duration_cast<platform::Clock::Duration>(clock.threadNow() - start);
    };
    auto ended = [this, shared, serial, key](bool unanswered) {
        if (shared->skipped) {
            return;
        }
        if (unanswered) {
            m_silent.markSilent(serial);
            return;
        }
        m_silent.forget(serial);
        keepRead(key, std::move(shared->outcome));
    };
    // A read the window stopped waiting for still holds the library, or the window has waited its
    // share for this controller since the last event poll: the read is made while the window goes
    // on with the last answer, and its own reaches the pages at the next poll.
    if (m_reads.busy() || m_windowWaitLeft <= platform::Clock::Duration::zero()) {
        m_reads.post(key, std::move(run), std::move(ended));
        return takeKeptRead(key, false, outcome);
    }
    // A window's call, though the library is taken on the reads' thread: the reader keeps off.
    holdReader(WindowQuiet);
    const ReadsOffTheWindow::Outcome result = m_reads.run(std::move(run), std::move(ended), m_windowWaitLeft);
    holdReader(WindowQuiet);
    switch (result) {
    case ReadsOffTheWindow::Outcome::Ended:
        m_windowWaitLeft -= shared->took;
        // Its own answer, or, when a request went unanswered, the last one.
        return takeKeptRead(key, true, outcome) || takeKeptRead(key, false, outcome);
    case ReadsOffTheWindow::Outcome::Unanswered:
    case ReadsOffTheWindow::Outcome::TookLong:
        m_windowWaitLeft = platform::Clock::Duration::zero();
        // Known at once, though the read's end notes it too.
        if (result == ReadsOffTheWindow::Outcome::Unanswered) {
            m_silent.markSilent(serial);
        } else {
            Logging::info() << "Quillet::BridgeWrapper: controller " << serial
                            << " answers slowly; the window is given its last answers meanwhile";
        }
        return takeKeptRead(key, false, outcome);
    case ReadsOffTheWindow::Outcome::Stopped:
        break;
    }
    return false;
}

void BridgeWrapperPrivate::keepRead(const std::string& key, ReadOutcome outcome)
{
    std::lock_guard<std::mutex> lock(m_keptMutex);
    if (m_keptReads.size() >= KeptReadsBound && m_keptReads.count(key) == 0) {
        for (auto kept = m_keptReads.begin(); kept != m_keptReads.end();) {
            kept = kept->second.fresh ? std::next(kept) : m_keptReads.erase(kept);
        }
        if (m_keptReads.size() >= KeptReadsBound) {
            return;
        }
    }
    m_keptReads[key] = KeptRead{std::move(outcome), true};
}

bool BridgeWrapperPrivate::takeKeptRead(const std::string& key, bool freshOnly, ReadOutcome& outcome)
{
    std::lock_guard<std::mutex> lock(m_keptMutex);
    const auto kept = m_keptReads.find(key);
    if (kept == m_keptReads.end() || (freshOnly && !kept->second.fresh)) {
        return false;
    }
    kept->second.fresh = false;
    outcome = kept->second.outcome;
    return true;
}

void BridgeWrapperPrivate::keepOnlyReadsOf(const std::set<std::string>& listed)
{
    std::lock_guard<std::mutex> lock(m_keptMutex);
    for (auto kept = m_keptReads.begin(); kept != m_keptReads.end();) {
        const std::string serial = kept->first.substr(0, kept->first.find('\n'));
        kept = listed.count(serial) ? std::next(kept) : m_keptReads.erase(kept);
    }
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
    const bool unanswered = leftUnanswered([] { libraryCondition(LowPowerRequest); });
    librarySelect(selected);
    return unanswered ? SilentControllers::ProbeOutcome::Silent : SilentControllers::ProbeOutcome::Answered;
}

StorageReader::Reply BridgeWrapperPrivate::readAside(const std::string& serial, const char* infoType, const char* id,
                                                     const std::function<bool()>& wanted)
{
    StorageReader::Reply reply;
    // Decided under the lock: while the reader waited for it, the window may have chosen the
    // controller (which drops the read), met it silent or sent a command.
    std::lock_guard<std::mutex> library(m_libraryMutex);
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
    const bool unanswered = leftUnanswered([&] {
        if (id) {
            result = librarySingleInfo(infoType, id, answer);
        } else {
            answer = libraryArrayInfo(infoType);
        }
    });
    librarySelect(selected);
    if (unanswered) {
        noteUnanswered(serial);
    }
    // A list a time-out emptied is no answer.
    const bool answered = result && answer.answered && !unanswered;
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
    // What each adapter number stood for at the last listing, while no command since can have
    // made the library rescan and renumber them.
    std::map<int, AdapterEntry> before;
    if (!m_commandSinceListing) {
        for (const AdapterEntry& entry : m_adapters) {
            if (entry.index >= 0) {
                before.emplace(entry.index, entry);
            }
        }
    }
    // While a listed controller does not answer, the library's list would wait for it: with no
    // command since that can have changed the library's table, the last listing stands.
    if (!before.empty() && silentListed()) {
        relistAsBefore(answer);
        return;
    }
    m_commandSinceListing = false;
    const std::vector<AdapterEntry> previous = std::move(m_adapters);
    m_adapters.clear();
    LibraryAnswer list;
    // The list reads every listed controller's settings: one that does not answer makes it wait
    // once, and the others are still asked.
    const bool listWaited = leftUnanswered([&list] { list = libraryArrayInfo("Adapter"); });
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

    for (const tinyxml2::XMLElement* adapter = adapters->FirstChildElement("Adapter"); adapter;
         adapter = adapter->NextSiblingElement("Adapter")) {
        const char* idText = childText(adapter, "ID");
        int index = -1;
        if (!idText || !parseDecimal(idText, index) || index < 0) {
            continue;
        }
        // A controller that does not answer, or one of those the list waited for, is listed as it
        // was, asking it nothing more; the probe finds out which answer.
        const auto known = before.find(index);
        if (known != before.end() && (listWaited || m_silent.isSilent(known->second.serial))) {
            const AdapterEntry& entry = known->second;
            // The current one first: it was heard from last.
            m_silent.markSilent(entry.serial, entry.serial == m_selection.serial ? platform::Clock::Duration::zero()
                                                                                 : platform::Clock::Duration(1));
            const auto element = m_listElements.find(entry.serial);
            if (element != m_listElements.end()) {
                elements.insert(*element);
            }
            m_adapters.push_back(entry);
            continue;
        }
        LibraryAnswer single;
        bool singleResult = false;
        const bool singleUnanswered =
            leftUnanswered([&] { singleResult = librarySingleInfo("Adapter", idText, single); });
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
        m_adapters.push_back(AdapterEntry{index, serial, subDevice, false});
        if (singleUnanswered) {
            noteUnanswered(serial);
        } else if (singleResult) {
            m_silent.forget(serial); // it answers (a rescan's request, then this read)
        }
    }

    // A controller the last scan could not ask is still there (the scan rule leaves it
    // unnumbered): it stays listed, as not answering, until a scan that every controller answers.
    // Beyond the listed controllers known not to answer, the devices that left the scan a request
    // unanswered are ones that stopped unnoticed; without such, a missing controller was unplugged.
    std::vector<const AdapterEntry*> missingSilent;
    std::vector<const AdapterEntry*> missingOthers;
    for (const AdapterEntry& entry : previous) {
        if (!findAdapter(entry.serial)) {
            (m_silent.isSilent(entry.serial) ? missingSilent : missingOthers).push_back(&entry);
        }
    }
    std::vector<const AdapterEntry*> stillThere;
    if (m_scanUnanswered > 0) {
        stillThere = missingSilent;
        if (m_scanUnanswered > missingSilent.size()) {
            stillThere.insert(stillThere.end(), missingOthers.begin(), missingOthers.end());
        }
    }
    for (const AdapterEntry* missing : stillThere) {
        const auto element = m_listElements.find(missing->serial);
        if (element == m_listElements.end()) {
            continue;
        }
        AdapterEntry kept = *missing;
        kept.index = -1;
        // In its place: after the controllers listed before it last time.
        auto place = m_adapters.begin();
        for (auto earlier = previous.begin(); &*earlier != missing; ++earlier) {
            const auto listed = std::find_if(m_adapters.begin(), m_adapters.end(), [&](const AdapterEntry& entry) {
                return entry.serial == earlier->serial;
            });
            if (listed != m_adapters.end()) {
                place = std::next(listed);
            }
        }
        m_adapters.insert(place, kept);
        m_silent.markSilent(kept.serial);
        elements.insert(*element);
    }

    for (AdapterEntry& entry : m_adapters) {
        if (entry.index < 0 || m_silent.isSilent(entry.serial)) {
            continue; // keeps the flag it had
        }
        librarySelect(entry.index);
        LibraryAnswer status;
        if (leftUnanswered([&status] { status = libraryCondition(LowPowerRequest); })) {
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
    keepOnlyReadsOf(listed);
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

void BridgeWrapperPrivate::relistAsBefore(char** answer)
{
    printListing(answer);
    followSelection();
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
    if (leftUnanswered([&] { result = librarySingleInfo("Adapter", indexText.c_str(), library); })) {
        noteUnanswered(serial);
        return keptRecord(serial, answer);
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
    if (leftUnanswered([&] { result = librarySingleInfo("Buzzer", indexText.c_str(), library); })) {
        noteUnanswered(serial);
        return false;
    }
    handOut(library, answer);
    return result;
}

} // namespace Quillet
} // namespace Kelvor
