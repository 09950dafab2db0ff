#pragma once
// The program's end of the System V message-queue link with the desktop tool suite: a polling
// thread exchanges 3-byte messages (type 11 towards the server, 10 towards the client) with the
// queue and hands received ones to a local queue and a callback. Each side checks who owns the
// queue: a client uses only an accepted user's, a server only its own, created owner-only; a
// queue at the server's key that is not its own is removed and made anew.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor {
namespace IPC {

struct PipeMsg {
    long mtype = 255;
    uint8_t data[3] = {0xFF, 0xFF, 0xFF};

    /** Type 255 with FF FF FF: nothing waiting, or a new message before it is filled. */
    static PipeMsg empty() { return PipeMsg(); }
};

class NamedPipe {
public:
    enum Mode { Server = 1, Client = 2 };

    /** Where the link meets its peer. The key and the accepted owners are fixed in use; tests
     *  choose their own. */
    struct Settings {
        static constexpr key_t kDefaultKey = 1174;
        key_t key = kDefaultKey;
        /** Users whose queue a client will use (owner and creator); empty: this process's user
         *  and the administrator. */
        std::vector<uid_t> acceptedOwners;
        /** The permissions of the queue a server creates: its owner's only, or 0660 where the
         *  tool suite shares the process's group. A server takes over no queue with more. */
        mode_t permissions = 0600;
    };

    static constexpr size_t kMaxWaitingWrites = 15;

    NamedPipe(const std::string& name, Mode mode, std::function<void()> callback);
    NamedPipe(const std::string& name, Mode mode, std::function<void()> callback, Settings settings);
    /** Stops the pipe. */
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    /** Starts the polling thread; a pipe runs once, later calls do nothing. */
    void run();
    /** Ends the thread, removes the server's queue and drops what waits locally. A stopped pipe
     *  does not run again. */
    void stop();

    /** Queues a message for sending; false when more than 15 wait already. */
    bool write(PipeMsg message) const;
    /** The oldest received message, or the empty message. */
    PipeMsg read() const;
    std::vector<PipeMsg> readAll() const;
    size_t readMsgQueueSize() const;
    size_t bufSize() const { return 3; }

    class Private;

private:
    std::unique_ptr<Private> d;
};

} // namespace IPC
} // namespace Kelvor
