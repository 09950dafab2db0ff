#pragma once
// A field holding one text.

#include "xml/FieldMiddle.h"

#include <string>

class SingleField : public FieldMiddle {
public:
    explicit SingleField(std::string value) : m_value(std::move(value)) {}

    const std::string& getValue() const { return m_value; }
    /** Appends one text node with the value, also when it is empty (<Name></Name>). */
    void addInNode(TiXmlElement* element) const override;

private:
    std::string m_value;
};
