/*
 * Turns a Qt Linguist source file into a flat list of messages, and picks out of a text the pieces
 * its translation has to keep. One XML reader is handed down from the file loop to the message and
 * then to its translation; each helper starts on an opening element and leaves the reader on the
 * matching end, which the calling loop relies on. Parse errors stay in the reader and are looked
 * at once, after the walk. The extraction of kept parts needs no file and works on any string.
 */
#include "TranslationCatalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace tw::test {

namespace {

// A source file of the interface is a few hundred KiB; anything far larger is not one.
constexpr qint64 MaxTsFileSize = 16 * 1024 * 1024;

// Sorting drops the order but keeps repeats, so "%2 of %1" equals "%1 von %2" while "%1 von %1"
// does not.
QStringList sortedMatches(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

// Needs message.numerus to be set already, as it decides between one text and a list of forms. The
// type attribute is read first because reading on moves the reader off this element.
void readTranslation(QXmlStreamReader& xml, TsMessage& message)
{
    message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
    if (!message.numerus) {
        message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform"))
            message.translations << xml.readElementText();
        else
            xml.skipCurrentElement();
    }
}

TsMessage readMessage(QXmlStreamReader& xml, const QString& context)
{
    TsMessage message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            message.comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            readTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

} // namespace

QString TsMessage::key() const
{
    // The separator U+001F is not a legal XML 1.0 character, so no field read from a file contains
    // it and "AB" + "C" cannot collide with "A" + "BC".
    return context + QChar(0x1f) + source + QChar(0x1f) + comment;
}

QString TsMessage::describe() const
{
    QString text = context + QStringLiteral(": \"") + source + QLatin1Char('"');
    if (!comment.isEmpty())
        text += QStringLiteral(" (") + comment + QLatin1Char(')');
    return text;
}

QVector<TsMessage> readTsFile(const QString& path, QString* error)
{
    QVector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    if (file.size() > MaxTsFileSize) {
        *error = path + QStringLiteral(": larger than a translation source file can be");
        return messages;
    }
    QXmlStreamReader xml(&file);
    // A file without any root element leaves the reader in error already; a well-formed file with
    // another root does not, so the else branch raises one and both end in the same check below.
    if (xml.readNextStartElement() && xml.name() == QLatin1String("TS")) {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("context")) {
                xml.skipCurrentElement();
                continue;
            }
            // Messages take the name read so far, so the name element has to come before them in
            // its context.
            QString context;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("name"))
                    context = xml.readElementText();
                else if (xml.name() == QLatin1String("message"))
                    messages << readMessage(xml, context);
                else
                    xml.skipCurrentElement();
            }
        }
    } else if (!xml.hasError()) {
        xml.raiseError(QStringLiteral("not a translation source file"));
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        // Messages read before the error are dropped, so a truncated file is not mistaken for a
        // short one.
        messages.clear();
    }
    return messages;
}

bool KeptParts::operator==(const KeptParts& other) const
{
    return placeholders == other.placeholders && tags == other.tags && entities == other.entities &&
           accelerators == other.accelerators;
}

QString KeptParts::toString() const
{
    return QStringLiteral("placeholders [%1] tags [%2] entities [%3] accelerators %4")
        .arg(placeholders.join(QLatin1Char(' ')), tags.join(QLatin1Char(' ')), entities.join(QLatin1Char(' ')))
        .arg(accelerators);
}

// The zero-padded form stands first among the placeholder alternatives; otherwise "%08x" would be
// cut to "%08". The letter conversions must not run into another letter, so "50%done" holds no
// placeholder.
KeptParts keptParts(const QString& text)
{
    // Qt's numbered and counted arguments, and the printf conversions some texts carry ("%08x");
    // a lone "%" stays text ("50 %").
    static const QRegularExpression placeholder(QStringLiteral("%(?:0\\d+[diouxX]|L?\\d{1,2}|L?n|[diouxXs](?![A-Za-z]))"));
    static const QRegularExpression tag(QStringLiteral("<[^<>\\s][^<>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(?:[A-Za-z]+|#\\d+|#x[0-9A-Fa-f]+);"));
    // "&&" is an ampersand; "&" before a letter or digit marks the accelerator.
    static const QRegularExpression accelerator(QStringLiteral("&(?=[^\\s&])"));

    KeptParts parts;
    parts.placeholders = sortedMatches(placeholder, text);
    parts.tags = sortedMatches(tag, text);
    parts.entities = sortedMatches(entity, text);
    QString plain = text;
    // Entities and doubled ampersands go before counting, as their "&" is no accelerator:
    // "&nbsp;&Save &&" shrinks to "&Save " and counts 1. Only the number is kept, since a
    // translation may mark another letter.
    plain.remove(entity).remove(QStringLiteral("&&"));
    parts.accelerators = plain.count(accelerator);
    return parts;
}

} // namespace tw::test
