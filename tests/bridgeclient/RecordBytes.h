#pragma once
// Builds binary record fixtures byte by byte, big-endian as the record format stores them, so
// that tests pin the format independently of the code that writes it.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace bridgeclienttest {

class RecordBytes {
public:
    RecordBytes& u32(uint32_t value)
    {
        for (int shift = 24; shift >= 0; shift -= 8) {
            m_bytes.append(static_cast<char>((value >> shift) & 0xFF));
        }
        return *this;
    }
    RecordBytes& i32(int32_t value) { return u32(static_cast<uint32_t>(value)); }
    RecordBytes& u64(uint64_t value)
    {
        u32(static_cast<uint32_t>(value >> 32));
        return u32(static_cast<uint32_t>(value & 0xFFFFFFFFu));
    }
    RecordBytes& u8(uint8_t value)
    {
        m_bytes.append(static_cast<char>(value));
        return *this;
    }
    /** Byte length, then UTF-16 code units, big-endian. */
    RecordBytes& text(const QString& value)
    {
        u32(static_cast<uint32_t>(value.size() * 2));
        for (QChar c : value) {
            u8(static_cast<uint8_t>(c.unicode() >> 8)).u8(static_cast<uint8_t>(c.unicode() & 0xFF));
        }
        return *this;
    }
    RecordBytes& nullText() { return u32(0xFFFFFFFFu); }
    RecordBytes& list(std::initializer_list<int32_t> values)
    {
        u32(static_cast<uint32_t>(values.size()));
        for (int32_t value : values) {
            i32(value);
        }
        return *this;
    }
    RecordBytes& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace bridgeclienttest
