#include "XMLNestingGate.h"

namespace XMLNestingGate {

namespace {

// Index just past the first occurrence of terminator at or after from; size when none.
int skipPast(const QString& xml, int from, const QLatin1String& terminator)
{
    const int found = xml.indexOf(terminator, from);
    return found < 0 ? xml.size() : found + terminator.size();
}

} // namespace

bool admits(const QString& xml, int maxDepth)
{
    const int size = xml.size();
    int depth = 0;
    int i = 0;
    while (i < size) {
        if (xml.at(i) != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const QStringRef rest = xml.midRef(i);
        if (rest.startsWith(QLatin1String("<!--"))) {
            i = skipPast(xml, i + 4, QLatin1String("-->"));
        } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
            i = skipPast(xml, i + 9, QLatin1String("]]>"));
        } else if (rest.startsWith(QLatin1String("<?"))) {
            i = skipPast(xml, i + 2, QLatin1String("?>"));
        } else if (rest.startsWith(QLatin1String("<!"))) {
            return false;
        } else if (rest.startsWith(QLatin1String("</"))) {
            // Never below zero: a stray end tag must not make room for deeper nesting later.
            depth = depth > 0 ? depth - 1 : 0;
            i = skipPast(xml, i + 2, QLatin1String(">"));
        } else {
            // A start tag: its end is the first '>' outside a quoted attribute value.
            QChar quote;
            int j = i + 1;
            for (; j < size; ++j) {
                const QChar c = xml.at(j);
                if (!quote.isNull()) {
                    if (c == quote) {
                        quote = QChar();
                    }
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>')) {
                    break;
                }
            }
            const bool selfClosing = j < size && xml.at(j - 1) == QLatin1Char('/');
            if (!selfClosing && ++depth > maxDepth) {
                return false;
            }
            i = j + 1;
        }
    }
    return true;
}

} // namespace XMLNestingGate
