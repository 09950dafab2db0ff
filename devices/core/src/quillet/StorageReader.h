#pragma once
// Reads controllers' arrays and disks on a thread of its own, for the window to judge a controller
// that is not current without asking it on its own thread. A controller tells its arrays and
// disks only when asked, so each read is requests to it: its array list, its disk list and each
// disk's record, the one request whose answer carries the disk's SMART state (the list leaves it
// out), asked at every read since a disk passes its thresholds with both lists as they were. A
// disk whose record does not come (the disk likeliest to be failing) stops no read: it keeps the
// last record it answered, or, never having answered one, stands as its entry in the disk list as
// this read found it. A read that finds the lists and every record as the last read kept them
// keeps that read and its number, so the window copies nothing. Each request is one turn of the
// family's (see Ask), and a turn the window is busy for is taken again once it has been quiet.

#include "platform/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Kelvor {
namespace Quillet {

class StorageReader {
public:
    enum class Asked {
        Answered,
        /** The controller gave no answer to it (a failure status, or no text): a list so ends the
         *  read, a disk's record so is stood in for. */
        Unanswered,
        /** The controllers may have been renumbered since they were listed: asked after the next listing. */
        Unlisted,
        /** The controller is known not to answer: nothing was asked, or the request ran out its
         *  time-out and made it so. */
        Silent,
        /** The read was dropped (its controller chosen, or no longer listed): nothing was asked. */
        Dropped,
        /** The window used the library a moment ago: nothing was asked; ask again after `wait`. */
        WindowBusy,
    };
    struct Reply {
        Asked asked = Asked::Unanswered;
        std::string text;
        platform::Clock::Duration wait{0};
    };
    /** One request to the controller of `serial`: the list `infoType`, or with an `id` that one
     *  record. Called on the reader's thread; `wanted` tells whether the read still stands, so that
     *  the family can decide it under its own lock, with the calls that drop reads (forget(),
     *  keepOnly()) made under that lock too. */
    using Ask = std::function<Reply(const std::string& serial, const char* infoType, const char* id,
                                    const std::function<bool()>& wanted)>;

    explicit StorageReader(Ask ask);
    ~StorageReader();
    StorageReader(const StorageReader&) = delete;
    StorageReader& operator=(const StorageReader&) = delete;

    /** Queues a read of the controller; the caller does not wait. One queued already stays. A read
     *  that finds the controller's array and disk lists and its disks' records as the last read
     *  kept them keeps that read and its number. A read dropped, or one that met the controller
     *  silent or the controllers unnumbered, at whichever request, is kept by no one. */
    void read(const std::string& serial);
    /** What the last read of the controller found, when it is not the read numbered `number`: a
     *  "Storage" element holding its "PackageVDs" list and a "PDs" list of each disk's own record,
     *  and that read's number. Each read kept has a number of its own in the process, never 0, so
     *  a caller that holds the last one copies nothing. False, both untouched, when nothing was
     *  read yet or the last read is the one numbered `number`. */
    bool lastRead(const std::string& serial, uint64_t& number, std::string& storage) const;
    /** Forgets what was read of the controller, and drops a read of it under way or queued. */
    void forget(const std::string& serial);
    /** Called after each listing: forgets every controller but those listed, and goes on with the
     *  reads that met the controllers unnumbered. */
    void keepOnly(const std::set<std::string>& listed);
    /** Ends the thread after the request under way; later reads are not made. */
    void stop();

    /** Told of every reader's turns, on the reader's thread: as the family takes its lock for a
     *  turn, before it decides the turn (the reader waits while it is told), when another call
     *  (the window's, the probe's) holds the lock and the turn waits for it, and once the family
     *  has decided the turn. Lets a test order a turn's decision against the window's calls. */
    class TurnWatch {
    public:
        virtual ~TurnWatch() = default;
        virtual void taking(const std::string& serial) = 0;
        virtual void waiting(const std::string& serial) = 0;
        virtual void decided(const std::string& serial, Asked asked) = 0;
    };
    /** Every reader's turns are told to `watch` from now on; null for none. */
    static void watchTurns(std::shared_ptr<TurnWatch> watch);
    /** Called by the family in Ask right before it takes the lock it decides the turn under:
     *  tells the watch, if any, that the turn of `serial` is taken. */
    static void takingTurn(const std::string& serial);
    /** Called by the family when that lock is held by another and the turn is about to wait for
     *  it: tells the watch, if any, that the turn of `serial` waits. */
    static void waitingForTheLock(const std::string& serial);

private:
    /** A read as it is kept: what it found, with the answers it was made of, which the next read
     *  compares its own with. */
    struct Kept {
        uint64_t number = 0;
        std::string storage;
        std::string arrayList;
        std::string diskList;
        /** The disks' ids, in the disk list's order, and each one's record as it answered, or what
         *  stood for it when it did not come; whether that is a record the disk answered, at this
         *  read or an earlier one, and not its entry in the disk list. */
        std::vector<std::string> diskIds;
        std::vector<std::string> diskRecords;
        std::vector<bool> recordsAnswered;

        /** The last record the disk `id` answered, as kept; null when the read had no such disk or
         *  the disk never answered one. */
        const std::string* recordOf(const std::string& id) const;
    };
    struct Outcome {
        /** Nothing when a list did not come or did not read, when a turn was refused (the read
         *  dropped, the controller silent or unnumbered), or when the lists and records were as the
         *  last read kept them. */
        std::optional<Kept> read;
        /** The controllers had no numbers when it asked: it waits for the next listing. */
        bool unlisted = false;
    };

    void run();
    /** Reads the controller; `last` is the read kept of it, if any. */
    Outcome readNow(const std::string& serial, unsigned generation, const std::optional<Kept>& last);
    /** One request, asked again while the window is busy; nothing once the read is dropped. */
    Reply ask(const std::string& serial, unsigned generation, const char* infoType, const char* id);
    bool stillWanted(const std::string& serial, unsigned generation) const;
    /** Whether an answer is a disk's record: a "PD" element, UTF-8, of a bounded size. */
    static bool isDiskRecord(const std::string& text);

    /** A disk's record with every SMART attribute the library asks for is a few KiB. */
    static constexpr size_t MaxRecordBytes = 64 * 1024;

    Ask m_ask;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::string> m_queue;
    std::set<std::string> m_awaitingListing;
    std::map<std::string, Kept> m_read;
    /** Advanced whenever a controller's reads are forgotten, so a read begun before is dropped. */
    std::map<std::string, unsigned> m_generation;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Quillet
} // namespace Kelvor
