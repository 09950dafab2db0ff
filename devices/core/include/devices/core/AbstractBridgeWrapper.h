#pragma once
// Public facade of a device family: owns the family's private part and forwards every bridge
// operation to it, without checks of its own. Each device model derives a BridgeWrapper whose
// default constructor hands its private part to this base.

#include "devices/core/parsers/RequestArgs.h"

#include <memory>

namespace Kelvor {

class AbstractBridgeWrapperPrivate;

class AbstractBridgeWrapper {
public:
    /** Takes over a private part that the caller has just created with new. */
    explicit AbstractBridgeWrapper(AbstractBridgeWrapperPrivate& d);
    virtual ~AbstractBridgeWrapper();

    AbstractBridgeWrapper(const AbstractBridgeWrapper&) = delete;
    AbstractBridgeWrapper& operator=(const AbstractBridgeWrapper&) = delete;
    /** Moving leaves the source without a private part: it is then only fit to be destroyed. */
    AbstractBridgeWrapper(AbstractBridgeWrapper&& other) noexcept;
    AbstractBridgeWrapper& operator=(AbstractBridgeWrapper&& other) noexcept;

    bool start();
    bool stop();
    const char* getBridgeVersion() const;
    void getArrayInfo(const char* infoType, char** answer);
    bool selectAdapter(const char* serial);
    bool getSingleInfo(const char* infoType, const char* id, char** answer);
    void getCondition(const char* request, char** answer);
    int sendCommand(const char* request);
    /** Spelled as the callers know it; forwards to the private sendCommandWithoutDelay. */
    int sendCommandWthoutDelay(const char* request);
    void getEvent(char** answer);
    void setLedDirect(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e);
    void syncLedDirect(const LEDGroupRGBConfigurationArgs& configuration, const SyncDevicesArgs& devices);

private:
    std::unique_ptr<AbstractBridgeWrapperPrivate> d_ptr;
};

} // namespace Kelvor
