/*
 * Gives one disk record a Qt face: typed getters and setters, change signals and properties that
 * QML or the meta-object system can bind to. The values live in a PDBridgeDataPrivate, reached
 * through d_func(), which also does the XML decoding and the binary form. That part's store()
 * writes a field and then emits the matching signal here, so a setter call or a decoded answer can
 * reach listeners the same way. Subclasses can hand in their own extended private part through the
 * protected constructor.
 */
#pragma once
// The decoded "PD" answer: one physical disk with its identity, place, state, capacity (held in
// bytes), its SMART attribute table (eight parallel lists in the device's order) and the
// operations that the device supports on it.

#include "bridgeclient/records/AbstractBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Models {

// A forward declaration is enough for the pointers below. Including the private header here would
// be circular, since it includes this one for the Feature enum and the signal pointers.
class PDBridgeDataPrivate;

// QObject has to stay the first base, because moc requires it. Q_INTERFACES lets qobject_cast find
// the AbstractBridgeData side. QObject forbids copying, so a record's values are copied through
// its private part instead.
class PDBridgeData : public QObject, public AbstractBridgeData {
    Q_OBJECT
    Q_INTERFACES(Models::AbstractBridgeData)

    Q_PROPERTY(int adapterId READ adapterId WRITE setAdapterId NOTIFY adapterIdChanged)
    Q_PROPERTY(int bgaPercentage READ bgaPercentage WRITE setBGAPercentage NOTIFY bgaPercentageChanged)
    Q_PROPERTY(EnumTypes::BGAStatusType bgaStatus READ bgaStatus WRITE setBGAStatus NOTIFY bgaStatusChanged)
    Q_PROPERTY(int currentSpeed READ currentSpeed WRITE setCurrentSpeed NOTIFY currentSpeedChanged)
    Q_PROPERTY(EnumTypes::DeviceType deviceType READ deviceType WRITE setDeviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(QString firmware READ firmware WRITE setFirmware NOTIFY firmwareChanged)
    Q_PROPERTY(int id READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)
    Q_PROPERTY(EnumTypes::PDBGAType pdBGA READ pdBGA WRITE setPDBGA NOTIFY pdBGAChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPDCache NOTIFY pdCacheChanged)
    Q_PROPERTY(uint pdFeature READ pdFeature WRITE setPDFeature NOTIFY pdFeatureChanged)
    Q_PROPERTY(bool pdSmart READ pdSMART WRITE setPDSMART NOTIFY pdSMARTChanged)
    Q_PROPERTY(EnumTypes::PDStatusType pdStatus READ pdStatus WRITE setPDStatus NOTIFY pdStatusChanged)
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged)
    Q_PROPERTY(qulonglong size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QStringList smartAttributeNames READ smartAttributeNames WRITE setSmartAttributeNames NOTIFY
                   smartAttributeNamesChanged)
    Q_PROPERTY(QList<int> smartCurrentValues READ smartCurrentValues WRITE setSmartCurrentValues NOTIFY
                   smartCurrentValuesChanged)
    Q_PROPERTY(QList<int> smartIDs READ smartIDs WRITE setSmartIDs NOTIFY smartIDsChanged)
    Q_PROPERTY(QList<int> smartRAWValues0 READ smartRAWValues0 WRITE setSmartRAWValues0 NOTIFY smartRAWValues0Changed)
    Q_PROPERTY(QList<int> smartRAWValues1 READ smartRAWValues1 WRITE setSmartRAWValues1 NOTIFY smartRAWValues1Changed)
    Q_PROPERTY(
        QList<int> smartStatusFlags READ smartStatusFlags WRITE setSmartStatusFlags NOTIFY smartStatusFlagsChanged)
    Q_PROPERTY(QList<int> smartThresholdValues READ smartThresholdValues WRITE setSmartThresholdValues NOTIFY
                   smartThresholdValuesChanged)
    Q_PROPERTY(
        QList<int> smartWorstValues READ smartWorstValues WRITE setSmartWorstValues NOTIFY smartWorstValuesChanged)
    Q_PROPERTY(QString bgaStatusDescription READ bgaStatusDescription NOTIFY bgaStatusChanged)
    Q_PROPERTY(QString deviceTypeDescription READ deviceTypeDescription NOTIFY deviceTypeChanged)
    Q_PROPERTY(QString pdBGADescription READ pdBGADescription NOTIFY pdBGAChanged)
    Q_PROPERTY(QString pdCacheDescription READ pdCacheDescription NOTIFY pdCacheChanged)
    Q_PROPERTY(QString pdStatusDescription READ pdStatusDescription NOTIFY pdStatusChanged)
    Q_PROPERTY(QString sizeStr READ sizeStr NOTIFY sizeChanged)

public:
    // Plain ordinals, not masks, so they must not be tested against the bits of pdFeature().
    // FeatureMigration is 3, for example, which as a mask would overlap both 1 and 2, and
    // FeatureBGAControl is 0, which would match nothing.
    enum Feature {
        FeatureBGAControl = 0,
        FeatureBGAPercentage = 1,
        FeatureMediaPatrol = 2,
        FeatureMigration = 3,
        FeaturePerformanceControl = 4,
        FeatureSMARTStatus = 5,
        FeatureSpare = 6,
    };
    Q_ENUM(Feature)

    explicit PDBridgeData(QObject* parent = nullptr);
    ~PDBridgeData() override;

    static QString rootTagName();

    // A new record's private part starts with -1 here and in id() and packageVDID(), so -1 means
    // that no value has been stored yet.
    int adapterId() const;
    int bgaPercentage() const;
    EnumTypes::BGAStatusType bgaStatus() const;
    int currentSpeed() const;
    EnumTypes::DeviceType deviceType() const;
    QString firmware() const;
    int id() const;
    QString model() const;
    int packageVDID() const;
    EnumTypes::PDBGAType pdBGA() const;
    EnumTypes::PDCacheType pdCache() const;
    /** Bit set of EnumTypes::PDFeatureType values. */
    unsigned int pdFeature() const;
    // The property for this getter is spelled pdSmart, so QML and QObject::property() need that
    // spelling.
    bool pdSMART() const;
    /** The disk's answer to SMART RETURN STATUS when SMART was read (0x4F: within its
     *  thresholds), else -1. Announced with pdSMARTChanged. */
    int smartStatus() const;
    EnumTypes::PDStatusType pdStatus() const;
    QString serial() const;
    /** Capacity in bytes. */
    qulonglong size() const;
    // Index i in this list and the seven after it describes the same attribute. Each list is
    // stored and signalled separately, so lengths can differ between two setter calls; check an
    // index against each list that is read.
    QStringList smartAttributeNames() const;
    QList<int> smartCurrentValues() const;
    QList<int> smartIDs() const;
    QList<int> smartRAWValues0() const;
    QList<int> smartRAWValues1() const;
    QList<int> smartStatusFlags() const;
    QList<int> smartThresholdValues() const;
    QList<int> smartWorstValues() const;
    // Has neither a property nor a setter, and the binary form leaves the list out, so a record
    // filled from a stream does not get its features from there.
    QList<Feature> features() const;

    // The description properties share the change signal of the code they describe, so a binding
    // to the text refreshes with the code.
    QString bgaStatusDescription() const;
    QString deviceTypeDescription() const;
    QString pdBGADescription() const;
    QString pdCacheDescription() const;
    QString pdStatusDescription() const;
    /** The size in decimal units. */
    QString sizeStr() const;

    // Texts are stored as given: only decoding trims them.
    void setAdapterId(int value);
    void setBGAPercentage(int value);
    void setBGAStatus(EnumTypes::BGAStatusType value);
    void setCurrentSpeed(int value);
    void setDeviceType(EnumTypes::DeviceType value);
    void setFirmware(const QString& value);
    void setID(int value);
    void setModel(const QString& value);
    void setPackageVDID(int value);
    void setPDBGA(EnumTypes::PDBGAType value);
    void setPDCache(EnumTypes::PDCacheType value);
    void setPDFeature(unsigned int value);
    /** Stores and signals on every call, as decoding does. */
    void setPDSMART(bool value);
    void setPDStatus(EnumTypes::PDStatusType value);
    void setSerial(const QString& value);
    void setSize(unsigned long long value);
    void setSmartAttributeNames(const QStringList& value);
    void setSmartCurrentValues(const QList<int>& value);
    void setSmartIDs(const QList<int>& value);
    void setSmartRAWValues0(const QList<int>& value);
    void setSmartRAWValues1(const QList<int>& value);
    void setSmartStatusFlags(const QList<int>& value);
    void setSmartThresholdValues(const QList<int>& value);
    void setSmartWorstValues(const QList<int>& value);

signals:
    // store() emits after writing, so a slot reads the new value, though fields stored later still
    // hold their old ones. An equal value stays silent: storing 0 as the speed of a fresh record
    // emits nothing.
    void adapterIdChanged();
    void bgaPercentageChanged();
    void bgaStatusChanged();
    void currentSpeedChanged();
    void deviceTypeChanged();
    void firmwareChanged();
    void idChanged();
    void modelChanged();
    void packageVDIDChanged();
    void pdBGAChanged();
    void pdCacheChanged();
    void pdFeatureChanged();
    void pdSMARTChanged();
    void pdStatusChanged();
    void serialChanged();
    void sizeChanged();
    void smartAttributeNamesChanged();
    void smartCurrentValuesChanged();
    void smartIDsChanged();
    void smartRAWValues0Changed();
    void smartRAWValues1Changed();
    void smartStatusFlagsChanged();
    void smartThresholdValuesChanged();
    void smartWorstValuesChanged();
    // No property names this as its NOTIFY signal, so listeners have to connect to it explicitly.
    void featuresChanged();

protected:
    // Takes ownership of the private part. A subclass needs the full definition of
    // PDBridgeDataPrivate to call this, as a unique_ptr cannot destroy an incomplete type.
    PDBridgeData(std::unique_ptr<PDBridgeDataPrivate> d, QObject* parent);

private:
    // Friendship is not inherited: a private part derived from PDBridgeDataPrivate gets no access
    // to the non-public members here.
    friend class PDBridgeDataPrivate;

    // Const, yet returns a pointer to non-const, so the compiler will not stop a const getter from
    // changing a field.
    PDBridgeDataPrivate* d_func() const;
};

} // namespace Models
