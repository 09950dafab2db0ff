#pragma once
// Converter between one number of a controller record and its bridge XML text. Requests go
// text -> parse(text) -> setValue(member); answers go member -> parse(value) -> toString().

#include <string>

template <typename T> class SingleTypeParser {
public:
    SingleTypeParser() = default;
    explicit SingleTypeParser(const T& value) : m_value(value), m_given(true) {}
    virtual ~SingleTypeParser() = default;

    /** Reads the text (the parser's rules), keeps it as the text of the value. */
    virtual void parse(const std::string& text) = 0;
    /** Takes the value and makes its unsigned decimal text. */
    virtual void parse(const T& value) = 0;

    /** Copies the value into `out` when it came from a text or the constructor; otherwise
     *  `out` keeps what it held. */
    void setValue(T& out) const
    {
        if (m_parsed || m_given)
            out = m_value;
    }
    /** The decimal text of the value, or the text it was parsed from. */
    const std::string& toString()
    {
        if (!m_textValid)
            parse(m_value);
        return m_text;
    }

protected:
    T m_value{};
    bool m_parsed = false;
    bool m_given = false;
    bool m_textValid = false;
    std::string m_text;
};
