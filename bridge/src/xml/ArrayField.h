#pragma once
// A field holding a list of texts, printed as one item element per value.

#include "xml/FieldMiddle.h"

#include <string>
#include <utility>
#include <vector>

/** The attribute that numbers list items in requests. */
extern const char* const Index_Type;

class ArrayField : public FieldMiddle {
public:
    ArrayField(std::string itemName, bool hasIndex) : m_itemName(std::move(itemName)), m_hasIndex(hasIndex) {}

    std::string getName() const { return m_itemName; }
    const std::vector<std::string>& getValues() const { return m_values; }
    void addValue(std::string value) { m_values.push_back(std::move(value)); }
    void prepareLength(size_t count) { m_values.reserve(count); }
    bool hasIndex() const { return m_hasIndex; }

    /** Appends one item element per value, numbered with "index" when the flag is set. */
    void addInNode(TiXmlElement* element) const override;

private:
    std::string m_itemName;
    std::vector<std::string> m_values;
    bool m_hasIndex;
};
