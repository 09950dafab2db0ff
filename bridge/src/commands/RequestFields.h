#pragma once
// Applies the fields of a request record to a command's or condition's parameters, in the
// caller's fixed order. An absent field leaves its member as the previous request left it. A
// field of the wrong shape (a list where one value belongs, or the other way round) and a list
// longer than its array are not applied either, and never read as the other kind: each setter
// answers whether it applied its field, and skipped() tells that a present field was left out.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class StructMiddle;

class RequestFields {
public:
    explicit RequestFields(const StructMiddle& request) : m_request(request) {}

    bool present(const std::string& name) const;
    /** The object key that the dispatcher reads: true when the request carries it as one
     *  value (the dispatcher keeps the last key otherwise). */
    bool keyField(const std::string& name);

    /** Unsigned numbers, atoi rules, kept to the member's width. */
    bool number(const std::string& name, uint8_t& member);
    bool number(const std::string& name, uint16_t& member);
    bool number(const std::string& name, uint32_t& member);
    /** A number into a little-endian record field of 1, 2 or 4 bytes. */
    bool recordNumber(const std::string& name, uint8_t* record, size_t offset, size_t width);
    /** A text into `capacity` bytes (zero-filled, always terminated), cut to at most `maxChars`
     *  characters without splitting a UTF-8 character. */
    bool text(const std::string& name, uint8_t* dest, size_t capacity, size_t maxChars);
    bool text(const std::string& name, std::string& member);
    /** A list: `store(index, text)` for each item in document order; false (and nothing stored)
     *  when it holds more than `capacity` items. The item count goes to `count`. */
    bool list(const std::string& name, size_t capacity, size_t& count,
              const std::function<void(size_t index, const std::string& text)>& store);
    /** A list of 16-bit ids (atoi rules, kept modulo 65536) into `ids`, whose size is the
     *  capacity; as `list`. */
    bool idList(const std::string& name, std::vector<uint16_t>& ids, size_t& count);
    /** A list of ids into a record: the item count as one byte at `countOffset`, the ids
     *  little-endian from `idsOffset`, at most `capacity` of them; as `list`. */
    bool idRecord(const std::string& name, size_t capacity, uint8_t* record, size_t countOffset, size_t idsOffset);

    /** A present field was not applied: it had the wrong shape, or its list was too long. */
    bool skipped() const { return m_skipped; }

private:
    const std::string* single(const std::string& name);

    const StructMiddle& m_request;
    bool m_skipped = false;
};

/** The longest prefix of `text` of at most `maxChars` characters (UTF-8 aware, at most
 *  `maxBytes` bytes). */
std::string cutToCharacters(const std::string& text, size_t maxChars, size_t maxBytes);
