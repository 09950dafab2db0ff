#pragma once
// The bridge chip's pass-through of NVMe admin commands, in three vendor commands: the 512-byte
// NVMe command block to the bridge, the data in its direction, then the bridge's 512-byte status
// block with the command's completion status. One object per operation.

#include "DeviceInterface/common/DeviceInterface.h"

#include <cstdint>
#include <memory>

class jmPtIO {
public:
    /** The CDB carries the length in 24 bits. */
    static constexpr int kMaxLength = 0xFFFFFF;

    explicit jmPtIO(std::shared_ptr<DeviceInterface> inner);
    virtual ~jmPtIO();

    /** Data from the drive into `data` (zeroed first); `count` the bytes received. 63 when the
     *  bridge moved nothing or more than asked, or its status block says the command failed. */
    int readCommand(uint8_t opcode, uint32_t dword10, uint32_t dword11, uint8_t* data, int length, int* count);
    /** Data from `data` to the drive; `count` the bytes sent. */
    int writeCommand(uint8_t opcode, uint32_t dword10, uint32_t dword11, const uint8_t* data, int length, int* count);

private:
    int sendCommandBlock(uint8_t opcode, uint32_t dword10, uint32_t dword11);
    int readStatus();

    std::shared_ptr<DeviceInterface> m_inner;
};
