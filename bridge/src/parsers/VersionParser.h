#pragma once
// Version texts: four unsigned decimal numbers joined by ".". The numbers come from a record
// at a byte offset, little-endian, as the controller stores them.

#include <cstddef>
#include <string>

class VersionParser {
public:
    /** A _Version_Info: four unsigned 32-bit numbers at `offset` of `record`. */
    void parseVersionInfo(const void* record, size_t offset);
    /** A _Version_Info_CIM: four unsigned 16-bit numbers at `offset` of `record`. */
    void parseVersionInfoCim(const void* record, size_t offset);
    /** Four bytes, each a number 0-255. */
    void parse(const unsigned char* bytes);

    std::string toString() const { return m_text; }

private:
    void join(unsigned long long a, unsigned long long b, unsigned long long c, unsigned long long d);

    std::string m_text;
};
