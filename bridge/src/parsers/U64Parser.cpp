/*
 * Parsed text is kept as given: "007" stores 7 and toString returns "007", while parse(7) makes
 * "7".
 */
#include "parsers/U64Parser.h"

#include "parsers/NumberText.h"

void U64Parser::parse(const std::string& text)
{
    m_text = text;
    m_parsed = true;
    m_textValid = true;
    m_value = NumberText::streamU64(text);
}

void U64Parser::parse(const uint64_t& value)
{
    m_value = value;
    m_text = std::to_string(static_cast<unsigned long long>(value));
    m_textValid = true;
}
