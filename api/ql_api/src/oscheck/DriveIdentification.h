#pragma once
// What a controller disk or virtual disk is known by to the host: a serial text compared as a
// prefix of a system disk's serial.

#include "SystemDisk.h"

#include <cstdint>
#include <string>

class DriveIdentification {
public:
    virtual ~DriveIdentification() = default;
    /** True when the text is a prefix of the full serial text, or else of the serial number;
     *  an empty text matches every system disk. */
    virtual bool equal(const SystemDisk& disk) const;
    const std::string& text() const { return m_text; }

protected:
    std::string m_text;  // at most 20 characters
};

class HDIdentification : public DriveIdentification {
public:
    /** From an _HD_Info record: its Serial. */
    explicit HDIdentification(const uint8_t* hdInfo);
};

class VDIdentification : public DriveIdentification {
public:
    /** From an _LD_Info record: the first non-solid-state member's serial for a safe-mode
     *  virtual disk, else its 8-byte identifier as hexadecimal text. */
    VDIdentification(uint8_t adapter, const uint8_t* ldInfo);
};

/** The 8 identifier bytes as 16 lower-case hexadecimal digits, each byte's digits swapped. */
std::string GUIDtoSerial(const uint8_t* guid8);
/** The serial of the first member disk of a safe-mode virtual disk that is not solid-state. */
std::string GetSerialNumOfSafeModeVD(uint8_t adapter, const uint8_t* ldInfo);
