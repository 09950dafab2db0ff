/*
 * Turns values into text and hands them to the answer record as named fields. Numbers pass through
 * the parser of their width and then through text, while lists arrive as text already, often made
 * by decimal or trimmedText.
 */
#include "providers/RecordWriter.h"

#include "parsers/StringParser.h"
#include "parsers/U16Parser.h"
#include "parsers/U32Parser.h"
#include "parsers/U64Parser.h"
#include "parsers/U8Parser.h"
#include "xml/ArrayField.h"
#include "xml/SingleField.h"

#include <algorithm>
#include <memory>

namespace {
// The parser type is named by the caller and the value type is deduced, so each width keeps its
// own parser.
template <typename Parser, typename T> std::string numberText(T value)
{
    Parser parser;
    parser.parse(value);
    return parser.toString();
}
} // namespace

void RecordWriter::text(const std::string& name, const std::string& value)
{
    m_record.addField(name, std::make_unique<SingleField>(value));
}

void RecordWriter::u8(const std::string& name, uint8_t value)
{
    text(name, numberText<U8Parser>(value));
}

void RecordWriter::u16(const std::string& name, uint16_t value)
{
    text(name, numberText<U16Parser>(value));
}

void RecordWriter::u32(const std::string& name, uint32_t value)
{
    text(name, numberText<U32Parser>(value));
}

void RecordWriter::u64(const std::string& name, uint64_t value)
{
    text(name, numberText<U64Parser>(value));
}

// Taken by value so that callers can move their vector in and each string can be moved on.
void RecordWriter::list(const std::string& name, const std::string& item, std::vector<std::string> values)
{
    auto field = std::make_unique<ArrayField>(item, false);
    field->prepareLength(values.size());
    for (auto& value : values)
        field->addValue(std::move(value));
    m_record.addField(name, std::move(field));
}

std::string RecordWriter::trimmedText(const uint8_t* chars, size_t length)
{
    StringParser parser;
    parser.parse(chars, length);
    return parser.toString();
}

std::string RecordWriter::rawText(const uint8_t* chars, size_t length)
{
    // Without a zero byte, find returns the end of the array, so a completely filled field keeps
    // all its characters and nothing beyond it is read.
    const uint8_t* end = std::find(chars, chars + length, 0);
    return std::string(reinterpret_cast<const char*>(chars), static_cast<size_t>(end - chars));
}

// Narrower values widen to 64 bits unchanged, so one function serves ids and bytes alike.
std::string RecordWriter::decimal(uint64_t value)
{
    return numberText<U64Parser>(value);
}
