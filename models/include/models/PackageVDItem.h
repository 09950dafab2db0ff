#pragma once
// One array as the interface shows it: the array record plus how its space is spread over its
// disks (from the bridge's distribution answer), its consistency texts, derived state and one
// predicate per array operation, each combining what the device offers with the array's level,
// activity and status.

#include <bridgeclient/records/PackageVDBridgeData.h>

#include <QMetaType>

#include <memory>

namespace Models {

class PackageVDItemPrivate;

class PackageVDItem : public PackageVDBridgeData {
    Q_OBJECT
    Q_PROPERTY(QString vdConsistentStatusDescription READ vdConsistentStatusDescription NOTIFY helperStatusChanged)
    Q_PROPERTY(QString vdExtendedConsistentStatusDescription READ vdExtendedConsistentStatusDescription NOTIFY
                   helperStatusChanged)
    Q_PROPERTY(int missingDiskCount READ missingDiskCount NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isNoProtection READ isNoProtection NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isBroken READ isBroken NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMountViaUSBConnection READ supportMountViaUSBConnection NOTIFY helperStatusChanged)
    Q_PROPERTY(qulonglong vdDistributionAvailable READ vdDistributionAvailable WRITE setVDDistributionAvailable NOTIFY
                   vdDistributionAvailableChanged)
    Q_PROPERTY(qulonglong vdDistributionBackup READ vdDistributionBackup WRITE setVDDistributionBackup NOTIFY
                   vdDistributionBackupChanged)
    Q_PROPERTY(qulonglong vdDistributionUnused READ vdDistributionUnused WRITE setVDDistributionUnused NOTIFY
                   vdDistributionUnusedChanged)
    Q_PROPERTY(bool supportAddSpareDrive READ supportAddSpareDrive NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportBGAControl READ supportBGAControl NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportBGAPercentage READ supportBGAPercentage NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportConsistencyCheck READ supportConsistencyCheck NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportConsistencyCheckAndFix READ supportConsistencyCheckAndFix NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportDeleteArray READ supportDeleteArray NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportDiskBlock READ supportDiskBlock NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportInitialization READ supportInitialization NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMigration READ supportMigration NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportModifyArray READ supportModifyArray NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportName READ supportName NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportPDCache READ supportPDCache NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportRebuild READ supportRebuild NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportStripeSize READ supportStripeSize NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportUpgrade READ supportUpgrade NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportVDCache READ supportVDCache NOTIFY helperStatusChanged)

public:
    using Ptr = std::shared_ptr<PackageVDItem>;

    explicit PackageVDItem(QObject* parent = nullptr);
    PackageVDItem(std::unique_ptr<PackageVDItemPrivate>&& d, QObject* parent);
    ~PackageVDItem() override;

    /** An independent copy with the source's parent; null for a null source. The caller owns it. */
    static PackageVDItem* clone(const PackageVDItem* other);
    static Ptr clone(const Ptr& other);

    /** Applies a "VDDistribution" answer (sizes in KiB) for this array; false when it does not
     *  parse or names another array, leaving the values as they were. The same text again is
     *  accepted without any change. */
    bool parseVDDistributionXMLContent(const QString& xml);
    QString vdDistributionXMLContent() const;

    QString vdConsistentStatusDescription() const;
    QString vdExtendedConsistentStatusDescription() const;
    int missingDiskCount() const;
    bool isNoProtection() const;
    bool isBroken() const;
    /** Over USB the device opens only arrays that include disk 1. */
    bool supportMountViaUSBConnection() const;

    // Bytes.
    qulonglong vdDistributionAvailable() const;
    qulonglong vdDistributionBackup() const;
    qulonglong vdDistributionUnused() const;
    void setVDDistributionAvailable(qulonglong value);
    void setVDDistributionBackup(qulonglong value);
    void setVDDistributionUnused(qulonglong value);

    bool supportAddSpareDrive() const;
    bool supportBGAControl() const;
    bool supportBGAPercentage() const;
    bool supportConsistencyCheck() const;
    bool supportConsistencyCheckAndFix() const;
    bool supportDeleteArray() const;
    bool supportDiskBlock() const;
    bool supportInitialization() const;
    bool supportMigration() const;
    bool supportModifyArray() const;
    bool supportName() const;
    bool supportPDCache() const;
    bool supportRebuild() const;
    bool supportStripeSize() const;
    bool supportUpgrade() const;
    bool supportVDCache() const;

signals:
    void vdDistributionAvailableChanged();
    void vdDistributionBackupChanged();
    void vdDistributionUnusedChanged();
    void helperStatusChanged();

private:
    friend class PackageVDItemPrivate;

    PackageVDItemPrivate* d_func() const;
    bool hasFeature(Feature feature) const;
    /** The status as the device reported it (the vdStatus property dresses RAID 0 up). */
    EnumTypes::VDStatusType storedStatus() const;
    bool isBusy() const;
    bool isImpaired() const;
    QString consistencyText(bool extended) const;
};

} // namespace Models

Q_DECLARE_METATYPE(Models::PackageVDItem::Ptr)
