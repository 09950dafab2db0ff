/*
 * Stands in for a device family with no devices: the adapter list is empty, selection is refused
 * and LED calls do nothing. Calls with nothing to report leave the answer pointer untouched, so
 * callers must set it to null first.
 */
#include "devices/core/FamilyPlaceholderBridgeWrapperPrivate.h"

#include "devices/core/AnswerBuffer.h"

#include <vocabulary/EnumTypes.h>

#include <cstring>

namespace Kelvor {

const char* FamilyPlaceholderBridgeWrapperPrivate::getBridgeVersion() const
{
    return "1.0.0.0";
}

void FamilyPlaceholderBridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    // No adapters: an empty list. Other lists belong to a current adapter, which there never is.
    if (infoType && std::strcmp(infoType, "Adapter") == 0) {
        AnswerBuffer::emptyElement("Adapters", answer);
    }
}

// Refuses each serial, since no adapter is ever listed.
bool FamilyPlaceholderBridgeWrapperPrivate::selectAdapter(const char*)
{
    return false;
}

bool FamilyPlaceholderBridgeWrapperPrivate::getSingleInfo(const char*, const char*, char**)
{
    return false;
}

void FamilyPlaceholderBridgeWrapperPrivate::getCondition(const char*, char**) {}

// A null request is reported as invalid; any other text, even <Rescan/>, gets the invalid adapter
// status because there is no adapter to run it on.
int FamilyPlaceholderBridgeWrapperPrivate::sendCommand(const char* request)
{
    return static_cast<int>(request ? EnumTypes::ErrorType::Error_InvalidAdapterId
                                    : EnumTypes::ErrorType::Error_InvalidRequest);
}

int FamilyPlaceholderBridgeWrapperPrivate::sendCommandWithoutDelay(const char* request)
{
    return sendCommand(request);
}

void FamilyPlaceholderBridgeWrapperPrivate::getEvent(char**) {}

void FamilyPlaceholderBridgeWrapperPrivate::setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) {}

void FamilyPlaceholderBridgeWrapperPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&)
{
}

// False only says that nothing was started; BridgeWrapperFactory ignores it and keeps the wrapper.
bool FamilyPlaceholderBridgeWrapperPrivate::start()
{
    return false;
}

// Nothing was started, so stopping succeeds at once.
bool FamilyPlaceholderBridgeWrapperPrivate::stop()
{
    return true;
}

} // namespace Kelvor
