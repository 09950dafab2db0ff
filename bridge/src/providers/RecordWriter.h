#pragma once
// Adds the fields of an answer record: numbers as unsigned decimal text through the value
// parsers, texts of record character arrays bounded by the array's length.

#include "xml/StructMiddle.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class RecordWriter {
public:
    explicit RecordWriter(StructMiddle& record) : m_record(record) {}

    void text(const std::string& name, const std::string& value);
    void u8(const std::string& name, uint8_t value);
    void u16(const std::string& name, uint16_t value);
    void u32(const std::string& name, uint32_t value);
    void u64(const std::string& name, uint64_t value);
    /** A list field with one item element per value. */
    void list(const std::string& name, const std::string& item, std::vector<std::string> values);

    /** Leading spaces dropped, up to the first zero byte or `length` bytes. */
    static std::string trimmedText(const uint8_t* chars, size_t length);
    /** Every byte up to the first zero byte or `length` bytes, spaces kept. */
    static std::string rawText(const uint8_t* chars, size_t length);
    static std::string decimal(uint64_t value);

private:
    StructMiddle& m_record;
};
