/*
 * Parsed text is kept beside the reduced number: "4294967297" stores 1, and toString still returns
 * the text given.
 */
#include "parsers/U32Parser.h"

#include "parsers/NumberText.h"

void U32Parser::parse(const std::string& text)
{
    m_text = text;
    m_parsed = true;
    m_textValid = true;
    m_value = static_cast<uint32_t>(NumberText::atoiLow64(text));
}

void U32Parser::parse(const uint32_t& value)
{
    m_value = value;
    m_text = std::to_string(static_cast<unsigned long long>(value));
    m_textValid = true;
}
