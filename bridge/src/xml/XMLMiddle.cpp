#include "xml/XMLMiddle.h"

#include "xml/ArrayField.h"
#include "xml/SingleField.h"

#include <cctype>
#include <tinyxml.h>

namespace {

// Whether the text stays within the request bounds. Both counts are upper bounds of what the
// parser will build, whatever the markup around them: every element it opens starts with "<" and
// a name character (a letter, "_", or any byte from 128 on), and every attribute it stores needs
// an "=".
bool withinBounds(const std::string& text)
{
    if (text.size() > XMLMiddle::kMaxLength)
        return false;
    size_t elements = 0;
    size_t attributes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && ++attributes > XMLMiddle::kMaxAttributes)
            return false;
        if (text[i] != '<' || i + 1 == text.size())
            continue;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((next == '_' || next >= 128 || std::isalpha(next)) && ++elements > XMLMiddle::kMaxElements)
            return false;
    }
    return true;
}

bool parse(const std::string& text, TiXmlDocument& document)
{
    if (!withinBounds(text))
        return false;
    // Parse errors are not examined: whatever tree was built before an error is used.
    document.Parse(text.c_str());
    return document.RootElement() != nullptr;
}

// The text of a node whose first child is text (CDATA included); null for anything else.
const TiXmlText* firstText(const TiXmlNode* node)
{
    const TiXmlNode* first = node->FirstChild();
    return first ? first->ToText() : nullptr;
}

// One field from a child element of a record element. Elements without content are skipped,
// and so is anything outside the dialect: a field whose first child is neither text nor an
// element, and list items that hold no text (an empty list stays an empty list).
void readField(const TiXmlElement& element, StructMiddle& record)
{
    const TiXmlNode* first = element.FirstChild();
    if (!first)
        return;
    if (const TiXmlText* text = first->ToText()) {
        record.addField(element.ValueStr(), std::make_unique<SingleField>(text->ValueStr()));
        return;
    }
    const TiXmlElement* firstItem = first->ToElement();
    if (!firstItem)
        return;
    auto list = std::make_unique<ArrayField>(firstItem->ValueStr(), firstItem->Attribute(Index_Type) != nullptr);
    for (const TiXmlNode* item = first; item; item = item->NextSibling()) {
        if (const TiXmlText* value = firstText(item))
            list->addValue(value->ValueStr());
    }
    record.addField(element.ValueStr(), std::move(list));
}

void readRecord(const TiXmlElement& element, StructMiddle& record)
{
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        readField(*child, record);
}

} // namespace

StructMiddle* XMLMiddle::addStruct(const std::string& name)
{
    m_structs.push_back(std::make_unique<StructMiddle>(name));
    return m_structs.back().get();
}

void XMLMiddle::fromStructString(const std::string& text)
{
    TiXmlDocument document;
    if (!parse(text, document))
        return;
    const TiXmlElement* root = document.RootElement();
    m_function = root->ValueStr();
    readRecord(*root, *addStruct(m_function));
}

void XMLMiddle::fromArrayString(const std::string& text)
{
    TiXmlDocument document;
    if (!parse(text, document))
        return;
    const TiXmlElement* root = document.RootElement();
    m_function = root->ValueStr();
    for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement())
        readRecord(*child, *addStruct(child->ValueStr()));
}

std::string XMLMiddle::toString() const
{
    std::string out;
    if (!m_function.empty()) {
        TiXmlElement list(m_function);
        for (const auto& record : m_structs)
            record->addInNode(&list);
        out << list;
    } else if (m_structs.size() == 1) {
        out = m_structs.front()->toString();
    }
    return out;
}
