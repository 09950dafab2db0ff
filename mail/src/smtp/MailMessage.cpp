/*
 * Builds, edits and serialises a mail message whose fields live in one MailMessageData object
 * behind `d`. The setters store values, while rfc2822() makes the choices of transfer encoding,
 * folding and multipart layout, handing header fields to MailUtils and the body to
 * MimeBodyEncoder. Parsing goes the other way: Rfc2822Parser fills the data object and keeps the
 * headers it reads among the extra headers. Extra header names are lowered on storing, lookup and
 * removal, so code that touches that hash directly has to use lower-case keys.
 */
#include "mail/smtp/MailMessage.h"

#include "LineBreak.h"

#include "MimeBodyEncoder.h"
#include "mail/smtp/MailMessageData.h"
#include "mail/smtp/MailUtils.h"
#include "mail/smtp/Rfc2822Parser.h"

#include <QTextCodec>
#include <QUuid>

#include <algorithm>

namespace SMTP {

namespace {

// Plain sends Latin-1 text, while the other two start from the UTF-8 bytes of the body.
enum class BodyEncoding { Plain, QuotedPrintable, Base64 };

constexpr int kEncodingScan = 100;
constexpr int kMinSpecialsForBase64 = 21;

// Qt owns the codec, so callers must not delete the pointer.
QTextCodec* latin1()
{
    return QTextCodec::codecForName("latin1");
}

// Looks at the first 100 UTF-16 units only, so a long body costs no more than a short one. With 20
// specials the answer is still quoted-printable, with 21 it is base64, because each escape triples
// a byte while base64 grows everything by a third. Line breaks count as well, a CR LF as two.
BodyEncoding countedEncoding(const QString& body)
{
    const QString scanned = body.left(kEncodingScan);
    const auto specials = std::count_if(scanned.cbegin(), scanned.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char('=') || c == QLatin1Char('?');
    });
    return specials < kMinSpecialsForBase64 ? BodyEncoding::QuotedPrintable : BodyEncoding::Base64;
}

QByteArray encodingLine(BodyEncoding encoding)
{
    return encoding == BodyEncoding::Base64 ? "Content-Transfer-Encoding: base64\r\n"
                                            : "Content-Transfer-Encoding: quoted-printable\r\n";
}

// Keys are stored in lower case; they are written as their Latin-1 bytes read back as UTF-8.
QString writtenName(const QString& key)
{
    return QString::fromUtf8(key.toLatin1().constData());
}

// Expects a name already in lower case. With attachments these two fields describe the first part
// and not the whole message, so rfc2822() moves them there.
bool isRawPartHeader(const QString& lowerName)
{
    return lowerName == QLatin1String("content-type") || lowerName == QLatin1String("content-transfer-encoding");
}

} // namespace

MailMessage::MailMessage() : d(new MailMessageData) {}

MailMessage::MailMessage(const QString& sender, const QString& recipient) : d(new MailMessageData)
{
    setSender(sender);
    addRecipient(recipient, To);
}

// The parser gives up ownership of the object it returns, and `d` takes it over.
MailMessage::MailMessage(const QByteArray& rfc2822) : d(Rfc2822Parser().parse(rfc2822)) {}

MailMessage::MailMessage(MailMessageData* data) : d(data) {}

MailMessage MailMessage::fromRfc2822(const QByteArray& rfc2822)
{
    return MailMessage(rfc2822);
}

MailMessage::MailMessage(const MailMessage& other) = default;
MailMessage& MailMessage::operator=(const MailMessage& other) = default;
MailMessage::~MailMessage() = default;

QString MailMessage::sender() const
{
    return d->sender;
}

void MailMessage::setSender(const QString& sender)
{
    d->sender = sender;
}

// A type other than Cc or Bcc lands in the To list. Addresses are appended as given, so a
// duplicate is kept twice.
void MailMessage::addRecipient(const QString& address, RecipientType type)
{
    if (type == Cc)
        d->cc.append(address);
    else if (type == Bcc)
        d->bcc.append(address);
    else
        d->to.append(address);
}

QStringList MailMessage::recipients(RecipientType type) const
{
    if (type == Cc)
        return d->cc;
    if (type == Bcc)
        return d->bcc;
    return d->to;
}

// Removes exact matches from all three lists. An entry stored with a display name is not found by
// its bare address.
void MailMessage::removeRecipient(const QString& address)
{
    d->to.removeAll(address);
    d->cc.removeAll(address);
    d->bcc.removeAll(address);
}

QString MailMessage::subject() const
{
    return d->subject;
}

void MailMessage::setSubject(const QString& subject)
{
    d->subject = subject;
}

QString MailMessage::body() const
{
    return d->body;
}

void MailMessage::setBody(const QString& body)
{
    d->body = body;
}

QHash<QString, QString> MailMessage::extraHeaders() const
{
    return d->extraHeaders;
}

QString MailMessage::extraHeader(const QString& name) const
{
    return d->extraHeaders.value(name.toLower());
}

bool MailMessage::hasExtraHeader(const QString& name) const
{
    return d->extraHeaders.contains(name.toLower());
}

void MailMessage::setExtraHeader(const QString& name, const QString& value)
{
    const QString key = name.toLower();
    // These two values are written without folding or encoding into the header of the first part,
    // where a line break would begin a new header line. Other fields may hold one, because
    // foldMimeHeader() then encodes the whole value.
    if (isRawPartHeader(key) && hasLineBreak(value)) {
        qWarning("MailMessage::setExtraHeader: a line break in %s is refused", qPrintable(key));
        return;
    }
    d->extraHeaders.insert(key, value);
}

void MailMessage::setExtraHeaders(const QHash<QString, QString>& headers)
{
    // The old set is cleared first, so a value that setExtraHeader() refuses is simply absent
    // afterwards. Names that differ only in case end up as one entry, and hash order decides which
    // value stays.
    d->extraHeaders.clear();
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
        setExtraHeader(it.key(), it.value());
}

void MailMessage::removeExtraHeader(const QString& name)
{
    d->extraHeaders.remove(name.toLower());
}

QHash<QString, MailAttachment> MailMessage::attachments() const
{
    return d->attachments;
}

MailAttachment MailMessage::attachment(const QString& name) const
{
    return d->attachments.value(name);
}

void MailMessage::addAttachment(const QString& name, const MailAttachment& attachment)
{
    QString key = name;
    if (d->attachments.contains(key)) {
        qWarning("%s",
                 qPrintable(QStringLiteral("MailMessage::addAttachment: ") + name + QStringLiteral(" already in use")));
        int n = 1;
        // Nothing is overwritten: with "a.txt" and "a.txt.1" present, another "a.txt" finds n = 1
        // taken and is stored as "a.txt.2".
        while (d->attachments.contains(name + QLatin1Char('.') + QString::number(n)))
            ++n;
        key = name + QLatin1Char('.') + QString::number(n);
    }
    d->attachments.insert(key, attachment);
}

void MailMessage::removeAttachment(const QString& name)
{
    d->attachments.remove(name);
}

// The limit acts on plain bodies only; quoted-printable and base64 use fixed line lengths.
void MailMessage::setWordWrapLimit(int limit)
{
    d->wordWrapLimit = limit;
}

void MailMessage::setWordWrapPreserveStartSpaces(bool preserve)
{
    d->wordWrapPreserveStartSpaces = preserve;
}

QByteArray MailMessage::rfc2822() const
{
    const MailMessageData* data = d.constData();
    const auto field = [](const QString& name, const QString& value, const QByteArray& prefix = QByteArray()) {
        return MailUtils::foldMimeHeader(name, value, latin1(), prefix);
    };

    // Only these two values force an encoding, in upper or lower case. Forcing one also sends a
    // Latin-1 body as UTF-8, which is why `plain` is false then.
    const QString forced = extraHeader(QStringLiteral("Content-Transfer-Encoding")).toLower();
    const bool forcedQuotedPrintable = forced == QLatin1String("quoted-printable");
    const bool forcedBase64 = forced == QLatin1String("base64");
    const bool plain = latin1()->canEncode(data->body) && !forcedQuotedPrintable && !forcedBase64;
    const QHash<QString, MailAttachment> attachments = data->attachments;
    const bool multipart = !attachments.isEmpty();

    QByteArray out;
    // An extra From header wins over the sender, so the two never both appear. A parsed message
    // has its From among the extra headers, and a later setSender() leaves that line as it was.
    if (!data->sender.isEmpty() && !hasExtraHeader(QStringLiteral("From")))
        out += field(QStringLiteral("From"), data->sender);
    if (!data->to.isEmpty())
        out += field(QStringLiteral("To"), data->to.join(QLatin1String(", ")));
    // The Bcc list is not written anywhere in the output, since a header line would show those
    // addresses to the other recipients.
    if (!data->cc.isEmpty())
        out += field(QStringLiteral("Cc"), data->cc.join(QLatin1String(", ")));
    if (!data->subject.isEmpty())
        out += field(QStringLiteral("Subject"), data->subject);

    BodyEncoding encoding = BodyEncoding::Plain;
    if (!plain) {
        // A multipart message gets this line further down, so writing it here too would repeat it.
        if (!hasExtraHeader(QStringLiteral("MIME-Version")) && !multipart)
            out += "MIME-Version: 1.0\r\n";
        encoding = forcedQuotedPrintable ? BodyEncoding::QuotedPrintable
                   : forcedBase64        ? BodyEncoding::Base64
                                         : countedEncoding(data->body);
    }

    QByteArray boundary;
    if (multipart) {
        // The delimiter is made once and stored, so later calls for the same message reuse it.
        if (data->boundary.isEmpty())
            const_cast<MailMessageData*>(data)->boundary =
                QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
        boundary = data->boundary;
        if (!hasExtraHeader(QStringLiteral("MIME-Version")))
            out += "MIME-Version: 1.0\r\n";
        // Always: an extra Content-Type describes the first part, and without this line the
        // parts would not be found at all.
        out += "Content-Type: multipart/mixed; boundary=" + boundary + "\r\n";
    } else if (!plain && !hasExtraHeader(QStringLiteral("Content-Transfer-Encoding"))) {
        // A forced encoding already has its own line among the extra headers written below, so
        // this one is needed just for an encoding chosen by counting.
        out += encodingLine(encoding);
    }

    for (auto it = data->extraHeaders.constBegin(); it != data->extraHeaders.constEnd(); ++it) {
        // At this level they would contradict the multipart line above.
        if (multipart && isRawPartHeader(it.key()))
            continue;
        const QString name = writtenName(it.key());
        // A line break in a name would start header lines of its own.
        if (hasLineBreak(name)) {
            qWarning("MailMessage::rfc2822: a header name with a line break is left out");
            continue;
        }
        out += field(name, it.value());
    }
    out += "\r\n";

    if (multipart) {
        out += "This is a message with multiple parts in MIME format.\r\n";
        out += "--" + boundary + "\r\n";
        // For a parsed multipart message with attachments this is the old content type with its
        // old boundary. The body still holds the old delimiters, so what remains of that message
        // becomes a nested multipart inside the first part.
        if (hasExtraHeader(QStringLiteral("Content-Type")))
            out += "Content-Type: " + extraHeader(QStringLiteral("Content-Type")).toUtf8() + "\r\n";
        else
            out += plain ? "Content-Type: text/plain; charset=ISO-8859-1\r\n"
                         : "Content-Type: text/plain; charset=UTF-8\r\n";
        if (hasExtraHeader(QStringLiteral("Content-Transfer-Encoding")))
            out += "Content-Transfer-Encoding: " + extraHeader(QStringLiteral("Content-Transfer-Encoding")).toUtf8() +
                   "\r\n";
        else if (!plain)
            out += encodingLine(encoding);
        out += "\r\n";
    }

    // Whatever an encoder writes ends with CR LF, so a delimiter that follows starts on a line of
    // its own, as readers require.
    switch (encoding) {
    case BodyEncoding::Plain:
        out += MimeBodyEncoder::plain(data->body, data->wordWrapLimit, data->wordWrapPreserveStartSpaces);
        break;
    case BodyEncoding::QuotedPrintable:
        out += MimeBodyEncoder::quotedPrintable(data->body);
        break;
    case BodyEncoding::Base64:
        out += MimeBodyEncoder::base64(data->body);
        break;
    }

    if (multipart) {
        // QHash has no defined order, so the parts need not follow the order in which they were
        // added.
        for (auto it = attachments.constBegin(); it != attachments.constEnd(); ++it) {
            out += "--" + boundary + "\r\n";
            // Only the last path component is sent: "docs/a.txt" becomes "a.txt". Without a slash
            // lastIndexOf() gives -1, so mid(0) keeps the whole name.
            const QString fileName = it.key().mid(it.key().lastIndexOf(QLatin1Char('/')) + 1);
            out += field(QStringLiteral("Content-Disposition"), fileName, "attachment; filename=");
            MailAttachment part = it.value();
            out += part.mimeData();
        }
        out += "--" + boundary + "--\r\n";
    }
    return out;
}

} // namespace SMTP
