/*
 * Supplies the defaults the command data classes build on: the check accepts, toXML gives an empty
 * string, and renderRequest either writes the fields or returns the refusal for an incomplete
 * request.
 */
#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

AbstractCommandPrivate::AbstractCommandPrivate() = default;

AbstractCommandPrivate::~AbstractCommandPrivate() = default;

bool AbstractCommandPrivate::checkSerializationContent() const
{
    return true;
}

QString AbstractCommandPrivate::toXML() const
{
    return QString();
}

QString AbstractCommandPrivate::refuseIncomplete(const QString& requestName)
{
    return RequestWriter::refuseRequest(requestName);
}

void AbstractCommandPrivate::beginRequest(QXmlStreamWriter& writer, const QString& requestName)
{
    RequestWriter::beginRequest(writer, requestName);
}

QString AbstractCommandPrivate::renderRequest(const QString& requestName,
                                              const QVector<RequestWriter::Field>& fields) const
{
    // The check is virtual, so a derived class's own rules decide here, before a single field is
    // written.
    return checkSerializationContent() ? RequestWriter::writeRequest(requestName, fields)
                                       : refuseIncomplete(requestName);
}

} // namespace Commands
