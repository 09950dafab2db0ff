#pragma once
// Texts of records and bridge XML. Record character arrays may fill their whole length
// without a terminating zero, so every read and write is bounded by the array's length.

#include <cstddef>
#include <string>

class StringParser {
public:
    /** Reads at most `length` bytes: leading spaces (0x20) skipped, then every byte up to the
     *  first zero byte or the end of the array. */
    void parse(const unsigned char* chars, size_t length);
    /** The text becomes `text`, unchanged. */
    void parse(const std::string& text);

    std::string toString() const { return m_text; }

    /** Writes exactly n + 1 bytes: the first n bytes of the text, zero bytes after a shorter
     *  text, and a zero byte at position n. `dest` must hold n + 1 bytes. */
    void setValue(unsigned char* dest, size_t n) const;
    void setValue(std::string& out) const { out = m_text; }

private:
    std::string m_text;
};
