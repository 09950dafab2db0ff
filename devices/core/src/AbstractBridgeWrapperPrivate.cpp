#include "devices/core/AbstractBridgeWrapperPrivate.h"

#include <atomic>

namespace Kelvor {

AbstractBridgeWrapperPrivate::~AbstractBridgeWrapperPrivate() = default;

bool AbstractBridgeWrapperPrivate::currentAdapterAnswers() const
{
    return true;
}

int AbstractBridgeWrapperPrivate::rescan(bool)
{
    return sendCommand("<Rescan/>");
}

void AbstractBridgeWrapperPrivate::refreshWithoutScan() {}

void AbstractBridgeWrapperPrivate::readStorageAside(const char*) {}

bool AbstractBridgeWrapperPrivate::storageReadAside(const char*, uint64_t&, char**)
{
    return false;
}

uint64_t AbstractBridgeWrapperPrivate::newReadNumber()
{
    static std::atomic<uint64_t> numbered{0};
    return ++numbered;
}

void AbstractBridgeWrapperPrivate::setLateStartAdapterCallback(LateStartAdapter callback)
{
    m_lateStartAdapter = std::move(callback);
}

void AbstractBridgeWrapperPrivate::reportLateStartAdapter(const std::string& serial) const
{
    if (m_lateStartAdapter)
        m_lateStartAdapter(serial);
}

} // namespace Kelvor
