#include "parsers/VersionParser.h"

#include "platform/Bytes.h"

namespace bytes = platform::bytes;

void VersionParser::parse(const _Version_Info& version)
{
    join(bytes::u32le(version.raw, 0), bytes::u32le(version.raw, 4), bytes::u32le(version.raw, 8),
         bytes::u32le(version.raw, 12));
}

void VersionParser::parse(const _Version_Info_CIM& version)
{
    join(bytes::u16le(version.raw, 0), bytes::u16le(version.raw, 2), bytes::u16le(version.raw, 4),
         bytes::u16le(version.raw, 6));
}

void VersionParser::parse(const unsigned char* bytes)
{
    // The caller must pass at least four bytes. Here the parameter `bytes` hides the namespace
    // alias.
    join(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void VersionParser::join(unsigned long long a, unsigned long long b, unsigned long long c, unsigned long long d)
{
    m_text = std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
}
