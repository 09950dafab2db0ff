#pragma once
// Writes a whole bridge XML request from the table of its fields, each field through
// XMLSerializationHelper. Request objects list their fields in request order and let writeRequest
// open, fill and close the request.

#include <QString>
#include <QVariant>
#include <QVector>
#include <QXmlStreamWriter>

#include <utility>

class RequestWriter {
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
};
