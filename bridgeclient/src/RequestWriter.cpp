/*
 * Builds a request as unformatted XML: a root element named after the request, then its fields in
 * the order given, each written by XMLSerializationHelper.
 */
#include "bridgeclient/RequestWriter.h"

#include "bridgeclient/XMLSerializationHelper.h"

#include <QtDebug>

QString RequestWriter::writeRequest(const QString& requestName, const QVector<Field>& fields)
{
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, requestName);
    for (const Field& field : fields) {
        // An empty item name marks a plain value; otherwise the value is written as a list with
        // one child per item.
        if (field.itemName.isEmpty()) {
            XMLSerializationHelper::writeTextElement(writer, field.name, field.value);
        } else {
            XMLSerializationHelper::writeListElement(writer, field.name, field.itemName, field.value);
        }
    }
    writer.writeEndElement();
    return text;
}

QString RequestWriter::refuseRequest(const QString& requestName)
{
    qCritical().noquote() << QStringLiteral(
                                 "One or more internal fields are empty... Please, check all variables for ") +
                                 requestName + QLatin1Char('!');
    // The null string tells the caller that no request was built.
    return QString();
}

void RequestWriter::beginRequest(QXmlStreamWriter& writer, const QString& requestName)
{
    writer.setAutoFormatting(false);
    // The element stays open, so the caller must end it after writing the content.
    writer.writeStartElement(requestName);
}
