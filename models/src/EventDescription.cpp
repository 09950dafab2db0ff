/*
 * Parses an event text with numbered placeholders once and renders it with the values filled in so
 * far. Parsing yields a list of literals and placeholders; values are kept apart by number, so a
 * number used twice shows the same value in both places. Each fill goes to the lowest number still
 * open, which makes the order of the calls matter. Rendering changes nothing and can be done at
 * any stage.
 */
#include "EventDescription.h"

namespace Models {

namespace {

// A 32-bit word takes eight hex digits; a wider field from a text is padding at most. Capped so that
// a width such as "%0666666666x" cannot ask for a string of that size.
constexpr int MaxHexFieldWidth = 16;

// The width only pads and never cuts: 26 with width 4 gives 001A, and -1 gives FFFFFFFF.
QString hex(qint64 value, int width = 0)
{
    // Controller fields are 32-bit words; a negative int is the same word read as signed.
    return QString::number(static_cast<quint32>(value), 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

} // namespace

// Splits the text in one pass. In "0x%1%04x" the literal "0x" is followed by placeholder 1, and
// "%04x" is attached to that placeholder as a hex field of width 4 instead of becoming a token of
// its own.
EventDescription::EventDescription(const QString& text)
{
    m_startsWithFirst = text.startsWith(QLatin1String("%1"));
    QString literal;
    auto flushLiteral = [&] {
        if (!literal.isEmpty()) {
            Token token;
            token.literal = literal;
            m_tokens.append(token);
            literal.clear();
        }
    };
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // A percent sign without a digit after it, as in "50% done" or at the end of the text, is
        // ordinary text.
        if (c != QLatin1Char('%') || i + 1 >= text.size() || !text.at(i + 1).isDigit()) {
            literal.append(c);
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < text.size() && text.at(end).isDigit()) {
            ++end;
        }
        const QString digits = text.mid(i + 1, end - i - 1);
        const bool hexField =
            digits.startsWith(QLatin1Char('0')) && end < text.size() && text.at(end) == QLatin1Char('x');
        if (hexField) {
            const QString original = text.mid(i, end + 1 - i);
            // A hex field belongs to a placeholder only when it follows directly and is the first
            // to do so. Otherwise, as in "%1 %04x", it stays in the text as written.
            if (literal.isEmpty() && !m_tokens.isEmpty() && m_tokens.last().kind == Token::Placeholder &&
                m_tokens.last().hexFieldWidth == 0) {
                // The lower bound is 1 because a width of 0 means that there is no hex field;
                // "%0x" would otherwise be lost.
                m_tokens.last().hexFieldWidth = qBound(1, digits.toInt(), MaxHexFieldWidth);
                m_tokens.last().hexFieldText = original;
            } else {
                literal.append(original);
            }
            i = end + 1;
            continue;
        }
        // Has to be read before flushLiteral, which empties the literal.
        const bool afterHexPrefix = literal.endsWith(QLatin1String("0x"));
        flushLiteral();
        Token token;
        token.kind = Token::Placeholder;
        token.literal = text.mid(i, end - i);
        token.number = digits.toInt();
        token.afterHexPrefix = afterHexPrefix;
        m_tokens.append(token);
        i = end;
    }
    flushLiteral();
}

bool EventDescription::isSet(int number) const
{
    for (const auto& entry : m_values) {
        if (entry.first == number) {
            return entry.second.set;
        }
    }
    return false;
}

// Goes by number and not by position: in "%2 of %1" the first value belongs to %1. Returns -1 when
// nothing is open.
int EventDescription::lowestOpen() const
{
    int lowest = -1;
    for (const Token& token : m_tokens) {
        if (token.kind != Token::Placeholder) {
            continue;
        }
        if (!isSet(token.number) && (lowest < 0 || token.number < lowest)) {
            lowest = token.number;
        }
    }
    return lowest;
}

// Adds an unset entry if the number has none. The reference points into m_values and may become
// invalid when another entry is added.
EventDescription::Value& EventDescription::valueOf(int number)
{
    for (auto& entry : m_values) {
        if (entry.first == number) {
            return entry.second;
        }
    }
    m_values.append(qMakePair(number, Value()));
    return m_values.last().second;
}

bool EventDescription::hasPlaceholder() const
{
    return lowestOpen() >= 0;
}

int EventDescription::parametersNeeded() const
{
    int needed = 0;
    for (const Token& token : m_tokens) {
        if (token.kind != Token::Placeholder) {
            continue;
        }
        if (!isSet(token.number)) {
            // A placeholder with a hex field takes two parameters, one for itself and one for the
            // field.
            needed += token.hexFieldWidth > 0 ? 2 : 1;
        }
    }
    return needed;
}

void EventDescription::fill(const QString& text)
{
    const int number = lowestOpen();
    if (number < 0) {
        return;
    }
    Value& value = valueOf(number);
    value.set = true;
    value.text = text;
}

// Sets only the main value. A hex field attached to the placeholder keeps its original text, since
// only fillParameters supplies the low part.
void EventDescription::fill(qint64 number)
{
    const int placeholder = lowestOpen();
    if (placeholder < 0) {
        return;
    }
    Value& value = valueOf(placeholder);
    value.set = true;
    value.numeric = true;
    value.number = number;
}

// Hands out the parameters in order of placeholder number. With 18 and 52, "0x%1%04x" becomes
// 0x120034: 18 is written as 12 and 52 is padded to 0034. Surplus parameters are ignored, and
// placeholders without one stay open.
void EventDescription::fillParameters(const QList<int>& params)
{
    int next = 0;
    for (int placeholder = lowestOpen(); placeholder >= 0 && next < params.size(); placeholder = lowestOpen()) {
        Value& value = valueOf(placeholder);
        value.set = true;
        value.numeric = true;
        value.number = params.at(next++);
        bool carriesHexField = false;
        // The number may occur several times, and one occurrence with a hex field is enough to
        // claim a second parameter.
        for (const Token& token : m_tokens) {
            carriesHexField |=
                token.kind == Token::Placeholder && token.number == placeholder && token.hexFieldWidth > 0;
        }
        if (carriesHexField && next < params.size()) {
            value.lowSet = true;
            value.low = params.at(next++);
        }
    }
}

QString EventDescription::text() const
{
    QString result;
    for (const Token& token : m_tokens) {
        if (token.kind == Token::Literal) {
            result += token.literal;
            continue;
        }
        const Value* value = nullptr;
        for (const auto& entry : m_values) {
            if (entry.first == token.number && entry.second.set) {
                value = &entry.second;
            }
        }
        // An open placeholder is written back as it stood in the text, including its hex field.
        if (!value) {
            result += token.literal + token.hexFieldText;
            continue;
        }
        if (!value->numeric) {
            // Filled text is inserted unchanged, even after "0x"; only numbers are converted to
            // hex there.
            result += value->text;
        } else if (token.afterHexPrefix) {
            result += hex(value->number);
        } else {
            result += QString::number(value->number);
        }
        if (token.hexFieldWidth > 0) {
            result += value->lowSet ? hex(value->low, token.hexFieldWidth) : token.hexFieldText;
        }
    }
    return result;
}

} // namespace Models
