#pragma once
// A bridge XML document: a function name and its records. Reads requests and prints answers
// with TinyXML (white-space condensing on, stream printing).

#include "xml/StructMiddle.h"

#include <memory>
#include <string>
#include <vector>

class XMLMiddle {
public:
    /** Texts beyond any of these bounds are refused as a whole (an empty document), before the
     *  parser sees them. Requests hold a few dozen elements and no attributes.
     *  Element start tags: the parser recurses once per nesting level. */
    static constexpr size_t kMaxElements = 2048;
    /** Bytes of the whole text. */
    static constexpr size_t kMaxLength = 256 * 1024;
    /** Attributes of the whole text, so of any one element: the parser looks every new
     *  attribute up among those of its element, which grows with the square of their number. */
    static constexpr size_t kMaxAttributes = 1024;

    XMLMiddle() = default;
    explicit XMLMiddle(std::string function) : m_function(std::move(function)) {}

    const std::string& getFunction() const { return m_function; }
    const std::vector<std::unique_ptr<StructMiddle>>& getStructs() const { return m_structs; }
    /** A new empty record, owned by the document. */
    StructMiddle* addStruct(const std::string& name);

    /** Reads a request: function name and one record named after the root element, with one
     *  field per child element. A text without a root element leaves the document empty. */
    void fromStructString(const std::string& text);
    /** Reads a list: function name = root element, one record per child element. */
    void fromArrayString(const std::string& text);

    /** A named document prints as a list element; an unnamed one with exactly one record as
     *  that record; anything else as the empty text. */
    std::string toString() const;

private:
    std::string m_function;
    std::vector<std::unique_ptr<StructMiddle>> m_structs;
};
