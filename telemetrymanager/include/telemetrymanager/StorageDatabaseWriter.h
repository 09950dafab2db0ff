#pragma once
// Turns usage records into the JSON the telemetry library stores and posts: it keeps the records
// the consent allows, builds one payload item per record from the record, the adapter selected
// in the interface and facts about the host, and sends them under one header.

#include "telemetry/ActionData.h"
#include "telemetrymanager/TelvaneWrapper.h"

#include <vocabulary/EnumTypes.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace Telemetry {

class StorageDatabaseWriter {
public:
    /** The adapter the records of arrays and firmware are about. */
    struct RequiredFields {
        QString serial;
        EnumTypes::SubDeviceType subDevice = EnumTypes::SubDeviceType(-1);
        EnumTypes::AdapterLinkType linkType = EnumTypes::AdapterLinkType(-1);

        /** A serial, and a model and link that have a description. */
        bool isValid() const;
    };

    /** Sets up the telemetry library (through the wrapper). */
    StorageDatabaseWriter();
    StorageDatabaseWriter(const StorageDatabaseWriter&) = delete;
    StorageDatabaseWriter& operator=(const StorageDatabaseWriter&) = delete;

    void changeCurrentItem(const QString& serial, EnumTypes::SubDeviceType subDevice,
                           EnumTypes::AdapterLinkType linkType);

    /** True when a message was handed to the library. */
    bool write(const ActionData::Ptr& record, bool enabled) const;
    /** One message with the items of the records that pass; true when it was handed over. */
    bool write(const std::vector<ActionData::Ptr>& records, bool enabled) const;
    /** The consent rule: every known action only with consent, the consent change always. */
    bool canAddAction(ActionType type, bool enabled) const;
    /** The record's payload item; empty when its type, class or the selected adapter do not
     *  allow one. */
    QJsonObject prepare(const ActionData& record) const;
    QJsonObject makeHeader() const;
    /** Hands the items to the wrapper under one header. */
    void writePayloads(const QJsonArray& payloads) const;
    /** The wrapper's flush at quit (see TelvaneWrapper::flush). */
    void flush() const;

    // The builders: the common fields, then each group's own.
    QJsonObject prepareRequired(int64_t timestamp, ActionType type, bool ok) const;
    QJsonObject prepareAdapterRequired(const RequiredFields& fields, int64_t timestamp, ActionType type, bool ok) const;
    QJsonObject prepareHardware(int64_t timestamp, ActionType type, bool ok) const;
    QJsonObject prepareAdapterHardware(const RequiredFields& fields, int64_t timestamp, ActionType type, bool ok) const;
    QJsonObject prepareRaidVolume(int64_t timestamp, ActionType type, bool ok, const QString& raidMode,
                                  int32_t driveQuantity) const;
    QJsonObject prepareRaidVolumeExtended(int64_t timestamp, ActionType type, bool ok, const QString& raidMode,
                                          const QString& raidStatus, int32_t driveQuantity) const;
    QJsonObject prepareFirmwareUpdate(int64_t timestamp, ActionType type, bool ok, const QString& initialVersion,
                                      const QString& finalVersion) const;
    QJsonObject prepareApplicationUpdate(int64_t timestamp, ActionType type, bool ok, const QString& version) const;
    QJsonObject prepareTelemetryStatus(int64_t timestamp, ActionType type, bool ok, bool enabled) const;

    static QString describe(ActionType type);
    static QString describe(EnumTypes::RAIDType type);
    static QString describe(EnumTypes::VDStatusType status);
    static QString describe(EnumTypes::SubDeviceType subDevice);
    static QString describe(EnumTypes::AdapterLinkType linkType);
    static QString systemUniqueId();
    static QString detectOS();
    static QString detectOSVersion();

private:
    QString m_clientId;
    RequiredFields m_currentFields;
    TelvaneWrapper m_wrapper;
};

} // namespace Telemetry
