/*
 * Decides whether the adapter settings are complete and turns them into the AdapterConfig request;
 * toXML reaches the check through renderRequest.
 */
#include "AdapterConfigPrivate.h"

#include "bridgeclient/XMLSerializationHelper.h"

namespace Commands {

namespace {

const QString AdapterConfigRequestName = QStringLiteral("AdapterConfig");

} // namespace

bool AdapterConfigPrivate::checkSerializationContent() const
{
    // Speeds start at -1, so all five must have been set, while 0 is accepted. The flags and the
    // alias are left out because their defaults are valid values.
    return syncSpeed >= 0 && initSpeed >= 0 && rebuildSpeed >= 0 && migrateSpeed >= 0 && diskCheckSpeed >= 0;
}

QString AdapterConfigPrivate::toXML() const
{
    // A single unset speed makes renderRequest return the refusal instead of a request with the
    // remaining fields.
    return renderRequest(AdapterConfigRequestName, {{QStringLiteral("AlarmOn"), alarmOn},
                                       {QStringLiteral("AutoRebuild"), autoRebuild},
                                       {QStringLiteral("DiskCheckSpeed"), diskCheckSpeed},
                                       {QStringLiteral("InitSpeed"), initSpeed},
                                       {QStringLiteral("MigrateSpeed"), migrateSpeed},
                                       {QStringLiteral("RebuildSpeed"), rebuildSpeed},
                                       {QStringLiteral("SMARTPoll"), smartPoll},
                                       {QStringLiteral("SyncSpeed"), syncSpeed},
                                       {QStringLiteral("Alias"), alias}});
}

} // namespace Commands
