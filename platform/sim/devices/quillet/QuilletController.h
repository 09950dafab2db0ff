#pragma once
// The simulated Quillet RAID controller behind every transport: it takes 16-byte request
// blocks with their data and answers a status byte and data. Requests are dispatched by
// (class, function) to handlers; each part of the controller model registers its handlers
// (the adapter records here, later disks, arrays, events...). Tests inject statuses per
// request and read the log of recent requests.

#include "QuilletAdapterInfo.h"
#include "sim/BoundedLog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform::sim {

/** Which way the request's data went. The mailbox carries the host's buffer both ways. */
enum class QuilletFlow {
    ToController,    // data-out: the host sends the buffer
    FromController,  // data-in: the host reads into the buffer
    Both,            // mailbox: the buffer goes out and the answer comes back
};

struct QuilletRequest {
    std::array<uint8_t, 16> block {};
    QuilletFlow flow = QuilletFlow::Both;
    uint32_t length = 0;        // bytes of the host's buffer
    std::vector<uint8_t> data;  // what reached the controller (empty when nothing was sent)

    uint8_t requestClass() const { return block[0]; }
    uint8_t function() const { return block[1]; }
};

struct QuilletReply {
    uint8_t status = 0;
    std::vector<uint8_t> data;  // answer for the host's buffer (at most `length` bytes are used)
};

/** Status of a request the controller does not know: "invalid request". */
constexpr uint8_t kQuilletUnknownRequest = 6;

class QuilletController {
public:
    enum class HandlerKind {
        Read,   // answers data; a data-out of it is a list header sent ahead of the read
        Write,  // takes data
        Other,
    };
    using Handler = std::function<void(QuilletController& controller, const QuilletRequest& request,
                                       QuilletReply& reply)>;

    struct LoggedRequest {
        std::array<uint8_t, 16> block {};
        QuilletFlow flow = QuilletFlow::Both;
        uint32_t length = 0;
        std::vector<uint8_t> data;
        uint8_t status = 0;
        bool headerOnly = false;  // a list header sent ahead of its read
        std::thread::id thread;   // the host's thread that sent it
    };

    explicit QuilletController(QuilletAdapterIdentity identity = {});

    void setHandler(uint8_t requestClass, uint8_t function, HandlerKind kind, Handler handler);
    bool hasHandler(uint8_t requestClass, uint8_t function) const;

    /** Called at the start of every request, before anything answers it: the model brings what
     *  runs by itself (background activities) up to the machine's clock. */
    void setBeforeEachRequest(std::function<void()> hook) { beforeEachRequest_ = std::move(hook); }

    /** Runs one request: injected status, header pre-send, handler; logged. */
    QuilletReply handle(const QuilletRequest& request);

    /** Answers `status` to (class, function) the next `times` requests (-1: until cleared),
     *  without running the handler. */
    void injectStatus(uint8_t requestClass, uint8_t function, uint8_t status, int times = -1);
    void clearInjections();

    /** The most recent requests, oldest first: the last 4096, fewer when their data passes
     *  8 MiB (the controller answers for hours of polling). */
    std::vector<LoggedRequest> requestLog() const
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        return log_.copy();
    }
    /** Requests that reached the controller since the last clear (header pre-sends included). */
    size_t requestCount() const
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        return static_cast<size_t>(log_.total());
    }
    void clearLog()
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        log_.clear();
    }

    QuilletAdapterIdentity& identity() { return identity_; }
    const QuilletAdapterIdentity& identity() const { return identity_; }

private:
    struct Entry {
        HandlerKind kind = HandlerKind::Other;
        Handler handler;
    };
    struct Injection {
        uint8_t status = 0;
        int times = -1;
    };
    static uint16_t key(uint8_t requestClass, uint8_t function) { return static_cast<uint16_t>(requestClass << 8 | function); }

    QuilletAdapterIdentity identity_;
    std::function<void()> beforeEachRequest_;
    std::map<uint16_t, Entry> handlers_;
    std::map<uint16_t, Injection> injections_;
    std::map<uint16_t, std::vector<uint8_t>> sentHeaders_;
    // Small entries (the requests, not the answers): the count lets a test see a long paging
    // run whole, and the bytes keep hours of polling flat.
    // The program's threads send requests while a test reads or clears the log.
    mutable std::mutex logMutex_;
    BoundedLog<LoggedRequest> log_{4096, 256u << 10};
};

}  // namespace platform::sim
