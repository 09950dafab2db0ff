#pragma once
// The "=XX" form of a byte (two upper-case hexadecimal digits) shared by the quoted-printable body
// and the q-encoded header words.

#include <QByteArray>

namespace SMTP {

inline QByteArray hexEscape(unsigned char byte)
{
    static const char digits[] = "0123456789ABCDEF";
    const char escaped[] = {'=', digits[byte >> 4], digits[byte & 0x0F]};
    return QByteArray(escaped, 3);
}

} // namespace SMTP
