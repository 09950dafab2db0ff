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
    return XMLSerializationHelper::refuseRequest(requestName);
}

void AbstractCommandPrivate::beginRequest(QXmlStreamWriter& writer, const QString& requestName)
{
    XMLSerializationHelper::beginRequest(writer, requestName);
}

QString AbstractCommandPrivate::renderRequest(const QString& requestName,
                                              const QVector<XMLSerializationHelper::Field>& fields) const
{
    return checkSerializationContent() ? XMLSerializationHelper::writeRequest(requestName, fields)
                                       : refuseIncomplete(requestName);
}

} // namespace Commands
