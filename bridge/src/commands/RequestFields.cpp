/*
 * Looks fields up by name in the request record and writes them into the caller's parameters.
 * Setters for one value go through single; idRecord builds on idList, and idList on list. All of
 * them share m_skipped, which is never set back, so an object used for several fields cannot tell
 * which one was left out.
 */
#include "RequestFields.h"

#include "parsers/U16Parser.h"
#include "parsers/U32Parser.h"
#include "parsers/U8Parser.h"
#include "platform/Bytes.h"
#include "xml/ArrayField.h"
#include "xml/SingleField.h"
#include "xml/StructMiddle.h"

#include <cstring>

bool RequestFields::present(const std::string& name) const
{
    return m_request.getFields().count(name) != 0;
}

bool RequestFields::keyField(const std::string& name)
{
    return single(name) != nullptr;
}

const std::string* RequestFields::single(const std::string& name)
{
    // Absence and a wrong shape both give null, but only the wrong shape marks m_skipped.
    if (!present(name))
        return nullptr;
    if (const SingleField* field = m_request.findSingle(name))
        return &field->getValue();
    m_skipped = true; // a list where one value belongs
    return nullptr;
}

bool RequestFields::number(const std::string& name, uint8_t& member)
{
    const std::string* text = single(name);
    if (!text)
        return false;
    U8Parser parser;
    parser.parse(*text);
    parser.setValue(member);
    return true;
}

bool RequestFields::number(const std::string& name, uint16_t& member)
{
    const std::string* text = single(name);
    if (!text)
        return false;
    U16Parser parser;
    parser.parse(*text);
    parser.setValue(member);
    return true;
}

bool RequestFields::number(const std::string& name, uint32_t& member)
{
    const std::string* text = single(name);
    if (!text)
        return false;
    U32Parser parser;
    parser.parse(*text);
    parser.setValue(member);
    return true;
}

bool RequestFields::recordNumber(const std::string& name, uint8_t* record, size_t offset, size_t width)
{
    // The value is read at 32 bits and then narrowed: 300 for a one-byte field is stored as 44. A
    // width other than 1 or 2 writes four bytes, so the record must have room for them.
    uint32_t value = 0;
    if (!number(name, value))
        return false;
    if (width == 1)
        record[offset] = static_cast<uint8_t>(value);
    else if (width == 2)
        platform::bytes::setU16le(record, offset, static_cast<uint16_t>(value));
    else
        platform::bytes::setU32le(record, offset, value);
    return true;
}

bool RequestFields::text(const std::string& name, uint8_t* dest, size_t capacity, size_t maxChars)
{
    const std::string* value = single(name);
    if (!value || capacity == 0)
        return false;
    // One byte is held back for the terminator. Zeroing the whole field afterwards also removes
    // the tail of a longer earlier text.
    const std::string cut = cutToCharacters(*value, maxChars, capacity - 1);
    std::memset(dest, 0, capacity);
    std::memcpy(dest, cut.data(), cut.size());
    return true;
}

bool RequestFields::text(const std::string& name, std::string& member)
{
    const std::string* value = single(name);
    if (!value)
        return false;
    member = *value;
    return true;
}

bool RequestFields::list(const std::string& name, size_t capacity, size_t& count,
                         const std::function<void(size_t, const std::string&)>& store)
{
    if (!present(name))
        return false;
    const ArrayField* field = m_request.findArray(name);
    if (!field || field->getValues().size() > capacity) {
        // One value where a list belongs, or more items than the array holds: a cut list would
        // name another set than the request did.
        m_skipped = true;
        return false;
    }
    count = field->getValues().size();
    for (size_t i = 0; i < count; ++i)
        store(i, field->getValues()[i]);
    return true;
}

bool RequestFields::idList(const std::string& name, std::vector<uint16_t>& ids, size_t& count)
{
    return list(name, ids.size(), count, [&ids](size_t index, const std::string& text) {
        U16Parser parser;
        parser.parse(text);
        parser.setValue(ids[index]);
    });
}

bool RequestFields::idRecord(const std::string& name, size_t capacity, uint8_t* record, size_t countOffset,
                             size_t idsOffset)
{
    size_t count = 0;
    // The vector's size is the limit idList checks, and collecting the ids here first leaves the
    // record untouched when the list is refused.
    std::vector<uint16_t> ids(capacity);
    if (!idList(name, ids, count))
        return false;
    record[countOffset] = static_cast<uint8_t>(count);
    // Slots past the count keep their old ids: a list of two after a list of three leaves the
    // third in place, so readers must go by the count. That count is a single byte, so the
    // capacity must not exceed 255.
    for (size_t i = 0; i < count; ++i)
        platform::bytes::setU16le(record, idsOffset + 2 * i, ids[i]);
    return true;
}

std::string cutToCharacters(const std::string& text, size_t maxChars, size_t maxBytes)
{
    size_t bytes = 0;
    size_t chars = 0;
    while (bytes < text.size() && chars < maxChars) {
        const unsigned char lead = static_cast<unsigned char>(text[bytes]);
        // The lead byte gives the character's length; a byte that is no valid lead, such as a
        // stray continuation byte, counts as one character of one byte, so the loop always
        // advances.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A character that would cross the end or the byte limit is dropped whole. With maxBytes
        // 4, a one-byte character and two of two bytes give 1, then 3; the next would reach 5, so
        // 3 bytes are kept.
        if (bytes + length > text.size() || bytes + length > maxBytes)
            break;
        bytes += length;
        ++chars;
    }
    return text.substr(0, bytes);
}
