/*
 * Forwards the public bridge calls to a private part that each family supplies at construction.
 * The wrapper adds no checks or state of its own, so return values and answer buffers are exactly
 * what the private part gives. It owns that part, and moving a wrapper hands the part over.
 */
#include "devices/core/AbstractBridgeWrapper.h"

#include "devices/core/AbstractBridgeWrapperPrivate.h"

namespace Kelvor {

// Takes ownership of d, so it must come from new, as the family constructors pass it.
AbstractBridgeWrapper::AbstractBridgeWrapper(AbstractBridgeWrapperPrivate& d) : d_ptr(&d) {}

AbstractBridgeWrapper::~AbstractBridgeWrapper() = default;

// The source is left without a private part, so nothing may be forwarded through it until it is
// assigned again.
AbstractBridgeWrapper::AbstractBridgeWrapper(AbstractBridgeWrapper&& other) noexcept = default;

AbstractBridgeWrapper& AbstractBridgeWrapper::operator=(AbstractBridgeWrapper&& other) noexcept
{
    // Without this check, a self-move would delete the part it is about to keep.
    if (this != &other) {
        // The target's own private part goes before it takes the other's.
        d_ptr.reset();
        d_ptr = std::move(other.d_ptr);
    }
    return *this;
}

bool AbstractBridgeWrapper::start()
{
    return d_ptr->start();
}

bool AbstractBridgeWrapper::stop()
{
    return d_ptr->stop();
}

const char* AbstractBridgeWrapper::getBridgeVersion() const
{
    return d_ptr->getBridgeVersion();
}

void AbstractBridgeWrapper::getArrayInfo(const char* infoType, char** answer)
{
    d_ptr->getArrayInfo(infoType, answer);
}

bool AbstractBridgeWrapper::selectAdapter(const char* serial)
{
    return d_ptr->selectAdapter(serial);
}

bool AbstractBridgeWrapper::getSingleInfo(const char* infoType, const char* id, char** answer)
{
    return d_ptr->getSingleInfo(infoType, id, answer);
}

void AbstractBridgeWrapper::getCondition(const char* request, char** answer)
{
    d_ptr->getCondition(request, answer);
}

int AbstractBridgeWrapper::sendCommand(const char* request)
{
    return d_ptr->sendCommand(request);
}

int AbstractBridgeWrapper::sendCommandWthoutDelay(const char* request)
{
    // The public and private names are spelled differently, so a search for one misses the other.
    return d_ptr->sendCommandWithoutDelay(request);
}

void AbstractBridgeWrapper::getEvent(char** answer)
{
    d_ptr->getEvent(answer);
}

void AbstractBridgeWrapper::setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e)
{
    d_ptr->setLedDirect(a, b, c, d, e);
}

void AbstractBridgeWrapper::syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration,
                                          const SyncDevicesArgs& devices)
{
    d_ptr->syncLedDirect(configuration, devices);
}

} // namespace Kelvor
