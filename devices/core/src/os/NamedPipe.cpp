/*
 * Exchanges three-byte messages between a server and a client process over one System V message
 * queue. Callers never touch that queue when they read or write: write() fills writeQueue, read()
 * and readAll() empty readQueue, and a worker thread in serve() moves messages between these and
 * the kernel. The worker first finds or creates the kernel queue, then polls it. run() starts the
 * worker at most once; stop() joins it, removes the kernel queue on the server side and empties
 * both local queues.
 */
#include "devices/core/IPC/NamedPipe.h"

#include "devices/core/LockFreeQueue.h"
#include "devices/core/Logging.h"
#include "platform/Clock.h"
#include "platform/ThreadName.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sys/ipc.h>
#include <sys/msg.h>
#include <thread>
#include <unistd.h>

namespace Kelvor {
namespace IPC {

namespace {

// Both directions share one kernel queue and are told apart by message type. Each side receives
// only the other side's type, so it does not read back what it has sent itself.
constexpr long kToServer = 11;
constexpr long kToClient = 10;
constexpr size_t kLocalQueueCapacity = 192;
constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr auto kLookupInterval = std::chrono::seconds(1);

// msgsnd and msgrcv need the long type first and the payload after it. The size given to them
// counts the payload only, hence sizeof(mtext), which is 3, and not the size of the struct.
struct WireMessage {
    long mtype;
    char mtext[3];
};

// Three characters a byte make nine plus the terminator, which fits the buffer. Bytes 1, 171 and 0
// give "01 AB 00 ", with the trailing space kept.
std::string hex3(const uint8_t* data)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%02X %02X %02X ", data[0], data[1], data[2]);
    return text;
}

} // namespace

class NamedPipe::Private {
public:
    Private(std::string pipeName, Mode pipeMode, std::function<void()> onMessage, Settings pipeSettings)
        : name(std::move(pipeName)), mode(pipeMode), callback(std::move(onMessage)), settings(std::move(pipeSettings)),
          writeQueue(kLocalQueueCapacity), readQueue(kLocalQueueCapacity)
    {
        // An empty list would make ownerAccepted() refuse every queue, so it is filled with the
        // current user and root.
        if (settings.acceptedOwners.empty())
            settings.acceptedOwners = {getuid(), 0};
    }

    void serve();
    bool lookUpQueue();
    bool ownerAccepted(int id) const;
    /** Owner and creator are this process's user, and the queue grants no more than the
     *  settings' permissions. */
    bool ownQueue(int id) const;
    int createServerQueue();
    void sendAll(long type, const char* successLine);
    void receiveAll(long type);
    /** Waits on the clock; false once the pipe is stopping. */
    bool pause(platform::Clock::Duration duration);

    std::string name;
    Mode mode;
    std::function<void()> callback;
    Settings settings;
    // -1 means that no queue is in use yet. The worker sets it, and stop() touches it only after
    // joining the worker, so it needs no lock.
    int queueId = -1;
    LockFreeQueue<PipeMsg> writeQueue;
    LockFreeQueue<PipeMsg> readQueue;
    std::thread thread;
    // Never cleared once set, so a stopped pipe cannot be run again.
    std::atomic<bool> stopFlag{false};
    std::mutex runMutex; // run and stop
    bool started = false;
    std::mutex waitMutex;
    std::condition_variable wake;
};

bool NamedPipe::Private::pause(platform::Clock::Duration duration)
{
    std::unique_lock<std::mutex> lock(waitMutex);
    platform::Clock::current().waitOn(wake, lock, duration, [this] { return stopFlag.load(); });
    return !stopFlag;
}

bool NamedPipe::Private::ownerAccepted(int id) const
{
    // A queue whose state cannot be read is refused. The owner can be changed after creation while
    // the creator cannot, so both must be on the list.
    msqid_ds info{};
    if (msgctl(id, IPC_STAT, &info) != 0)
        return false;
    const auto& owners = settings.acceptedOwners;
    const bool owner = std::find(owners.begin(), owners.end(), info.msg_perm.uid) != owners.end();
    const bool creator = std::find(owners.begin(), owners.end(), info.msg_perm.cuid) != owners.end();
    return owner && creator;
}

bool NamedPipe::Private::ownQueue(int id) const
{
    msqid_ds info{};
    if (msgctl(id, IPC_STAT, &info) != 0)
        return false;
    const uid_t self = geteuid();
    // The mask keeps the permission bits that go beyond the settings. With settings of 0600, a
    // queue of 0660 leaves 0060 and fails, while one of 0400 leaves 0 and passes.
    return info.msg_perm.uid == self && info.msg_perm.cuid == self &&
           (info.msg_perm.mode & 0777 & ~settings.permissions) == 0;
}

int NamedPipe::Private::createServerQueue()
{
    // Exclusive creation: a queue someone else made first under the key is never taken over.
    int id = msgget(settings.key, IPC_CREAT | IPC_EXCL | (settings.permissions & 0777));
    // Only an existing queue is handled here; after another error id is still -1 and is returned
    // as the failure.
    if (id == -1 && errno == EEXIST) {
        id = msgget(settings.key, 0);
        // -1 here means the existing queue could not be opened, for instance because it was
        // removed between the two calls. serve() then tries again after kLookupInterval.
        if (id == -1 || ownQueue(id))
            return id; // our own, left by an earlier run of this server
        // Not this server's: removed and made anew.
        if (msgctl(id, IPC_RMID, nullptr) != 0)
            return -1;
        // Still exclusive: if another process creates a queue right after the removal, this fails
        // and the whole check is repeated on the next lookup.
        id = msgget(settings.key, IPC_CREAT | IPC_EXCL | (settings.permissions & 0777));
    }
    return id;
}

bool NamedPipe::Private::lookUpQueue()
{
    if (mode == Server) {
        Logging::error() << "Named Pipe Server: msg id is invalid";
        queueId = createServerQueue();
        return queueId != -1;
    }
    Logging::error() << "Named Pipe Client: msg id is invalid";
    // Without IPC_CREAT the client only opens an existing queue, so it keeps failing here until a
    // server has made one.
    const int id = msgget(settings.key, 0666);
    if (id == -1)
        return false;
    // Any local user could create the queue first and speak for the tool suite: use it only when
    // it belongs to an accepted user.
    if (!ownerAccepted(id))
        return false;
    queueId = id;
    return true;
}

void NamedPipe::Private::sendAll(long type, const char* successLine)
{
    PipeMsg message;
    while (!stopFlag && writeQueue.try_dequeue(message)) {
        WireMessage wire{type,
                         {static_cast<char>(message.data[0]), static_cast<char>(message.data[1]),
                          static_cast<char>(message.data[2])}};
        // IPC_NOWAIT keeps a full kernel queue from blocking the worker, which would hold up
        // stop(). The message has already left writeQueue, so a failed send drops it.
        if (msgsnd(queueId, &wire, sizeof(wire.mtext), IPC_NOWAIT) != 0)
            Logging::error() << "Named Pipe: failed to send message";
        else
            Logging::debug() << successLine;
    }
}

void NamedPipe::Private::receiveAll(long type)
{
    while (!stopFlag) {
        WireMessage wire{type, {'\xFF', '\xFF', '\xFF'}};
        // Longer messages are cut to their first 3 bytes; nothing is read past the buffer.
        if (msgrcv(queueId, &wire, sizeof(wire.mtext), type, IPC_NOWAIT | MSG_NOERROR) < 0) {
            // ENOMSG only says that no message of this type is waiting, which is the normal end of
            // the loop.
            if (errno != ENOMSG)
                Logging::error() << "Named Pipe: failed to read message";
            return;
        }
        PipeMsg message;
        message.mtype = wire.mtype;
        for (int i = 0; i < 3; ++i)
            message.data[i] = static_cast<uint8_t>(wire.mtext[i]);
        Logging::debug() << "Named Pipe: message recieved: " << hex3(message.data);
        // The message is already gone from the kernel queue, so it is lost if readQueue does not
        // take it. The callback is skipped, as there is nothing new to read.
        if (!readQueue.enqueue(message)) {
            Logging::error() << "Named Pipe: failed to push data to the reading queue";
            continue;
        }
        // Runs on the worker thread after the message is in readQueue, so the callback can call
        // read() at once. It must not call stop(), which would join the thread it runs on.
        if (callback)
            callback();
    }
}

void NamedPipe::Private::serve()
{
    while (!stopFlag) {
        if (queueId == -1) {
            // The result is not needed, because the next pass tests queueId again. The one-second
            // pause follows a successful lookup too.
            lookUpQueue();
            if (!pause(kLookupInterval))
                return;
            continue;
        }
        if (!pause(kPollInterval))
            return;
        // The client sends before it receives; the server answers after it has read.
        if (mode == Client) {
            sendAll(kToServer, "Named Pipe: sent message to server");
            receiveAll(kToClient);
        } else {
            receiveAll(kToServer);
            sendAll(kToClient, "Named Pipe: sent message to client");
        }
    }
}

NamedPipe::NamedPipe(const std::string& name, Mode mode, std::function<void()> callback)
    : NamedPipe(name, mode, std::move(callback), Settings())
{
}

NamedPipe::NamedPipe(const std::string& name, Mode mode, std::function<void()> callback, Settings settings)
    : d(std::make_unique<Private>(name, mode, std::move(callback), std::move(settings)))
{
}

NamedPipe::~NamedPipe()
{
    stop();
}

void NamedPipe::run()
{
    std::lock_guard<std::mutex> lock(d->runMutex);
    // A second call, a call after stop() and a mode other than the two known ones all do nothing.
    if (d->started || d->stopFlag || (d->mode != Server && d->mode != Client))
        return;
    d->started = true;
    d->thread = std::thread([this] {
        platform::nameThisThread("msg-queue");
        d->serve();
    });
}

void NamedPipe::stop()
{
    std::lock_guard<std::mutex> lock(d->runMutex);
    {
        // pause() tests the flag under this mutex. Setting it under the same mutex keeps the
        // change from falling between that test and the wait, where the wake-up would be missed
        // and the join could take up to a second longer.
        std::lock_guard<std::mutex> waitLock(d->waitMutex);
        d->stopFlag = true;
    }
    d->wake.notify_all();
    if (d->thread.joinable())
        d->thread.join();
    // Done after the join, when the worker no longer uses the id. A client leaves the queue to the
    // server, and resetting the id lets the destructor call stop() again without a second removal.
    if (d->mode == Server && d->queueId != -1) {
        msgctl(d->queueId, IPC_RMID, nullptr);
        d->queueId = -1;
    }
    PipeMsg dropped;
    while (d->writeQueue.try_dequeue(dropped)) {
    }
    while (d->readQueue.try_dequeue(dropped)) {
    }
}

bool NamedPipe::write(PipeMsg message) const
{
    // The size is approximate and the comparison strict, so a write that finds exactly
    // kMaxWaitingWrites messages is still accepted.
    if (d->writeQueue.size_approx() > kMaxWaitingWrites) {
        Logging::warn() << "Named Pipe: max size of write buffer is exceeded";
        return false;
    }
    Logging::info() << "Named Pipe: write data: " << hex3(message.data);
    return d->writeQueue.enqueue(message);
}

PipeMsg NamedPipe::read() const
{
    PipeMsg message;
    // Does not wait for a message; an empty queue gives the empty message at once.
    if (!d->readQueue.try_dequeue(message))
        return PipeMsg::empty();
    return message;
}

std::vector<PipeMsg> NamedPipe::readAll() const
{
    std::vector<PipeMsg> messages;
    PipeMsg message;
    while (d->readQueue.try_dequeue(message))
        messages.push_back(message);
    return messages;
}

size_t NamedPipe::readMsgQueueSize() const
{
    return d->readQueue.size_approx();
}

} // namespace IPC
} // namespace Kelvor
