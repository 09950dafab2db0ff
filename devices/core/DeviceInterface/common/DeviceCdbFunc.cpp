/*
 * Writes bytes 0, 3, 6 and 7 of a command block, leaving the others untouched.
 */
#include "DeviceInterface/common/DeviceCdbFunc.h"

void DeviceCdbFunc::defaultFillInCdb(uint8_t* cdb, int protocol, int protocolSpecific)
{
    cdb[0] = 0xA1;
    cdb[3] = static_cast<uint8_t>(protocol);
    cdb[6] = static_cast<uint8_t>(protocolSpecific);
    cdb[7] = static_cast<uint8_t>(protocolSpecific >> 8);
}
