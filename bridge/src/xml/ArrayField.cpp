/*
 * Prints values in insertion order, each in its own item element; with the flag set, "a" and "b"
 * get index 0 and 1.
 */
#include "xml/ArrayField.h"

#include <tinyxml.h>

const char* const Index_Type = "index";

void ArrayField::addInNode(TiXmlElement* element) const
{
    for (size_t i = 0; i < m_values.size(); ++i) {
        auto* item = new TiXmlElement(m_itemName);
        item->LinkEndChild(new TiXmlText(m_values[i]));
        if (m_hasIndex)
            item->SetAttribute(Index_Type, std::to_string(i));
        element->LinkEndChild(item);
    }
}
