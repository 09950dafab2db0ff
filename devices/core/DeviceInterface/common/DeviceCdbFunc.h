#pragma once
// Fillers of the 12-byte ATA PASS-THROUGH command blocks of security-protocol commands.

#include <cstdint>

class DeviceCdbFunc {
public:
    virtual ~DeviceCdbFunc() = default;
    virtual void fillInCdb(uint8_t* cdb, int protocol, int protocolSpecific) = 0;
    /** Byte 0 the operation 0xA1, byte 3 the protocol, bytes 6 and 7 the ComID (low, high). */
    static void defaultFillInCdb(uint8_t* cdb, int protocol, int protocolSpecific);
};

class DeviceCdbFuncDefault : public DeviceCdbFunc {
public:
    void fillInCdb(uint8_t* cdb, int protocol, int protocolSpecific) override
    {
        defaultFillInCdb(cdb, protocol, protocolSpecific);
    }
};
