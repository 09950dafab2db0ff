#include "parsers/VersionParser.h"

#include "platform/Bytes.h"

namespace bytes = platform::bytes;

void VersionParser::parseVersionInfo(const void* record, size_t offset)
{
    join(bytes::u32le(record, offset), bytes::u32le(record, offset + 4), bytes::u32le(record, offset + 8),
         bytes::u32le(record, offset + 12));
}

void VersionParser::parseVersionInfoCim(const void* record, size_t offset)
{
    join(bytes::u16le(record, offset), bytes::u16le(record, offset + 2), bytes::u16le(record, offset + 4),
         bytes::u16le(record, offset + 6));
}

void VersionParser::parse(const unsigned char* bytes)
{
    join(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void VersionParser::join(unsigned long long a, unsigned long long b, unsigned long long c, unsigned long long d)
{
    m_text = std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
}
