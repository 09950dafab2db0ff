// A second process for the device layer's inter-process tests (tests never fork).
//   device_ipc_helper lock-hold KEY          takes the device lock, prints "locked", waits for
//                                            the end of its input, releases it, prints "released"
//   device_ipc_helper lock-try KEY MS        exit 0 when it gets the lock within MS, else 1
//   device_ipc_helper pipe-server KEY COUNT  serves the message-queue link on KEY: prints each of
//                                            the COUNT messages it receives as "tt aa bb cc"
//                                            (type and bytes), answers each with every byte plus
//                                            one, then waits for the end of its input and stops
//                                            (removing the queue)
//   device_ipc_helper tool-suite KEY COUNT PAYLOAD...
//                                            the desktop tool suite's end of the link on KEY:
//                                            prints each of the first COUNT messages as it
//                                            arrives as "aa bb cc", then sends each PAYLOAD (six
//                                            hexadecimal digits) in order, prints "sent", waits
//                                            for the end of its input and stops
// The helper runs on the manual clock, so its waits and time-outs cost no real time.
#include "devices/core/FileBasedMutex.h"
#include "devices/core/IPC/NamedPipe.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

using Kelvor::IPC::NamedPipe;
using Kelvor::IPC::PipeMsg;

void waitForEndOfInput()
{
    char buffer[64];
    while (read(0, buffer, sizeof(buffer)) > 0) {
    }
}

int lockHold(const char* key)
{
    FileBasedMutex lock(key);
    if (!lock.tryLock(1000))
        return 2;
    std::printf("locked\n");
    std::fflush(stdout);
    waitForEndOfInput();
    lock.unlock();
    std::printf("released\n");
    std::fflush(stdout);
    return 0;
}

// The server end of the link on a key, counting the messages that arrive.
class PipeServer {
public:
    PipeServer(const char* name, key_t key)
        : m_pipe(
              name, NamedPipe::Server,
              [this] {
                  std::lock_guard<std::mutex> lock(m_mutex);
                  ++m_received;
                  m_arrived.notify_all();
              },
              settings(key))
    {
        m_pipe.run();
    }
    /** Waits for the end of the helper's input, then stops (removing the queue). */
    void finish()
    {
        waitForEndOfInput();
        m_pipe.stop();
    }

    NamedPipe& pipe() { return m_pipe; }
    /** Waits until more than `count` messages arrived in all; false after a generous bound. */
    bool waitForMoreThan(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_arrived.wait_for(lock, std::chrono::seconds(20), [&] { return m_received > count; });
    }

private:
    static NamedPipe::Settings settings(key_t key)
    {
        NamedPipe::Settings settings;
        settings.key = key;
        return settings;
    }

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    size_t m_received = 0;
    NamedPipe m_pipe;
};

int pipeServer(key_t key, size_t count)
{
    PipeServer server("test", key);
    if (count > 0 && !server.waitForMoreThan(count - 1))
        return 3;
    for (const PipeMsg& message : server.pipe().readAll()) {
        std::printf("%ld %02x %02x %02x\n", message.mtype, message.data[0], message.data[1], message.data[2]);
        PipeMsg answer;
        for (int i = 0; i < 3; ++i)
            answer.data[i] = static_cast<uint8_t>(message.data[i] + 1);
        server.pipe().write(answer);
    }
    std::fflush(stdout);
    server.finish();
    return 0;
}

bool parsePayload(const std::string& text, PipeMsg* message)
{
    if (text.size() != 6)
        return false;
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        const std::string digits = text.substr(static_cast<size_t>(2 * i), 2);
        const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
        if (!end || *end)
            return false;
        message->data[i] = static_cast<uint8_t>(value);
    }
    return true;
}

int toolSuite(key_t key, size_t count, char** payloads, int payloadCount)
{
    PipeServer server("tool suite", key);
    size_t printed = 0;
    while (printed < count) {
        if (!server.waitForMoreThan(printed))
            return 3;
        for (const PipeMsg& message : server.pipe().readAll()) {
            if (printed++ < count)
                std::printf("%02x %02x %02x\n", message.data[0], message.data[1], message.data[2]);
        }
        std::fflush(stdout);
    }
    for (int i = 0; i < payloadCount; ++i) {
        PipeMsg message;
        if (!parsePayload(payloads[i], &message) || !server.pipe().write(message))
            return 4;
    }
    std::printf("sent\n");
    std::fflush(stdout);
    server.finish();
    return 0;
}

key_t keyOf(const char* text)
{
    return static_cast<key_t>(std::strtol(text, nullptr, 10));
}

size_t countOf(const char* text)
{
    return static_cast<size_t>(std::strtoul(text, nullptr, 10));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("TARNWELL_CLOCK", "manual", 1);
    if (argc == 3 && std::strcmp(argv[1], "lock-hold") == 0)
        return lockHold(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "lock-try") == 0) {
        FileBasedMutex lock(argv[2]);
        return lock.tryLock(static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10))) ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "pipe-server") == 0)
        return pipeServer(keyOf(argv[2]), countOf(argv[3]));
    if (argc >= 4 && std::strcmp(argv[1], "tool-suite") == 0)
        return toolSuite(keyOf(argv[2]), countOf(argv[3]), argv + 4, argc - 4);
    return 2;
}
