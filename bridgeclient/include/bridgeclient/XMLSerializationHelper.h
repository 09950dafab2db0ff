#pragma once
// Writes a bridge XML request from the table of its fields, choosing the text form of each value
// type; the writer escapes the text. Request objects list their fields in request order and let
// writeRequest open, fill and close the request.

#include <QString>
#include <QVariant>
#include <QVector>
#include <QXmlStreamWriter>

#include <utility>

class XMLSerializationHelper {
public:
    /** One field of a request: a text element, or, with an item name, a list element. */
    struct Field {
        Field(QString name, QVariant value) : name(std::move(name)), value(std::move(value)) {}
        Field(QString listName, QVariant items, QString itemName)
            : name(std::move(listName)), value(std::move(items)), itemName(std::move(itemName))
        {
        }

        QString name;
        QVariant value;
        QString itemName;
    };

    /** The whole request: the root element with the fields in order, without declaration or
     *  indentation. */
    static QString writeRequest(const QString& requestName, const QVector<Field>& fields);
    /** Logs the critical line of a request whose fields are incomplete; the empty request text. */
    static QString refuseRequest(const QString& requestName);
    /** Prepares a writer as writeRequest does and starts the request element. */
    static void beginRequest(QXmlStreamWriter& writer, const QString& requestName);

    /** One element whose text is the value: booleans "1"/"0", numbers and texts as they convert,
     *  dates in ISO form (a date-time keeps only its date), codes as their integer. False, with
     *  nothing written, for any other type. */
    static bool writeTextElement(QXmlStreamWriter& writer, const QString& name, const QVariant& value);
    /** A list element of item elements for a string list, a code list or a QList<int> (which,
     *  when empty, still carries one empty item). False, with nothing written, for other types. */
    static bool writeListElement(QXmlStreamWriter& writer, const QString& listName, const QString& itemName,
                                 const QVariant& value);
};
