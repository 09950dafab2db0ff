#pragma once
// Device bytes for a log line, "XX " per byte. The text is made only when a stream that keeps
// it takes the bytes: a line for a discarding sink costs no formatting.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Kelvor {

class HexBytes {
public:
    /** Refers to the bytes; they must outlive the log line that takes this. */
    HexBytes(const uint8_t* bytes, size_t count) : m_bytes(bytes), m_count(count) {}
    explicit HexBytes(const std::vector<uint8_t>& bytes) : HexBytes(bytes.data(), bytes.size()) {}

    /** Two upper-case hexadecimal digits and a space per byte. */
    std::string text() const;

private:
    const uint8_t* m_bytes;
    size_t m_count;
};

/** Writes nothing into a stream that has failed (a log stream without a sink). */
std::ostream& operator<<(std::ostream& stream, const HexBytes& bytes);

/** The bytes of a whole report or packet. */
inline HexBytes hexBytes(const std::vector<uint8_t>& bytes)
{
    return HexBytes(bytes);
}

} // namespace Kelvor
