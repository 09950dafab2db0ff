// platform::PowerRegistration served by the simulated machine's power management.
#include "World.h"

#include "platform/Power.h"

#include <memory>

namespace platform {

std::unique_ptr<PowerRegistration> PowerRegistration::create(Handler handler)
{
    // A message may be sent from another thread as soon as the port exists, before the source
    // is set: the source is published atomically, and a message that finds none stays queued
    // for the registration's first run.
    auto source = std::make_shared<std::shared_ptr<RunLoopSource>>();
    const uint64_t port = sim::World::instance().power().add([source] {
        if (auto current = std::atomic_load(source.get()))
            current->signal();
    });
    if (port == 0)
        return nullptr;
    std::unique_ptr<PowerRegistration> registration(new PowerRegistration(port, std::move(handler)));
    std::atomic_store(source.get(), registration->source_);
    return registration;
}

PowerRegistration::PowerRegistration(uint64_t rootPort, Handler handler)
    : rootPort_(rootPort), handler_(std::move(handler))
{
    source_ = std::make_shared<RunLoopSource>([this] {
        uint32_t type = 0;
        intptr_t argument = 0;
        while (sim::World::instance().power().next(rootPort_, &type, &argument))
            handler_(type, argument);
    });
}

PowerRegistration::~PowerRegistration()
{
    source_->invalidate();
    sim::World::instance().power().remove(rootPort_);
}

void PowerRegistration::allow(intptr_t argument) { sim::World::instance().power().recordAllow(rootPort_, argument); }

}  // namespace platform
