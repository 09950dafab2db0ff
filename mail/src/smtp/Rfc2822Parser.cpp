/*
 * Reads a message from bytes into a new MailMessageData in two passes. parseEntity() walks the CR
 * LF lines, giving them to parseHeader() up to the first empty line and collecting the rest as
 * body text. parseBody() must come second, because it takes the boundary from the stored
 * content-type; it lifts attachment parts out of the body and leaves the other text in place. A
 * header being read is carried from line to line in member fields, so a parser object handles one
 * entity at a time.
 */
#include "mail/smtp/Rfc2822Parser.h"

#include "mail/smtp/MailAttachment.h"
#include "mail/smtp/MailMessageData.h"
#include "mail/smtp/MailUtils.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <memory>

namespace SMTP {

namespace {

// Line ends come out as a single LF and soft breaks vanish: "a=3D=\r\nb" gives "a=b".
QByteArray quotedPrintableBytes(const QByteArray& encoded)
{
    QByteArray bytes;
    const int size = encoded.size();
    for (int i = 0; i < size; ++i) {
        const char c = encoded.at(i);
        if (c == '\r' && i + 1 < size && encoded.at(i + 1) == '\n') {
            bytes += '\n';
            ++i;
        } else if (c == '=') {
            if (i + 2 >= size)
                continue; // an "=" among the last two bytes
            if (encoded.at(i + 1) == '\r' && encoded.at(i + 2) == '\n') {
                i += 2; // soft line break
            } else {
                bytes += QByteArray::fromHex(encoded.mid(i + 1, 2));
                i += 2;
            }
        } else {
            bytes += c;
        }
    }
    return bytes;
}

} // namespace

// The caller owns the returned object. Only the extra headers, the body and the attachments are
// filled in; sender, recipients and subject are not set from the headers.
MailMessageData* Rfc2822Parser::parse(const QByteArray& bytes)
{
    auto data = std::make_unique<MailMessageData>();
    parseEntity(bytes, data->extraHeaders, data->body);
    parseBody(*data);
    return data.release();
}

void Rfc2822Parser::parseEntity(const QByteArray& bytes, QHash<QString, QString>& headers, QString& body)
{
    // Starting afresh here lets one parser object be used for several entities in turn. State 0
    // means header lines, state 1 body lines.
    state = 0;
    headerName.clear();
    headerLines.clear();
    int p = 0;
    for (;;) {
        const int end = bytes.indexOf("\r\n", p);
        if (end < 0)
            return;
        if (end == p && state == 0) {
            state = 1;
            // A header is stored only when the line after it arrives, so the empty line is passed
            // on to store the last one.
            parseHeader(QByteArray(), headers);
            p += 2;
            continue;
        }
        const QByteArray line = bytes.mid(p, end - p);
        p = end + 2;
        if (state == 0)
            parseHeader(line, headers);
        else
            body += QString::fromUtf8(line.constData()) + QLatin1String("\r\n");
    }
}

void Rfc2822Parser::parseHeader(const QByteArray& line, QHash<QString, QString>& headers)
{
    static const QRegularExpression continuation(QStringLiteral("^[ \\t]"));
    static const QRegularExpression field(QStringLiteral("^([!-9;-~]+):[ \\t](.*)$"));
    const QString text = QString::fromUtf8(line.constData());
    // The leading white space stays in the text, because unfoldValue() joins the lines without
    // adding a separator.
    if (continuation.match(text).hasMatch()) {
        headerLines.append(text);
        return;
    }
    if (!headerName.isEmpty()) {
        // Only now is it certain that the value has no further lines. A repeated header replaces
        // the earlier one, since the hash keeps one value per lower-case name.
        headers.insert(headerName.toLower(), unfoldValue(headerLines));
        headerName.clear();
        headerLines.clear();
    }
    const QRegularExpressionMatch match = field.match(text);
    if (match.hasMatch()) {
        headerName = match.captured(1);
        headerLines.append(match.captured(2));
    }
}

// Joins the folded lines and decodes the encoded words in them. For "=?utf-8?q?=C3?=
// =?utf-8?q?=A9?=" the bytes C3 and A9 are gathered first and decoded together as "é", and the
// space between the words is dropped.
QString Rfc2822Parser::unfoldValue(QStringList& lines)
{
    static const QRegularExpression encodedWord(QStringLiteral("=\\?([^? \\t]+)\\?([qQbB])\\?([^? \\t]+)\\?="));
    static const QRegularExpression whiteSpace(QStringLiteral("^[ \\t]*$"));
    const QString joined = lines.join(QString());

    QString value;
    int copied = 0;
    // A run of encoded words separated by white space only, in one charset, is one text: the
    // writer may split a character between two words.
    QString runCharset;
    QByteArray runBytes;
    const auto endRun = [&] {
        if (runCharset.isEmpty())
            return;
        // A charset that Qt does not know adds nothing to the value.
        QTextCodec* codec = QTextCodec::codecForName(runCharset.toLatin1());
        if (codec)
            value += codec->toUnicode(runBytes);
        runCharset.clear();
        runBytes.clear();
    };
    QRegularExpressionMatchIterator words = encodedWord.globalMatch(joined);
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        const QString gap = joined.mid(copied, word.capturedStart() - copied);
        const bool adjacent = !runCharset.isEmpty() && whiteSpace.match(gap).hasMatch();
        if (!adjacent || word.captured(1).compare(runCharset, Qt::CaseInsensitive) != 0) {
            // The finished run has to be added before the gap that follows it, or the text would
            // change order. White space between two encoded words is left out even when their
            // charsets differ.
            endRun();
            if (!adjacent)
                value += gap;
        }
        if (runCharset.isEmpty())
            runCharset = word.captured(1);
        runBytes += decodedBytes(word.captured(2).toLower(), word.captured(3));
        copied = word.capturedEnd();
    }
    endRun();
    value += joined.mid(copied);
    return value;
}

// Expects the encoding in lower case and gives no bytes for anything but "b" and "q". In "q" text
// "a_=3D" becomes "a =".
QByteArray Rfc2822Parser::decodedBytes(const QString& encoding, const QString& text) const
{
    const QByteArray latin1 = text.toLatin1();
    if (encoding == QLatin1String("b"))
        return QByteArray::fromBase64(latin1);
    if (encoding != QLatin1String("q"))
        return QByteArray();
    QByteArray bytes;
    for (int i = 0; i < latin1.size(); ++i) {
        const char c = latin1.at(i);
        if (c == '_') {
            bytes += ' ';
        } else if (c == '=') {
            if (i + 2 < latin1.size()) {
                bytes += QByteArray::fromHex(latin1.mid(i + 1, 2));
                i += 2;
            } else {
                // An "=" among the last two characters is dropped; what follows stays.
                bytes += latin1.mid(i + 1);
                break;
            }
        } else {
            bytes += c;
        }
    }
    return bytes;
}

// Decodes a single word by itself, without the joining done in unfoldValue(), so the text must not
// end inside a character. An unknown charset gives a null string.
QString Rfc2822Parser::decode(const QString& charset, const QString& encoding, const QString& text)
{
    QTextCodec* codec = QTextCodec::codecForName(charset.toLatin1());
    return codec ? codec->toUnicode(decodedBytes(encoding, text)) : QString();
}

void Rfc2822Parser::parseBody(MailMessageData& data)
{
    const QString contentType = data.extraHeaders.value(QStringLiteral("content-type"));
    if (!contentType.contains(QLatin1String("multipart"), Qt::CaseInsensitive))
        return;
    static const QRegularExpression boundaryPattern(QStringLiteral("boundary=\"?([^\"]*)\"?(?=;|$)"));
    const QRegularExpressionMatch boundary = boundaryPattern.match(contentType);
    if (!boundary.hasMatch()) {
        qDebug("Boundary regexp didn't match for %s", qPrintable(contentType));
        return;
    }
    // The boundary is escaped so that characters such as "+" or "." match literally. The first
    // group takes the line break in front of the delimiter, and the optional "--" lets the closing
    // delimiter match too.
    const QString pattern =
        QStringLiteral("(^|\\r?\\n)--%1(--)?[ \\t]*\\r?\\n").arg(QRegularExpression::escape(boundary.captured(1)));
    const QRegularExpression delimiter(pattern);
    if (!delimiter.isValid()) {
        qDebug("%s", qPrintable(QStringLiteral("regexp %1 not valid ! %2").arg(pattern, delimiter.errorString())));
        return;
    }

    QString& body = data.body;
    int s = 0;
    int a = 0;
    bool first = true;
    for (;;) {
        // `r` is where the current part begins, `d` where the delimiter after it begins, `a` where
        // the delimiter before it begins, and `s` where the search goes on.
        const int r = s;
        const QRegularExpressionMatch match = delimiter.match(body, s);
        if (!match.hasMatch())
            break;
        // Stepping over the captured line break leaves it with the part, whose last line
        // parseEntity() reads only if it ends with CR LF.
        const int d = match.capturedStart() + match.capturedLength(1);
        s = match.capturedEnd();
        if (first) {
            first = false; // the preamble stays
            a = d;
            continue;
        }
        QHash<QString, QString> headers;
        QString partBody;
        // A separate object keeps this parser's own header state untouched. Only parseEntity()
        // runs on the part, so a multipart inside it is not taken apart.
        Rfc2822Parser partParser;
        partParser.parseEntity(body.mid(r, d - r).toUtf8(), headers, partBody);
        // Other parts, including one with a bare "attachment" and no parameters, stay in the body
        // with their headers and delimiters. Moving `a` on to the current delimiter protects them
        // from the next removal.
        if (!headers.value(QStringLiteral("content-disposition")).startsWith(QLatin1String("attachment;"))) {
            a = d;
            continue;
        }
        QString name;
        // The hash receives a copy, and the unique_ptr frees the original at the end of this pass.
        std::unique_ptr<MailAttachment> attachment(parseAttachment(headers, partBody, name));
        // Two parts with one name (or none) are both kept, the later one under "name.1".
        QString key = name;
        for (int n = 1; data.attachments.contains(key); ++n)
            key = name + QLatin1Char('.') + QString::number(n);
        data.attachments.insert(key, *attachment);
        // The previous delimiter line and the part go; the current delimiter takes their place.
        body.remove(a, d - a);
        // Positions behind the cut move back by d - a. With a = 0, d = 50 and s = 60, fifty
        // characters go and the search resumes at 10, just after the delimiter that now starts at
        // 0.
        s = a + (s - d);
    }
}

MailAttachment* Rfc2822Parser::parseAttachment(const QHash<QString, QString>& headers, const QString& body,
                                               QString& name)
{
    static const QRegularExpression fileName(QStringLiteral(";\\s+filename=\"?([^\"]*)\"?(?=;|$)"));
    const QRegularExpressionMatch match = fileName.match(headers.value(QStringLiteral("content-disposition")));
    // A part without a file name is called "attachment1", so a second one is stored by parseBody()
    // as "attachment1.1".
    name = match.hasMatch() ? match.captured(1) : QStringLiteral("attachment%1").arg(1);

    const QString contentType =
        headers.value(QStringLiteral("content-type"), QStringLiteral("application/octet-stream"));
    const QString transferEncoding = headers.value(QStringLiteral("content-transfer-encoding")).toLower();
    QByteArray content;
    if (transferEncoding == QLatin1String("base64")) {
        content = QByteArray::fromBase64(body.toLatin1());
    } else if (transferEncoding == QLatin1String("quoted-printable")) {
        content = quotedPrintableBytes(body.toLatin1());
    } else {
        content = body.toUtf8();
        // Content sent without either encoding has CR LF line ends from the transport. They become
        // LF for text types only, as the same change would damage binary data.
        if (MailUtils::isTextMedia(contentType))
            content.replace("\r\n", "\n");
    }
    // The caller takes ownership of the new object, which also receives all headers of the part.
    auto* attachment = new MailAttachment(content, contentType);
    attachment->setExtraHeaders(headers);
    return attachment;
}

} // namespace SMTP
