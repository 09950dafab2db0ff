#pragma once
// Private part of every command: the back pointer and the last answer; each concrete command's
// private class adds its fields and renders its request.

#include "bridgeclient/RequestWriter.h"

#include <QString>
#include <QXmlStreamWriter>

namespace Commands {

class AbstractCommand;

class AbstractCommandPrivate {
public:
    AbstractCommandPrivate();
    virtual ~AbstractCommandPrivate();

    /** True when every field that the request needs is set and valid. */
    virtual bool checkSerializationContent() const;
    /** The request text; empty in this class. */
    virtual QString toXML() const;

    AbstractCommand* q_ptr = nullptr;
    int answer = -1; // EnumTypes::ErrorType

protected:
    /** The request text of `requestName` with `fields` in request order; when the content check
     *  fails, the critical log line and the empty text. */
    QString renderRequest(const QString& requestName, const QVector<RequestWriter::Field>& fields) const;
    /** Logs the critical line of a request that cannot be rendered; the empty request text. */
    static QString refuseIncomplete(const QString& requestName);
    /** A writer without declaration or indentation on text, with the request element started. */
    static void beginRequest(QXmlStreamWriter& writer, const QString& requestName);
};

} // namespace Commands
