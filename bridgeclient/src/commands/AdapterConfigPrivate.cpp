#include "AdapterConfigPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString RequestName = QStringLiteral("AdapterConfig");

} // namespace

bool AdapterConfigPrivate::checkSerializationContent() const
{
    return syncSpeed >= 0 && initSpeed >= 0 && rebuildSpeed >= 0 && migrateSpeed >= 0 && diskCheckSpeed >= 0;
}

QString AdapterConfigPrivate::toXML() const
{
    if (!checkSerializationContent()) {
        return refuseIncomplete(RequestName);
    }
    QString text;
    QXmlStreamWriter writer(&text);
    beginRequest(writer, RequestName);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("AlarmOn"), alarmOn);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("AutoRebuild"), autoRebuild);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("DiskCheckSpeed"), diskCheckSpeed);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("InitSpeed"), initSpeed);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("MigrateSpeed"), migrateSpeed);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("RebuildSpeed"), rebuildSpeed);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("SMARTPoll"), smartPoll);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("SyncSpeed"), syncSpeed);
    XMLSerializationHelper::writeTextElement(writer, QStringLiteral("Alias"), alias);
    writer.writeEndElement();
    return text;
}

} // namespace Commands
