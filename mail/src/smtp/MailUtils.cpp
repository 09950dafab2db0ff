/*
 * Formats header values for sending and picks information out of header text, with no state kept
 * between calls. foldMimeHeader() writes a value as plain words where a reader would get the same
 * text back, and otherwise as UTF-8 encoded words, which Rfc2822Parser can join and decode again.
 * The other two functions only read: one classifies a content type, the other finds the address
 * inside a mailbox.
 */
#include "mail/smtp/MailUtils.h"

#include "LineBreak.h"

#include "HexEscape.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <iterator>

namespace SMTP {
namespace MailUtils {

namespace {

constexpr int kFoldAfter = 78;
constexpr int kQLineLimit = 73;
constexpr int kBLineLimit = 72;
constexpr int kSpecialsScanned = 100;
constexpr int kMaxSpecialsForQ = 20;

bool isSpecialByte(unsigned char byte)
{
    return byte < 0x20 || byte >= 0x7F || byte == '=' || byte == '?';
}

} // namespace

// The result includes the closing CR LF. `prefix` goes in front of the value as it stands, never
// encoded, and counts towards the length of the first line.
QByteArray foldMimeHeader(const QString& name, const QString& value, QTextCodec* codec, const QByteArray& prefix)
{
    QByteArray finished;
    QByteArray line = name.toLatin1() + ": " + prefix;

    // A line break written plain would start a header line of the value's choosing.
    const bool plain = !value.contains(QLatin1String("=?")) && codec && codec->canEncode(value) && !hasLineBreak(value);
    // A value containing "=?" is encoded even if the codec can hold it, because a reader could
    // take it for an encoded word. A null codec leads to encoding as well.
    if (plain) {
        bool firstLine = true;
        bool firstWord = true;
        for (const QByteArray& word : value.toLatin1().split(' ')) {
            // The length is tested before a word is added, so a line is folded only after it has
            // passed 78 characters, and no word is split.
            if (line.size() > kFoldAfter) {
                finished += line + "\r\n";
                line.clear();
                firstLine = false;
            }
            // Each space removed by split() is put back in front of its word. After a fold it
            // doubles as the white space that marks a continuation line, so unfolding restores the
            // value, runs of spaces included.
            if (!(firstWord && firstLine))
                line += ' ';
            line += word;
            firstWord = false;
        }
        return finished + line + "\r\n";
    }

    const QByteArray utf8 = value.toUtf8();
    const QByteArray scanned = utf8.left(kSpecialsScanned);
    // UTF-8 bytes are counted here, so "é" makes two specials.
    const auto specials = std::count_if(scanned.cbegin(), scanned.cend(),
                                        [](char c) { return isSpecialByte(static_cast<unsigned char>(c)); });
    if (specials <= kMaxSpecialsForQ) {
        line += "=?utf-8?q?";
        for (char c : utf8) {
            if (line.size() > kQLineLimit) {
                finished += line + "?=\r\n";
                line = " =?utf-8?q?";
            }
            const auto byte = static_cast<unsigned char>(c);
            // A space is escaped because an encoded word cannot contain one, and "_" because it
            // stands for a space in this encoding.
            if (byte >= 0x21 && byte <= 0x7E && c != '=' && c != '?' && c != '_')
                line += c;
            else
                line += hexEscape(byte);
        }
    } else {
        const QByteArray base64 = utf8.toBase64();
        line += "=?utf-8?b?";
        // Adding whole groups of four lets each encoded word be decoded alone. A line of 72
        // characters still takes one group and the closing "?=", 78 in all.
        for (int i = 0; i < base64.size(); i += 4) {
            if (line.size() > kBLineLimit) {
                finished += line + "?=\r\n";
                line = " =?utf-8?b?";
            }
            line += base64.mid(i, 4);
        }
    }
    line += "?=";
    return finished + line + "\r\n";
}

bool isTextMedia(const QString& contentType)
{
    static const QRegularExpression typeAndSubtype(QStringLiteral("^([^;/]*)/([^;/]*)(?=;|$)"));
    const QRegularExpressionMatch match = typeAndSubtype.match(contentType);
    // Parameters after ";" are ignored, but an empty type or one with a second slash does not
    // match and counts as not text.
    if (!match.hasMatch()) {
        qWarning("failed to parse %s for type/subtype", contentType.toLatin1().constData());
        return false;
    }
    const QString type = match.captured(1).toLower();
    const QString subtype = match.captured(2).toLower();
    if (type == QLatin1String("text"))
        return true;
    if (type == QLatin1String("image"))
        return subtype == QLatin1String("svg+xml");
    if (type != QLatin1String("application"))
        return false;
    static const char* const textLike[] = {
        "x-csh",      "x-desktop",   "x-m4",     "x-perl",        "x-php",
        "x-ruby",     "x-troff-man", "xsd",      "xml-dtd",       "xml-external-parsed-entity",
        "xslt+xml",   "xhtml+xml",   "pgp-keys", "pgp-signature", "javascript",
        "ecmascript", "docbook+xml", "xml",      "html",          "x-shellscript",
    };
    return std::any_of(std::begin(textLike), std::end(textLike),
                       [&subtype](const char* known) { return subtype == QLatin1String(known); });
}

// Skips quoted strings and nested comments while looking for "<", so `"a<b" (c<d) <e>` gives `e`.
// Without a complete pair of angle brackets the whole input is returned.
QByteArray extractAddress(const QString& mailbox)
{
    bool quoted = false;
    int depth = 0;
    int start = -1;
    for (int i = 0; i < mailbox.size(); ++i) {
        const QChar c = mailbox.at(i);
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
        } else if (start >= 0) {
            if (c == QLatin1Char('>'))
                return mailbox.mid(start, i - start).toLatin1();
        } else if (c == QLatin1Char('"')) {
            quoted = depth == 0;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            // Stopping at zero keeps a stray ")" from hiding a later "<", which is accepted only
            // at depth 0.
            depth = std::max(0, depth - 1);
        } else if (c == QLatin1Char('<') && depth == 0) {
            start = i + 1;
        }
    }
    return mailbox.toLatin1();
}

} // namespace MailUtils
} // namespace SMTP
