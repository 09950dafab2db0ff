#pragma once
// The decoded "PackageVD" answer: one array with its identity, RAID level, sizes (held in bytes),
// member, spare and target disks, caches, status, running background activity and the array
// operations that the device supports on it.

#include "bridgeclient/records/AbstractBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class PackageVDBridgeDataPrivate;

class PackageVDBridgeData : public QObject, public AbstractBridgeData {
    Q_OBJECT
    Q_INTERFACES(Models::AbstractBridgeData)

    Q_PROPERTY(qulonglong available READ available WRITE setAvailable NOTIFY availableChanged)
    Q_PROPERTY(int bgaPercentage READ bgaPercentage WRITE setBGAPercentage NOTIFY bgaPercentageChanged)
    Q_PROPERTY(EnumTypes::BGAStatusType bgaStatus READ bgaStatus WRITE setBGAStatus NOTIFY bgaStatusChanged)
    Q_PROPERTY(int diskBlock READ diskBlock WRITE setDiskBlock NOTIFY diskBlockChanged)
    Q_PROPERTY(QList<int> disks READ disks WRITE setDisks NOTIFY disksChanged)
    Q_PROPERTY(int id READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPDCache NOTIFY pdCacheChanged)
    Q_PROPERTY(int pdCount READ pdCount WRITE setPDCount NOTIFY pdCountChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRAID NOTIFY raidChanged)
    Q_PROPERTY(qulonglong size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QList<int> spareDisks READ spareDisks WRITE setSpareDisks NOTIFY spareDisksChanged)
    Q_PROPERTY(EnumTypes::StripeSizeType stripeSize READ stripeSize WRITE setStripeSize NOTIFY stripeSizeChanged)
    Q_PROPERTY(QList<int> targetDisks READ targetDisks WRITE setTargetDisks NOTIFY targetDisksChanged)
    Q_PROPERTY(EnumTypes::RAIDType targetRaid READ targetRAID WRITE setTargetRAID NOTIFY targetRAIDChanged)
    Q_PROPERTY(qulonglong targetSize READ targetSize WRITE setTargetSize NOTIFY targetSizeChanged)
    Q_PROPERTY(qulonglong used READ used WRITE setUsed NOTIFY usedChanged)
    Q_PROPERTY(EnumTypes::VDBGAType vdBGA READ vdBGA WRITE setVDBGA NOTIFY vdBGAChanged)
    Q_PROPERTY(EnumTypes::VDCacheType vdCache READ vdCache WRITE setVDCache NOTIFY vdCacheChanged)
    Q_PROPERTY(EnumTypes::VDStatusType vdStatus READ vdStatus WRITE setVDStatus NOTIFY vdStatusChanged)
    Q_PROPERTY(bool encrypted READ encrypted WRITE setEncrypted NOTIFY encryptedChanged)
    Q_PROPERTY(QString bgaStatusDescription READ bgaStatusDescription NOTIFY bgaStatusChanged)
    Q_PROPERTY(QString pdCacheDescription READ pdCacheDescription NOTIFY pdCacheChanged)
    Q_PROPERTY(QString raidDescription READ raidDescription NOTIFY raidChanged)
    Q_PROPERTY(QString sizeStr READ sizeStr NOTIFY sizeChanged)
    Q_PROPERTY(QString stripeSizeDescription READ stripeSizeDescription NOTIFY stripeSizeChanged)
    Q_PROPERTY(QString targetRaidDescription READ targetRaidDescription NOTIFY targetRAIDChanged)
    Q_PROPERTY(QString vdBGADescription READ vdBGADescription NOTIFY vdBGAChanged)
    Q_PROPERTY(QString vdCacheDescription READ vdCacheDescription NOTIFY vdCacheChanged)
    Q_PROPERTY(QString vdStatusDescription READ vdStatusDescription NOTIFY vdStatusChanged)

public:
    enum Feature {
        FeatureAddSpareDrive = 0,
        FeatureBGAControl = 1,
        FeatureBGAPercentage = 2,
        FeatureConsistencyCheck = 3,
        FeatureConsistencyCheckAndFix = 4,
        FeatureDeleteArray = 5,
        FeatureDiskBlock = 6,
        FeatureInitialization = 7,
        FeatureMigration = 8,
        FeatureModifyArray = 9,
        FeatureName = 10,
        FeaturePDCache = 11,
        FeatureRebuild = 12,
        FeatureStripeSize = 13,
        FeatureVDCache = 14,
        FeatureVDInitializedState = 15,
    };
    Q_ENUM(Feature)

    explicit PackageVDBridgeData(QObject* parent = nullptr);
    ~PackageVDBridgeData() override;

    static QString rootTagName();

    qulonglong available() const;
    int bgaPercentage() const;
    EnumTypes::BGAStatusType bgaStatus() const;
    int diskBlock() const;
    QList<int> disks() const;
    int id() const;
    QString name() const;
    EnumTypes::PDCacheType pdCache() const;
    int pdCount() const;
    EnumTypes::RAIDType raid() const;
    qulonglong size() const;
    QList<int> spareDisks() const;
    EnumTypes::StripeSizeType stripeSize() const;
    QList<int> targetDisks() const;
    EnumTypes::RAIDType targetRAID() const;
    qulonglong targetSize() const;
    qulonglong used() const;
    EnumTypes::VDBGAType vdBGA() const;
    EnumTypes::VDCacheType vdCache() const;
    /** The stored status, except that a RAID 0 array, which has nothing to initialise, reads
     *  "functional and initialised" where the device says "functional but not initialised".
     *  Every other status of a RAID 0 array (degraded, offline, ...) reads as stored. */
    EnumTypes::VDStatusType vdStatus() const;
    bool encrypted() const;
    /** The unit serial the enclosure's USB bridge gives the array's drives (two-bay and HID
     *  enclosures); empty when the answer has none. Invokable rather than a property, which would
     *  shift the list models' roles that follow the properties. */
    Q_INVOKABLE QString usbBridgeSerial() const;
    QList<Feature> features() const;

    QString bgaStatusDescription() const;
    QString pdCacheDescription() const;
    QString raidDescription() const;
    /** The size in decimal units. */
    QString sizeStr() const;
    QString stripeSizeDescription() const;
    QString targetRaidDescription() const;
    /** The activity's text, with the progress "(n%)" when the device reports it; the text of "no
     *  activity" for 0 and an empty text for anything that is not one activity. */
    QString vdBGADescription() const;
    QString vdCacheDescription() const;
    /** The text of vdStatus(). */
    QString vdStatusDescription() const;

    // Sizes in bytes.
    void setAvailable(qulonglong value);
    void setBGAPercentage(int value);
    void setBGAStatus(EnumTypes::BGAStatusType value);
    void setDiskBlock(int value);
    void setDisks(const QList<int>& value);
    void setID(int value);
    void setName(const QString& value);
    void setPDCache(EnumTypes::PDCacheType value);
    void setPDCount(int value);
    void setRAID(EnumTypes::RAIDType value);
    void setSize(qulonglong value);
    void setSpareDisks(const QList<int>& value);
    void setStripeSize(EnumTypes::StripeSizeType value);
    void setTargetDisks(const QList<int>& value);
    void setTargetRAID(EnumTypes::RAIDType value);
    void setTargetSize(qulonglong value);
    void setUsed(qulonglong value);
    void setVDBGA(EnumTypes::VDBGAType value);
    void setVDCache(EnumTypes::VDCacheType value);
    void setVDStatus(EnumTypes::VDStatusType value);
    void setEncrypted(bool value);

signals:
    void availableChanged();
    void bgaPercentageChanged();
    void bgaStatusChanged();
    void diskBlockChanged();
    void disksChanged();
    void idChanged();
    void nameChanged();
    void pdCacheChanged();
    void pdCountChanged();
    void raidChanged();
    void sizeChanged();
    void spareDisksChanged();
    void stripeSizeChanged();
    void targetDisksChanged();
    void targetRAIDChanged();
    void targetSizeChanged();
    void usedChanged();
    void vdBGAChanged();
    void vdCacheChanged();
    void vdStatusChanged();
    void encryptedChanged();
    void featuresChanged();

protected:
    PackageVDBridgeData(std::unique_ptr<PackageVDBridgeDataPrivate> d, QObject* parent);

private:
    friend class PackageVDBridgeDataPrivate;

    PackageVDBridgeDataPrivate* d_func() const;
};

} // namespace Models
