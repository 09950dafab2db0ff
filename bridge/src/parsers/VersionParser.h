#pragma once
// Version texts: four unsigned decimal numbers joined by ".".

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

/** The controller's version records, which other records hold at a byte offset: four numbers,
 *  little-endian, of 32 bits (_Version_Info) or 16 bits (_Version_Info_CIM). */
struct _Version_Info {
    uint8_t raw[16];
};
struct _Version_Info_CIM {
    uint8_t raw[8];
};

/** A copy of the version record that `record` holds at `offset`. */
template <typename Version> Version versionAt(const void* record, size_t offset)
{
    Version version;
    std::memcpy(version.raw, static_cast<const uint8_t*>(record) + offset, sizeof(version.raw));
    return version;
}

class VersionParser {
public:
    /** The four unsigned 32-bit numbers, in their order. */
    void parse(const _Version_Info& version);
    /** The four unsigned 16-bit numbers, in their order. */
    void parse(const _Version_Info_CIM& version);
    /** Four bytes, each a number 0-255. */
    void parse(const unsigned char* bytes);

    std::string toString() const { return m_text; }

private:
    void join(unsigned long long a, unsigned long long b, unsigned long long c, unsigned long long d);

    std::string m_text;
};
