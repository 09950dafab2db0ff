/*
 * The element takes ownership of the linked text node, so nothing is deleted here.
 */
#include "xml/SingleField.h"

#include <tinyxml.h>

void SingleField::addInNode(TiXmlElement* element) const
{
    element->LinkEndChild(new TiXmlText(m_value));
}
