/*
 * Writes Qt values as readable text for GoogleTest's failure messages. The overloads stand in the
 * global namespace, as Qt's classes do, so argument-dependent lookup finds them. Lists and
 * variants hand their contents back to the overload for the element or the string.
 */
#include "QtPrinters.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <cstdio>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"';
    for (const char byte : bytes) {
        // Plain char may be signed: byte 0x80 would then widen to a negative int and print as
        // \xFFFFFF80 instead of \x80.
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '\r') {
            *out << "\\r";
        } else if (byte == '\n') {
            *out << "\\n\n";
        } else if (byte == '"' || byte == '\\') {
            *out << '\\' << byte;
        } else if (value >= 0x20 && value < 0x7f) {
            *out << byte;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
            *out << escaped;
        }
    }
    *out << '"';
}

namespace {

// An empty list prints as {}, one holding a and b as { "a", "b" }.
template <typename List> void printList(const List& list, std::ostream* out)
{
    *out << '{';
    for (int i = 0; i < list.size(); ++i) {
        *out << (i ? ", " : " ");
        PrintTo(list.at(i), out);
    }
    *out << (list.isEmpty() ? "}" : " }");
}

} // namespace

void PrintTo(const QList<QByteArray>& list, std::ostream* out)
{
    printList(list, out);
}

void PrintTo(const QStringList& list, std::ostream* out)
{
    printList(list, out);
}

void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << '<' << url.toString().toStdString() << '>';
}

void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << (value.isValid() ? value.typeName() : "invalid") << '(';
    // A type without a conversion to QString shows its name and empty parentheses.
    if (value.canConvert<QString>())
        PrintTo(value.toString(), out);
    *out << ')';
}
