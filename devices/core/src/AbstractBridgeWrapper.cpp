#include "devices/core/AbstractBridgeWrapper.h"

#include "devices/core/AbstractBridgeWrapperPrivate.h"

namespace Kelvor {

AbstractBridgeWrapper::AbstractBridgeWrapper(AbstractBridgeWrapperPrivate& d) : d_ptr(&d) {}

AbstractBridgeWrapper::~AbstractBridgeWrapper() = default;

AbstractBridgeWrapper::AbstractBridgeWrapper(AbstractBridgeWrapper&& other) noexcept = default;

AbstractBridgeWrapper& AbstractBridgeWrapper::operator=(AbstractBridgeWrapper&& other) noexcept = default;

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

void AbstractBridgeWrapper::setLateStartAdapterCallback(std::function<void(const std::string& serial)> callback)
{
    d_ptr->setLateStartAdapterCallback(std::move(callback));
}

bool AbstractBridgeWrapper::currentAdapterAnswers() const
{
    return d_ptr->currentAdapterAnswers();
}

int AbstractBridgeWrapper::rescan(bool asked)
{
    return d_ptr->rescan(asked);
}

void AbstractBridgeWrapper::refreshWithoutScan()
{
    d_ptr->refreshWithoutScan();
}

void AbstractBridgeWrapper::readStorageAside(const char* serial)
{
    d_ptr->readStorageAside(serial);
}

bool AbstractBridgeWrapper::storageReadAside(const char* serial, uint64_t& number, char** answer)
{
    return d_ptr->storageReadAside(serial, number, answer);
}

void AbstractBridgeWrapper::syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration,
                                          const SyncDevicesArgs& devices)
{
    d_ptr->syncLedDirect(configuration, devices);
}

} // namespace Kelvor
