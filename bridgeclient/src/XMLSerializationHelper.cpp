/*
 * Turns QVariant values into XML elements, choosing the text form by the stored type. Single
 * values pass through textOf(), while lists become an outer element with one child per item. Both
 * writers return false for a type they don't handle, and then write nothing.
 */
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

namespace {

bool textOf(const QVariant& value, QString& text)
{
    switch (static_cast<int>(value.type())) {
    case QMetaType::Bool:
        // Written by hand because QVariant would give "true" and "false".
        text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        text = value.toString();
        return true;
    case QMetaType::QDate:
        text = value.toDate().toString(Qt::ISODate);
        return true;
    case QMetaType::QTime:
        text = value.toTime().toString(Qt::ISODate);
        return true;
    case QMetaType::QDateTime:
        // The time of day is dropped: 5 March 2024, 10:20 is written as 2024-03-05.
        text = value.toDateTime().date().toString(Qt::ISODate);
        return true;
    default:
        break;
    }
    // Vocabulary enumerations are custom types that the switch can't list, so they are recognised
    // here and written as their integer code.
    if (EnumTypes::isItemType(value)) {
        text = QString::number(EnumTypes::toBuiltinItem(value));
        return true;
    }
    return false;
}

} // namespace

bool XMLSerializationHelper::writeTextElement(QXmlStreamWriter& writer, const QString& name, const QVariant& value)
{
    QString text;
    if (!textOf(value, text)) {
        return false;
    }
    writer.writeTextElement(name, text);
    return true;
}

bool XMLSerializationHelper::writeListElement(QXmlStreamWriter& writer, const QString& listName,
                                              const QString& itemName, const QVariant& value)
{
    // An empty string list still writes its outer element, with no items inside.
    if (value.type() == QVariant::StringList) {
        writer.writeStartElement(listName);
        for (const QString& item : value.toStringList()) {
            writer.writeTextElement(itemName, item);
        }
        writer.writeEndElement();
        return true;
    }
    if (EnumTypes::isItemListType(value)) {
        writer.writeStartElement(listName);
        for (int item : EnumTypes::toBuiltinItemList(value)) {
            writer.writeTextElement(itemName, QString::number(item));
        }
        writer.writeEndElement();
        return true;
    }
    if (value.userType() == qMetaTypeId<QList<int>>()) {
        // Without both names no element can be formed; the value counts as handled although
        // nothing is written.
        if (listName.isEmpty() || itemName.isEmpty()) {
            return true;
        }
        const QList<int> items = value.value<QList<int>>();
        writer.writeStartElement(listName);
        // An empty integer list gets one empty item, unlike the two list kinds above, which write
        // none.
        if (items.isEmpty()) {
            writer.writeTextElement(itemName, QString());
        }
        for (int item : items) {
            writer.writeTextElement(itemName, QString::number(item));
        }
        writer.writeEndElement();
        return true;
    }
    return false;
}
