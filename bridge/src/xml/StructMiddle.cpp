/*
 * Keeps a record's fields in a map sorted by name and prints them by letting each field fill an
 * element named after it. Printing a record alone takes the same path through a temporary parent.
 */
#include "xml/StructMiddle.h"

#include "xml/ArrayField.h"
#include "xml/SingleField.h"

#include <tinyxml.h>

bool StructMiddle::addField(const std::string& name, std::unique_ptr<FieldMiddle> field)
{
    // Refusing null here lets addInNode call every stored field without a check.
    if (!field)
        return false;
    return m_fields.emplace(name, std::move(field)).second;
}

const SingleField* StructMiddle::findSingle(const std::string& name) const
{
    const auto found = m_fields.find(name);
    return found == m_fields.end() ? nullptr : dynamic_cast<const SingleField*>(found->second.get());
}

const ArrayField* StructMiddle::findArray(const std::string& name) const
{
    const auto found = m_fields.find(name);
    return found == m_fields.end() ? nullptr : dynamic_cast<const ArrayField*>(found->second.get());
}

void StructMiddle::addInNode(TiXmlElement* parent) const
{
    auto* record = new TiXmlElement(m_name);
    for (const auto& [name, field] : m_fields) {
        auto* element = new TiXmlElement(name);
        field->addInNode(element);
        record->LinkEndChild(element);
    }
    parent->LinkEndChild(record);
}

std::string StructMiddle::toString() const
{
    // Only gives addInNode a parent: its own name is not printed, and it frees the linked record
    // on return.
    TiXmlElement holder("holder");
    addInNode(&holder);
    std::string out;
    out << *holder.FirstChild();
    return out;
}
