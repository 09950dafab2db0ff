/*
 * Parsed text is kept beside the reduced number: "300" stores 44, and toString still returns
 * "300", not "44".
 */
#include "parsers/U8Parser.h"

#include "parsers/NumberText.h"

void U8Parser::parse(const std::string& text)
{
    m_text = text;
    m_parsed = true;
    m_textValid = true;
    m_value = static_cast<uint8_t>(NumberText::atoiLow64(text));
}

void U8Parser::parse(const uint8_t& value)
{
    m_value = value;
    m_text = std::to_string(static_cast<unsigned long long>(value));
    m_textValid = true;
}
