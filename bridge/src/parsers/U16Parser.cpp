/*
 * Parsed text is kept as given beside the reduced number: "65537" stores 1, yet toString still
 * returns "65537".
 */
#include "parsers/U16Parser.h"

#include "parsers/NumberText.h"

void U16Parser::parse(const std::string& text)
{
    m_text = text;
    m_parsed = true;
    m_textValid = true;
    m_value = static_cast<uint16_t>(NumberText::atoiLow64(text));
}

void U16Parser::parse(const uint16_t& value)
{
    m_value = value;
    m_text = std::to_string(static_cast<unsigned long long>(value));
    m_textValid = true;
}
