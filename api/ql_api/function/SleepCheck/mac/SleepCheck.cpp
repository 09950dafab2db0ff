// The sleep check: the system-sleep flag, the driver's firmware-ready value, and the sleep-check
// thread that follows the machine's power messages (the power registration comes with the power
// notifications; until then the flag changes only through the handler).
#include "SleepCheck.h"

#include "LibraryStartup.h"
#include "platform/Power.h"
#include "platform/RunLoop.h"
#include "platform/Sysctl.h"
#include "platform/ThreadName.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

std::atomic<uint8_t> gSystemSleep {0};
// The root power port of the power registration; 0 while none exists.
std::atomic<uint64_t> gRootPort {0};

void setSubVenID(SleepChecker* self, uint16_t subVendorId)
{
    std::snprintf(self->name, sizeof(self->name), "debug.%X.qlumi.isfwready", subVendorId);
    self->driverTest = isDriverSleepCheck(self->name);
}

uint8_t isInSleep(SleepChecker* self)
{
    if (gSystemSleep)
        return 1;
    if (!self->driverTest)
        return 0;
    const auto ready = platform::Sysctl::readInt32(self->name);
    return (ready && *ready == 0) ? 1 : 0;
}

void destructor(SleepChecker** holder)
{
    if (!holder || !*holder)
        return;
    std::free(*holder);
    *holder = nullptr;
}

// The power registration of the sleep-check thread and the thread itself.
std::mutex gRegistrationMutex;
std::shared_ptr<platform::PowerRegistration> gRegistration;  // read by the handler with atomic_load
// A pointer, so it is set before any code runs: a std::thread object is made by this file's own
// initialisation, which in a program that links these objects in may come after another file's
// initialisation has started the thread, and would forget it (never joined at exit).
std::thread* gSleepThread = nullptr;
std::atomic<bool> gStopSleepThread {false};
platform::RunLoop* gSleepLoop = nullptr;  // the thread's run loop while it runs; under the mutex

void allowPowerChange(intptr_t argument)
{
    // No lock here: the handler runs on the sleep-check thread while close_sleepcheck may hold
    // the mutex and wait for that very thread.
    if (auto registration = std::atomic_load(&gRegistration))
        registration->allow(argument);
}

void SleepCheckThread()
{
    platform::nameThisThread("sleep-check");
    platform::RunLoop& loop = platform::RunLoop::current();
    {
        std::lock_guard<std::mutex> lock(gRegistrationMutex);
        if (gRootPort || gStopSleepThread)
            return;
        std::shared_ptr<platform::PowerRegistration> registration = platform::PowerRegistration::create(
            [](uint32_t type, intptr_t argument) { QLSleepCallBack(nullptr, 0, type, argument); });
        std::atomic_store(&gRegistration, registration);
        if (!registration)
            return;  // commands then go out whatever the power state
        gRootPort = registration->rootPort();
        loop.addSource(registration->source());
        // Messages that came between the registration and the source joining this loop were
        // queued without waking anyone: deliver them now.
        registration->source()->signal();
        gSleepLoop = &loop;
    }
    // The thread lives as long as its run loop has the power source, asleep until a power
    // message or the stop: a slice ends early at either, so a long one costs no wake-ups.
    while (!gStopSleepThread) {
        if (loop.runFor(std::chrono::hours(1)) == platform::RunLoop::Result::Finished)
            break;
    }
    std::lock_guard<std::mutex> lock(gRegistrationMutex);
    gSleepLoop = nullptr;
}

}  // namespace

SleepChecker* CreateSleepChecker(uint16_t subVendorId)
{
    auto* self = static_cast<SleepChecker*>(std::calloc(1, sizeof(SleepChecker)));
    if (!self)
        return nullptr;
    self->setSubVenID = setSubVenID;
    self->isInSleep = isInSleep;
    self->destructor = destructor;
    self->setSubVenID(self, subVendorId);
    return self;
}

uint8_t isDriverSleepCheck(const char* name)
{
    return name && platform::Sysctl::readInt32(name) ? 1 : 0;
}

uint8_t SystemSleepChecker_isInSleep() { return gSystemSleep; }

void QLSleepCallBack(void*, platform::RegistryEntryId, uint32_t messageType, intptr_t argument)
{
    namespace pm = ql::power_message;
    switch (messageType) {
    case pm::kCanSystemSleep:
        if (gRootPort)
            allowPowerChange(argument);
        break;
    case pm::kSystemWillSleep:
        gSystemSleep = 1;
        if (gRootPort)
            allowPowerChange(argument);
        break;
    case pm::kSystemHasPoweredOn:
        gSystemSleep = 0;
        break;
    case pm::kSystemWillPowerOn:
    default:
        break;
    }
}

void LaunchSleepCheck()
{
    if (gSleepThread)
        return;
    gStopSleepThread = false;
    try {
        gSleepThread = new std::thread(SleepCheckThread);
    } catch (...) {
        // Without the thread the flag stays clear and commands go out whatever the power state.
    }
}

void init_sleepcheck() { LaunchSleepCheck(); }

namespace {
// A process that ends (or unloads the library) without QL_API_Finalize still stops the thread
// before the objects it uses are destroyed.
struct SleepCheckStopAtExit {
    ~SleepCheckStopAtExit() { close_sleepcheck(); }
} gStopAtExit;
}  // namespace

void close_sleepcheck()
{
    std::shared_ptr<platform::PowerRegistration> registration;
    {
        std::lock_guard<std::mutex> lock(gRegistrationMutex);
        gStopSleepThread = true;
        registration = std::atomic_exchange(&gRegistration, std::shared_ptr<platform::PowerRegistration>());
        gRootPort = 0;
        if (gSleepLoop)
            gSleepLoop->stop();
    }
    // Joined rather than left detached: the thread must not outlive the library it runs in.
    // Only then is the registration destroyed, since the thread may be delivering a message
    // through it right now (outside the lock, so that delivery can finish).
    if (gSleepThread) {
        gSleepThread->join();
        delete gSleepThread;
        gSleepThread = nullptr;
    }
    if (registration)
        registration->source()->invalidate();
    registration.reset();
}
