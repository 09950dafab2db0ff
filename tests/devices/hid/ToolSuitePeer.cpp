// The desktop tool suite's end of the message-queue link, as a second process for the HID
// family's tests (tests never fork):
//   hid_tool_suite_peer KEY COUNT PAYLOAD...
// serves the link on KEY, prints each of the first COUNT messages it receives as "aa bb cc",
// then sends each PAYLOAD (six hexadecimal digits) in order, prints "sent", waits for the end of
// its input and stops (removing the queue). It runs on the manual clock, so its waits cost no
// real time.
#include "devices/core/IPC/NamedPipe.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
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

bool parsePayload(const std::string& text, Kelvor::IPC::PipeMsg* message)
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

} // namespace

int main(int argc, char** argv)
{
    setenv("TARNWELL_CLOCK", "manual", 1);
    if (argc < 3)
        return 2;
    Kelvor::IPC::NamedPipe::Settings settings;
    settings.key = static_cast<key_t>(std::strtol(argv[1], nullptr, 10));
    const size_t count = std::strtoul(argv[2], nullptr, 10);
    std::mutex mutex;
    std::condition_variable arrived;
    size_t received = 0;
    Kelvor::IPC::NamedPipe pipe(
        "tool suite", Kelvor::IPC::NamedPipe::Server,
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            ++received;
            arrived.notify_all();
        },
        settings);
    pipe.run();
    size_t printed = 0;
    while (printed < count) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            if (!arrived.wait_for(lock, std::chrono::seconds(20), [&] { return received > printed; }))
                return 3;
        }
        for (const Kelvor::IPC::PipeMsg& message : pipe.readAll()) {
            if (printed++ < count)
                std::printf("%02x %02x %02x\n", message.data[0], message.data[1], message.data[2]);
        }
        std::fflush(stdout);
    }
    for (int i = 3; i < argc; ++i) {
        Kelvor::IPC::PipeMsg message;
        if (!parsePayload(argv[i], &message) || !pipe.write(message))
            return 4;
    }
    std::printf("sent\n");
    std::fflush(stdout);
    waitForEndOfInput();
    pipe.stop();
    return 0;
}
