#pragma once
// Private part of every condition: the back pointer; each concrete condition's private class adds
// its question and answer fields, renders its request and decodes its answer.

#include "bridgeclient/RequestWriter.h"

#include <QString>
#include <QXmlStreamWriter>

namespace Conditions {

class AbstractCondition;

class AbstractConditionPrivate {
public:
    AbstractConditionPrivate();
    virtual ~AbstractConditionPrivate();

    virtual QString toXML() const = 0;
    /** True when every question field that the request needs is set and valid. */
    virtual bool checkSerializationContent() const;
    /** Decodes the answer into the answer fields; false, changing nothing, when the root element
     *  is not the condition's own (an empty or malformed text has none). */
    virtual bool parseAnswer(const QString& answer) = 0;

    AbstractCondition* q_ptr = nullptr;

protected:
    /** The request text of `requestName` with `fields` in request order; when the content check
     *  fails, the critical log line and the empty text. */
    QString renderRequest(const QString& requestName, const QVector<RequestWriter::Field>& fields) const;
    /** Logs the critical line of a request that cannot be rendered; the empty request text. */
    static QString refuseIncomplete(const QString& requestName);
    /** A writer without declaration or indentation on text, with the request element started. */
    static void beginRequest(QXmlStreamWriter& writer, const QString& requestName);
};

} // namespace Conditions
