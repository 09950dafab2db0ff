#pragma once
// Readable failure output for the byte strings of mail tests: printable bytes as they are, line
// ends and other bytes escaped.

#include "QtPrinters.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <ostream>

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            *out << "\\r";
        } else if (c == '\n') {
            *out << "\\n\n";
        } else if (byte >= 0x20 && byte < 0x7F) {
            *out << c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            *out << escaped;
        }
    }
    *out << '"';
}

inline void PrintTo(const QList<QByteArray>& list, std::ostream* out)
{
    *out << '{';
    for (int i = 0; i < list.size(); ++i) {
        *out << (i ? ", " : "");
        PrintTo(list[i], out);
    }
    *out << '}';
}
