#pragma once
// Stands in for a device family whose code is not part of the build yet: it behaves as a family
// wrapper without model constants does — it cannot start, manages no adapters, answers version
// "1.0.0.0", and refuses commands (6 without a request, 13 without a current adapter).

#include "devices/core/AbstractBridgeWrapperPrivate.h"

namespace Kelvor {

class FamilyPlaceholderBridgeWrapperPrivate : public AbstractBridgeWrapperPrivate {
public:
    const char* getBridgeVersion() const override;
    void getArrayInfo(const char* infoType, char** answer) override;
    bool selectAdapter(const char* serial) override;
    bool getSingleInfo(const char* infoType, const char* id, char** answer) override;
    void getCondition(const char* request, char** answer) override;
    int sendCommand(const char* request) override;
    int sendCommandWithoutDelay(const char* request) override;
    void getEvent(char** answer) override;
    void setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) override;
    void syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&) override;
    bool start() override;
    bool stop() override;
};

} // namespace Kelvor
