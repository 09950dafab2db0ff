/*
 * Each function turns the whole body into bytes, cuts them into lines and passes every line to
 * emitLine(), so stuffing and line ends are settled in one place. Nothing is kept between calls.
 */
#include "MimeBodyEncoder.h"

#include "HexEscape.h"

#include <QTextCodec>

namespace SMTP {
namespace MimeBodyEncoder {

namespace {

constexpr int kQuotedPrintableLine = 75;
constexpr int kBase64Line = 78;

// At the start of a line the SMTP server takes a single "." as the end of the data.
void emitLine(QByteArray& out, const QByteArray& line)
{
    if (line.startsWith('.'))
        out += '.';
    out += line;
    out += "\r\n";
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

QByteArray plain(const QString& body, int limit, bool preserveStartSpaces)
{
    // Characters outside Latin-1 would be lost here, so the caller has to check the body first, as
    // MailMessage::rfc2822() does.
    const QByteArray bytes = QTextCodec::codecForName("latin1")->fromUnicode(body);
    QByteArray out;
    QByteArray pending;
    QByteArray word;
    QByteArray space;
    QByteArray startSpace;
    // The extra step past the end acts as a line feed and flushes the last word and line. An empty
    // body therefore still gives one CR LF.
    for (int i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size();
        const char c = end ? '\n' : bytes.at(i);
        if (!isLineEnd(c) && c != ' ' && c != '\t') {
            if (word.isEmpty() && pending.isEmpty())
                startSpace = space;
            word += c;
            continue;
        }
        if (!word.isEmpty()) {
            // With limit 6, "  aa bb cc" first yields "  aa", as adding " bb" would make 7. The
            // rest becomes "bb cc", or "  bb" and "  cc" when start spaces are preserved.
            if (pending.size() + space.size() + word.size() > limit) {
                emitLine(out, pending);
                pending = preserveStartSpaces ? startSpace + word : word;
            } else {
                pending += space + word;
            }
            word.clear();
            space.clear();
        }
        if (isLineEnd(c)) {
            emitLine(out, pending);
            pending.clear();
            space.clear();
            startSpace.clear();
        } else {
            space += c;
        }
    }
    return out;
}

QByteArray quotedPrintable(const QString& body)
{
    const QByteArray bytes = body.toUtf8();
    QByteArray out;
    QByteArray pending;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (isLineEnd(c)) {
            emitLine(out, pending);
            pending.clear();
            // Two different line-end characters in a row are one break, two equal ones are two, so
            // "\n\n" keeps its empty line.
            if (i + 1 < bytes.size() && isLineEnd(bytes.at(i + 1)) && bytes.at(i + 1) != c)
                ++i;
            continue;
        }
        // Testing before the byte is added means an escape is never split by a soft break.
        if (pending.size() >= kQuotedPrintableLine) {
            // A soft break is stuffed too: the server would drop the leading dot of any line.
            emitLine(out, pending + '=');
            pending.clear();
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '=' || c == '?')
            pending += hexEscape(byte);
        else
            pending += c;
    }
    if (!pending.isEmpty())
        emitLine(out, pending);
    return out;
}

QByteArray base64(const QString& body)
{
    const QByteArray encoded = body.toUtf8().toBase64();
    QByteArray out;
    // Base64 has no dot, so nothing is stuffed here. As 78 is not a multiple of four, a group can
    // run across two lines, and a reader has to join them before decoding.
    for (int i = 0; i < encoded.size(); i += kBase64Line)
        emitLine(out, encoded.mid(i, kBase64Line));
    return out;
}

} // namespace MimeBodyEncoder
} // namespace SMTP
