/*
 * Presents one device's values as properties over fields that live in a separate private part.
 * Values come in through the base's parseXMLContent() or deserialize(), or one at a time through
 * the setters; a value is stored first and its change signal follows, so a slot that calls the
 * getter sees the new value. The signals carry no argument for that reason. Some getters format
 * instead of returning the field, and the description and joined-text properties have no storage
 * or signal of their own: they follow the signal of the value they are made from.
 */
#pragma once
// The decoded "Adapter" answer: one connected device with its identity, versions, limits,
// background-task speeds, supported RAID levels and stripe sizes, and supported features.

#include "bridgeclient/records/AbstractBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

// Only declared here, so the fields can change without touching this header. Code that calls the
// protected constructor needs the full definition, because the unique_ptr must be able to convert
// and delete its object.
class AdapterBridgeDataPrivate;

// QObject has to stay the first base, as Qt's meta-object compiler requires. Q_INTERFACES is what
// lets qobject_cast find the AbstractBridgeData side of a plain QObject pointer. A record cannot
// be copied; its private part can.
class AdapterBridgeData : public QObject, public AbstractBridgeData {
    Q_OBJECT
    Q_INTERFACES(Models::AbstractBridgeData)

    Q_PROPERTY(EnumTypes::AdapterLinkType adapterLinkType READ adapterLinkType WRITE setAdapterLinkType NOTIFY
                   adapterLinkTypeChanged)
    Q_PROPERTY(bool alarmStatus READ alarmStatus WRITE setAlarmStatus NOTIFY alarmStatusChanged)
    Q_PROPERTY(bool autoRebuild READ autoRebuild WRITE setAutoRebuild NOTIFY autoRebuildChanged)
    Q_PROPERTY(QString bootLoader READ bootLoader WRITE setBootLoader NOTIFY bootLoaderChanged)
    Q_PROPERTY(int device READ device WRITE setDevice NOTIFY deviceChanged)
    Q_PROPERTY(int diskCheckSpeed READ diskCheckSpeed WRITE setDiskCheckSpeed NOTIFY diskCheckSpeedChanged)
    Q_PROPERTY(QString driver READ driver WRITE setDriver NOTIFY driverChanged)
    Q_PROPERTY(QString firmware READ firmware WRITE setFirmware NOTIFY firmwareChanged)
    Q_PROPERTY(int id READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(int initSpeed READ initSpeed WRITE setInitSpeed NOTIFY initSpeedChanged)
    Q_PROPERTY(bool lowPowerMode READ lowPowerMode WRITE setLowPowerMode NOTIFY lowPowerModeChanged)
    Q_PROPERTY(int maxParityDisks READ maxParityDisks WRITE setMaxParityDisks NOTIFY maxParityDisksChanged)
    Q_PROPERTY(int maxPD READ maxPD WRITE setMaxPD NOTIFY maxPDChanged)
    Q_PROPERTY(int migrateSpeed READ migrateSpeed WRITE setMigrateSpeed NOTIFY migrateSpeedChanged)
    Q_PROPERTY(QString nxpVersion READ nxpVersion WRITE setNXPVersion NOTIFY nxpVersionChanged)
    Q_PROPERTY(int portCount READ portCount WRITE setPortCount NOTIFY portCountChanged)
    Q_PROPERTY(int rebuildSpeed READ rebuildSpeed WRITE setRebuildSpeed NOTIFY rebuildSpeedChanged)
    Q_PROPERTY(QString revision READ revision WRITE setRevision NOTIFY revisionChanged)
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged)
    Q_PROPERTY(bool smartPoll READ smartPoll WRITE setSmartPoll NOTIFY smartPollChanged)
    Q_PROPERTY(EnumTypes::SubDeviceType subDevice READ subDevice WRITE setSubDevice NOTIFY subDeviceChanged)
    Q_PROPERTY(QString subVendor READ subVendor WRITE setSubVendor NOTIFY subVendorChanged)
    Q_PROPERTY(EnumTypes::RAIDTypeList supportRAIDMode READ supportRAIDMode WRITE setSupportRAIDMode NOTIFY
                   supportRAIDModeChanged)
    Q_PROPERTY(EnumTypes::StripeSizeTypeList supportStripeSize READ supportStripeSize WRITE setSupportStripeSize NOTIFY
                   supportStripeSizeChanged)
    Q_PROPERTY(int syncSpeed READ syncSpeed WRITE setSyncSpeed NOTIFY syncSpeedChanged)
    Q_PROPERTY(QString vendor READ vendor WRITE setVendor NOTIFY vendorChanged)
    Q_PROPERTY(QString alias READ alias WRITE setAlias NOTIFY aliasChanged)
    Q_PROPERTY(bool encrypted READ encrypted WRITE setEncrypted NOTIFY encryptedChanged)
    Q_PROPERTY(QString adapterLinkTypeDescription READ adapterLinkTypeDescription NOTIFY adapterLinkTypeChanged)
    Q_PROPERTY(QString subDeviceDescription READ subDeviceDescription NOTIFY subDeviceChanged)
    Q_PROPERTY(QString supportRAIDModeString READ supportRAIDModeString NOTIFY supportRAIDModeChanged)
    Q_PROPERTY(QString supportStripeSizeString READ supportStripeSizeString NOTIFY supportStripeSizeChanged)

public:
    // The numbers are fixed because convertBridgeText() casts a numeric text straight to the
    // enumerator: "11" becomes FeatureEncryption. It checks no range, so "13" would give a value
    // without a name here.
    enum Feature {
        FeatureAlias = 0,
        FeatureAudibleAlarm = 1,
        FeatureAutoRebuild = 2,
        FeatureIdentify = 3,
        FeatureLowPowerMode = 4,
        FeatureMute = 5,
        FeatureNXPFirmwareUpdate = 6,
        FeaturePerformanceControl = 7,
        FeatureRAIDFirmwareUpdate = 8,
        FeatureSMARTStatus = 9,
        FeatureUSBConnectionType = 10,
        FeatureEncryption = 11,
        FeatureOEMCommandImmediatelyExecuting = 12,
    };
    // Registers the key names, which lets the text conversion accept "FeatureMute" as well as "5".
    // A text that is neither gives 0, the number of FeatureAlias.
    Q_ENUM(Feature)

    explicit AdapterBridgeData(QObject* parent = nullptr);
    ~AdapterBridgeData() override;

    static QString rootTagName();

    EnumTypes::AdapterLinkType adapterLinkType() const;
    bool alarmStatus() const;
    bool autoRebuild() const;
    QString bootLoader() const;
    // Starts at -1, as id() does, so 0 does not mean that nothing has been set; the speeds, limits
    // and port count start at 0.
    int device() const;
    int diskCheckSpeed() const;
    QString driver() const;
    QString firmware() const;
    int id() const;
    int initSpeed() const;
    bool lowPowerMode() const;
    int maxParityDisks() const;
    int maxPD() const;
    int migrateSpeed() const;
    QString nxpVersion() const;
    int portCount() const;
    int rebuildSpeed() const;
    QString revision() const;
    QString serial() const;
    bool smartPoll() const;
    EnumTypes::SubDeviceType subDevice() const;
    /** "0x" and at least four upper-case hexadecimal digits of the stored decimal text; empty
     *  when none is stored. */
    QString subVendor() const;
    // Returned by value: changing the result leaves the record as it is. The list is empty until
    // levels are stored.
    EnumTypes::RAIDTypeList supportRAIDMode() const;
    EnumTypes::StripeSizeTypeList supportStripeSize() const;
    int syncSpeed() const;
    /** As subVendor(). */
    QString vendor() const;
    QString alias() const;
    bool encrypted() const;
    // Has neither a property nor a setter here, so property bindings cannot reach it. It is stored
    // apart from the state flags: FeatureEncryption in this list and encrypted() are separate
    // values.
    QList<Feature> features() const;

    QString adapterLinkTypeDescription() const;
    QString subDeviceDescription() const;
    /** The levels' display texts joined by "; ", without their "RAID " prefix; empty for none. */
    QString supportRAIDModeString() const;
    /** The stripe sizes' display texts joined by "; "; empty for none. */
    QString supportStripeSizeString() const;

    void setAdapterLinkType(EnumTypes::AdapterLinkType value);
    // These three store and signal on every call, as decoding does.
    void setAlarmStatus(bool value);
    void setAutoRebuild(bool value);
    void setSmartPoll(bool value);
    void setBootLoader(const QString& value);
    void setDevice(int value);
    void setDiskCheckSpeed(int value);
    void setDriver(const QString& value);
    void setFirmware(const QString& value);
    void setID(int value);
    void setInitSpeed(int value);
    void setLowPowerMode(bool value);
    void setMaxParityDisks(int value);
    void setMaxPD(int value);
    void setMigrateSpeed(int value);
    void setNXPVersion(const QString& value);
    void setPortCount(int value);
    void setRebuildSpeed(int value);
    // Takes finished text, while the overload below makes it from a number: 26 becomes "1A".
    void setRevision(const QString& value);
    /** Upper-case hexadecimal text without prefix; a negative value stores an empty text. */
    Q_INVOKABLE void setRevision(int value);
    void setSerial(const QString& value);
    void setSubDevice(EnumTypes::SubDeviceType value);
    // The field holds decimal text, so pass "4355" and not the form that subVendor() returns for
    // it, "0x1103".
    void setSubVendor(const QString& value);
    /** Decimal text; a negative value stores an empty text. */
    Q_INVOKABLE void setSubVendor(int value);
    // Order counts in the comparison with the stored list: the same levels in another sequence are
    // a change and are signalled.
    void setSupportRAIDMode(const EnumTypes::RAIDTypeList& value);
    void setSupportStripeSize(const EnumTypes::StripeSizeTypeList& value);
    void setSyncSpeed(int value);
    // Expects decimal text for the same reason as setSubVendor(): vendor() adds the prefix and
    // converts to hexadecimal on reading.
    void setVendor(const QString& value);
    /** Decimal text; a negative value stores an empty text. */
    void setVendor(int value);
    void setAlias(const QString& value);
    void setEncrypted(bool value);

signals:
    void adapterLinkTypeChanged();
    // Can arrive with the value unchanged, so it does not prove a transition. A directly connected
    // slot that calls setAlarmStatus() would trigger itself without end, since no comparison stops
    // it; autoRebuildChanged() and smartPollChanged() behave alike.
    void alarmStatusChanged();
    void autoRebuildChanged();
    void bootLoaderChanged();
    void deviceChanged();
    void diskCheckSpeedChanged();
    void driverChanged();
    void firmwareChanged();
    void idChanged();
    void initSpeedChanged();
    void lowPowerModeChanged();
    void maxParityDisksChanged();
    void maxPDChanged();
    void migrateSpeedChanged();
    void nxpVersionChanged();
    void portCountChanged();
    void rebuildSpeedChanged();
    void revisionChanged();
    void serialChanged();
    void smartPollChanged();
    void subDeviceChanged();
    void subVendorChanged();
    // Notifies for both the list and its joined text, so a binding to either one refreshes.
    void supportRAIDModeChanged();
    void supportStripeSizeChanged();
    void syncSpeedChanged();
    void vendorChanged();
    void aliasChanged();
    void encryptedChanged();
    // No property names this signal as its notifier; whoever depends on features() has to connect
    // to it directly.
    void featuresChanged();

protected:
    // For derived records that bring an extended private part. Ownership passes to the base, which
    // also points the part back at this record; until then the part has no record to signal
    // through.
    AdapterBridgeData(std::unique_ptr<AdapterBridgeDataPrivate> d, QObject* parent);

private:
    friend class AdapterBridgeDataPrivate;

    // Gives the base's m_private as the adapter's own type, which holds because the protected
    // constructor accepts no other kind. The pointer is not const even in a const getter, so the
    // compiler does not stop a getter from changing fields.
    AdapterBridgeDataPrivate* d_func() const;
};

} // namespace Models
