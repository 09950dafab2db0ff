// A second process for the device layer's inter-process tests (tests never fork).
//   device_ipc_helper lock-hold KEY          takes the device lock, prints "locked", waits for
//                                            the end of its input, releases it, prints "released"
//   device_ipc_helper lock-try KEY MS        exit 0 when it gets the lock within MS, else 1
//   device_ipc_helper pipe-server KEY COUNT  serves the message-queue link on KEY: prints each of
//                                            the COUNT messages it receives as "aa bb cc", answers
//                                            each with every byte plus one, then waits for the end
//                                            of its input and stops (removing the queue)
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

int pipeServer(key_t key, size_t count)
{
    std::mutex mutex;
    std::condition_variable arrived;
    size_t received = 0;
    Kelvor::IPC::NamedPipe::Settings settings;
    settings.key = key;
    Kelvor::IPC::NamedPipe pipe(
        "test", Kelvor::IPC::NamedPipe::Server,
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            ++received;
            arrived.notify_all();
        },
        settings);
    pipe.run();
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!arrived.wait_for(lock, std::chrono::seconds(20), [&] { return received >= count; }))
            return 3;
    }
    for (const Kelvor::IPC::PipeMsg& message : pipe.readAll()) {
        std::printf("%ld %02x %02x %02x\n", message.mtype, message.data[0], message.data[1], message.data[2]);
        Kelvor::IPC::PipeMsg answer;
        for (int i = 0; i < 3; ++i)
            answer.data[i] = static_cast<uint8_t>(message.data[i] + 1);
        pipe.write(answer);
    }
    std::fflush(stdout);
    waitForEndOfInput();
    pipe.stop();
    return 0;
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
        return pipeServer(static_cast<key_t>(std::strtol(argv[2], nullptr, 10)),
                          static_cast<size_t>(std::strtoul(argv[3], nullptr, 10)));
    return 2;
}
