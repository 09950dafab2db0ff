/*
 * Reads a controller's arrays and disks on a thread of its own and keeps the last result for each
 * serial as one XML text with a number, which lastRead() hands out. read() queues a serial, and
 * run() takes one at a time and has readNow() put the requests through m_ask. m_mutex guards the
 * queue, the kept reads and the generations, and is free while a request is made. forget() and
 * keepOnly() raise a serial's generation, by which the thread knows that the read it is making is
 * no longer wanted.
 */
#include "quillet/StorageReader.h"

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "devices/core/AnswerBuffer.h"
#include "devices/core/DeepCloneXMLNode.h"
#include "devices/core/Logging.h"
#include "devices/core/WideText.h"
#include "platform/ThreadName.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

namespace Kelvor {
namespace Quillet {

namespace {

// Never destroyed: a reader's thread may still tell it at the process's exit.
struct Watching {
    std::mutex mutex;
    std::shared_ptr<StorageReader::TurnWatch> watch;
};

Watching& watching()
{
    static Watching* const state = new Watching;
    return *state;
}

// Hands out a shared copy, so the watch lives through a call to it even if watchTurns() replaces
// it meanwhile, and that call is made without the lock.
std::shared_ptr<StorageReader::TurnWatch> turnWatch()
{
    Watching& state = watching();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.watch;
}

} // namespace

void StorageReader::watchTurns(std::shared_ptr<TurnWatch> watch)
{
    Watching& state = watching();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.watch = std::move(watch);
}

void StorageReader::takingTurn(const std::string& serial)
{
    if (const std::shared_ptr<TurnWatch> watch = turnWatch()) {
        watch->taking(serial);
    }
}

void StorageReader::waitingForTheLock(const std::string& serial)
{
    if (const std::shared_ptr<TurnWatch> watch = turnWatch()) {
        watch->waiting(serial);
    }
}

StorageReader::StorageReader(Ask ask) : m_ask(std::move(ask)) {}

StorageReader::~StorageReader()
{
    stop();
}

void StorageReader::read(const std::string& serial)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A serial being read has left the queue, so asking for it again then queues a second read
        // rather than being lost.
        if (m_stopping || std::find(m_queue.begin(), m_queue.end(), serial) != m_queue.end()) {
            return;
        }
        m_queue.push_back(serial);
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { run(); });
        }
    }
    m_wake.notify_one();
}

// The caller passes the number it last got. With nothing kept, or the same number, it gets false
// and both arguments stay as they were.
bool StorageReader::lastRead(const std::string& serial, uint64_t& number, std::string& storage) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_read.find(serial);
    if (found == m_read.end() || found->second.number == number) {
        return false;
    }
    number = found->second.number;
    storage = found->second.storage;
    return true;
}

void StorageReader::forget(const std::string& serial)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_read.erase(serial);
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), serial), m_queue.end());
    m_awaitingListing.erase(serial);
    // Erasing alone would not do: a read under way would put its result back. Started at
    // generation 3, it finds 4 here and is dropped.
    ++m_generation[serial];
}

void StorageReader::keepOnly(const std::set<std::string>& listed)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Reads that met the controllers unnumbered go on once they are numbered again.
    bool queued = false;
    // A serial waits for one listing only: if this one lacks it, it is dropped from the set and
    // needs a new read().
    for (const std::string& serial : m_awaitingListing) {
        if (listed.count(serial) && std::find(m_queue.begin(), m_queue.end(), serial) == m_queue.end()) {
            m_queue.push_back(serial);
            queued = true;
        }
    }
    m_awaitingListing.clear();
    // A serial has its entry once run() has taken it or forget() has named it. Entries are kept
    // for unlisted serials too: a count begun again at 0 could match that of an old read still
    // under way.
    for (auto known = m_generation.begin(); known != m_generation.end(); ++known) {
        if (!listed.count(known->first)) {
            m_read.erase(known->first);
            m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), known->first), m_queue.end());
            ++known->second;
        }
    }
    lock.unlock();
    if (queued) {
        m_wake.notify_one();
    }
}

void StorageReader::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    // One wake is enough, since run() and ask() wait on m_wake from the same thread.
    m_wake.notify_one();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void StorageReader::run()
{
    platform::nameThisThread("quillet-reader");
    for (;;) {
        std::string serial;
        unsigned generation = 0;
        std::optional<Kept> last;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) {
                return;
            }
            serial = std::move(m_queue.front());
            m_queue.pop_front();
            generation = m_generation[serial];
            const auto kept = m_read.find(serial);
            if (kept != m_read.end()) {
                // Copied, so that readNow() can compare with it without holding the lock.
                last = kept->second;
            }
        }
        Outcome outcome;
        try {
            outcome = readNow(serial, generation, last);
        } catch (const std::exception& error) {
            // The outcome is still empty here, so the kept read stands and the thread goes on to
            // the next serial.
            Logging::error() << "Quillet::StorageReader: " << serial << ": " << error.what();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        // Checked again under the lock that guards the store, since the serial may have been
        // forgotten after the last request was answered.
        if (m_stopping || m_generation[serial] != generation) {
            continue;
        }
        if (outcome.read) {
            // The new number is what makes lastRead() hand the text out. An unchanged read arrives
            // here without a result and keeps the old number.
            outcome.read->number = AbstractBridgeWrapperPrivate::newReadNumber();
            m_read[serial] = std::move(*outcome.read);
        } else if (outcome.unlisted) {
            m_awaitingListing.insert(serial);
        }
    }
}

bool StorageReader::stillWanted(const std::string& serial, unsigned generation) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto known = m_generation.find(serial);
    return !m_stopping && known != m_generation.end() && known->second == generation;
}

// Repeats the request while the window is busy, with no limit on the tries; another reply, or a
// serial no longer wanted, ends the loop. Must be called without m_mutex, which stillWanted()
// takes.
StorageReader::Reply StorageReader::ask(const std::string& serial, unsigned generation, const char* infoType,
                                        const char* id)
{
    for (;;) {
        if (!stillWanted(serial, generation)) {
            Reply dropped;
            dropped.asked = Asked::Dropped;
            return dropped;
        }
        // m_ask gets the same check to make for itself, since the serial can be forgotten after
        // the one above.
        Reply reply = m_ask(serial, infoType, id, [&] { return stillWanted(serial, generation); });
        if (const std::shared_ptr<TurnWatch> watch = turnWatch()) {
            watch->decided(serial, reply.asked);
        }
        if (reply.asked != Asked::WindowBusy) {
            return reply;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        // Only stop() cuts this wait short. A forgotten serial is noticed when the wait is over,
        // at the top of the loop.
        platform::Clock::current().waitOn(m_wake, lock, reply.wait, [this] { return m_stopping; });
    }
}

// Gives a result only when the read is complete and differs from the last one. Otherwise the
// outcome carries none and run() leaves the kept read in place, so a half-made read is not handed
// out.
StorageReader::Outcome StorageReader::readNow(const std::string& serial, unsigned generation,
                                              const std::optional<Kept>& last)
{
    Outcome outcome;
    // Both lists answered, or the read ends; one the controllers were unnumbered for waits.
    const auto answered = [&](const Reply& reply) {
        outcome.unlisted = reply.asked == Asked::Unlisted;
        return reply.asked == Asked::Answered;
    };
    const Reply arrays = ask(serial, generation, "PackageVD", nullptr);
    if (!answered(arrays)) {
        return outcome;
    }
    const Reply disks = ask(serial, generation, "PD", nullptr);
    if (!answered(disks)) {
        return outcome;
    }
    // Each disk's id, and what stands for its record if that does not come: the last record it
    // answered, or else its entry in this list (a state the list now gives it shows).
    std::vector<std::string> ids;
    std::vector<std::string> standIns;
    std::vector<bool> standInsAnswered;
    // The same list text means the same disks in the same order, so the three vectors are taken
    // over without parsing. They run parallel: one index stands for one disk in each.
    if (last && disks.text == last->diskList) {
        ids = last->diskIds;
        standIns = last->diskRecords;
        standInsAnswered = last->recordsAnswered;
    } else {
        tinyxml2::XMLDocument diskList;
        const tinyxml2::XMLElement* diskEntries =
            AnswerBuffer::parse(diskList, disks.text.c_str()) ? diskList.FirstChildElement("PDs") : nullptr;
        if (!diskEntries) {
            return outcome;
        }
        for (const tinyxml2::XMLElement* entry = diskEntries->FirstChildElement("PD"); entry;
             entry = entry->NextSiblingElement("PD")) {
            const tinyxml2::XMLElement* idElement = entry->FirstChildElement("ID");
            // Without an id the disk's record cannot be asked for, so the entry is left out.
            if (!idElement || !idElement->GetText()) {
                continue;
            }
            ids.emplace_back(idElement->GetText());
            const std::string* kept = last ? last->recordOf(ids.back()) : nullptr;
            standInsAnswered.push_back(kept != nullptr);
            if (kept) {
                standIns.push_back(*kept);
            } else {
                tinyxml2::XMLPrinter printer(nullptr, true);
                entry->Accept(&printer);
                standIns.emplace_back(printer.CStr());
            }
        }
    }
    // Each disk's record is asked at every read: its SMART state is in it alone, and a disk passes
    // its thresholds, or comes back under them, with both lists as they were.
    std::vector<std::string> records;
    std::vector<bool> recordsAnswered;
    records.reserve(ids.size());
    recordsAnswered.reserve(ids.size());
    for (size_t at = 0; at < ids.size(); ++at) {
        Reply record = ask(serial, generation, "PD", ids[at].c_str());
        if (record.asked != Asked::Answered && record.asked != Asked::Unanswered) {
            outcome.unlisted = record.asked == Asked::Unlisted;
            return outcome;
        }
        // A record as the last read kept it was found sound then.
        const bool sound =
            record.asked == Asked::Answered && (record.text == standIns[at] || isDiskRecord(record.text));
        records.push_back(sound ? std::move(record.text) : standIns[at]);
        // The flag tells a disk's own record from a list entry. A disk that answered in the last
        // read and is silent now keeps that record and true; one that has yet to answer has its
        // list entry and false.
        recordsAnswered.push_back(sound || standInsAnswered[at]);
    }
    // Nothing the read would hand out has changed: the last read stands, its number with it.
    if (last && arrays.text == last->arrayList && disks.text == last->diskList && records == last->diskRecords &&
        recordsAnswered == last->recordsAnswered) {
        return outcome;
    }

    tinyxml2::XMLDocument arrayList;
    const tinyxml2::XMLElement* arrayRecords =
        AnswerBuffer::parse(arrayList, arrays.text.c_str()) ? arrayList.FirstChildElement("PackageVDs") : nullptr;
    if (!arrayRecords) {
        return outcome;
    }
    tinyxml2::XMLDocument out;
    tinyxml2::XMLElement* storage = out.NewElement("Storage");
    out.InsertEndChild(storage);
    storage->InsertEndChild(deepCloneXMLNode(arrayRecords, &out));
    tinyxml2::XMLElement* diskRecords = out.NewElement("PDs");
    storage->InsertEndChild(diskRecords);
    // A tinyxml2 node belongs to the document that made it, so each record is parsed in its own
    // document and cloned into the output. One that does not parse gives up the whole read.
    for (const std::string& record : records) {
        tinyxml2::XMLDocument recordDocument;
        const tinyxml2::XMLElement* disk =
            AnswerBuffer::parse(recordDocument, record.c_str()) ? recordDocument.FirstChildElement("PD") : nullptr;
        if (!disk) {
            return outcome;
        }
        diskRecords->InsertEndChild(deepCloneXMLNode(disk, &out));
    }
    Kept read;
    tinyxml2::XMLPrinter printer(nullptr, true);
    out.Print(&printer);
    read.storage = printer.CStr();
    // The texts as answered are kept beside the result, for the next read to compare with.
    read.arrayList = arrays.text;
    read.diskList = disks.text;
    read.diskIds = std::move(ids);
    read.diskRecords = std::move(records);
    read.recordsAnswered = std::move(recordsAnswered);
    outcome.read = std::move(read);
    return outcome;
}

// The pointer leads into this Kept and is good only as long as it lives unchanged. Null means an
// unknown id, or a disk whose kept text is only its list entry.
const std::string* StorageReader::Kept::recordOf(const std::string& id) const
{
    const auto known = std::find(diskIds.begin(), diskIds.end(), id);
    if (known == diskIds.end()) {
        return nullptr;
    }
    const auto at = static_cast<size_t>(known - diskIds.begin());
    return recordsAnswered[at] ? &diskRecords[at] : nullptr;
}

// The parse comes last, after the size limit and the conversion to wide text, so an oversized text
// is refused without being parsed. What parses must still have PD as its root, which readNow()
// looks for when it builds the output.
bool StorageReader::isDiskRecord(const std::string& text)
{
    if (text.size() > MaxRecordBytes || wideFromUtf8(text).empty()) {
        return false;
    }
    tinyxml2::XMLDocument document;
    return AnswerBuffer::parse(document, text.c_str()) && document.RootElement() &&
           std::strcmp(document.RootElement()->Name(), "PD") == 0;
}

} // namespace Quillet
} // namespace Kelvor
