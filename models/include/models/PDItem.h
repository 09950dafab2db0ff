#pragma once
// One physical disk as the interface shows it: the disk record (with its SMART table) plus a
// readable list of its interface features, state flags derived from its status and one
// predicate per disk operation the device offers.

#include <bridgeclient/records/PDBridgeData.h>

#include <QMetaType>

#include <memory>

namespace Models {

class PDItemPrivate;

class PDItem : public PDBridgeData {
    Q_OBJECT
    Q_PROPERTY(QString featureString READ featureString NOTIFY featureStringChanged)
    Q_PROPERTY(bool mediaPatrolRunningOnDrive READ mediaPatrolRunningOnDrive NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isOffline READ isOffline NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isSmartChecking READ isSmartChecking NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isDedicatedSpare READ isDedicatedSpare NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isGlobalSpare READ isGlobalSpare NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isSpare READ isSpare NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isAssigned READ isAssigned NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isArrayTemplate READ isArrayTemplate NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isFree READ isFree NOTIFY helperStatusChanged)
    Q_PROPERTY(bool isEncrypted READ isEncrypted NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportBGAControl READ supportBGAControl NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportBGAPercentage READ supportBGAPercentage NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMediaPatrol READ supportMediaPatrol NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMigration READ supportMigration NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportPerformanceControl READ supportPerformanceControl NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportSMARTStatus READ supportSMARTStatus NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportSpare READ supportSpare NOTIFY helperStatusChanged)
    // Last, so that the roles of the properties above keep their numbers.
    Q_PROPERTY(bool smartThresholdsExceeded READ smartThresholdsExceeded NOTIFY pdSMARTChanged)

public:
    using Ptr = std::shared_ptr<PDItem>;

    explicit PDItem(QObject* parent = nullptr);
    PDItem(std::unique_ptr<PDItemPrivate>&& d, QObject* parent);
    ~PDItem() override;

    /** An independent copy (SMART table included) with the source's parent; null for a null
     *  source. The caller owns it. */
    static PDItem* clone(const PDItem* other);
    static Ptr clone(const Ptr& other);

    /** Whether pdFeature and the given bits share one. */
    Q_INVOKABLE bool hasPDFeature(EnumTypes::PDFeatureType feature) const;

    /** The texts of the set feature bits, speed and SMART first, joined by "; ". */
    QString featureString() const;

    bool mediaPatrolRunningOnDrive() const;
    bool isOffline() const;
    bool isOnline() const;
    bool isSmartChecking() const;
    bool isDedicatedSpare() const;
    bool isGlobalSpare() const;
    bool isSpare() const;
    bool isAssigned() const;
    bool isArrayTemplate() const;
    bool isFree() const;
    bool isEncrypted() const;

    bool supportBGAControl() const;
    bool supportBGAPercentage() const;
    bool supportMediaPatrol() const;
    bool supportMigration() const;
    bool supportPerformanceControl() const;
    bool supportSMARTStatus() const;
    bool supportSpare() const;

    /** SMART was read and the disk reports that an attribute passed its threshold: the disk is
     *  expected to fail, and it shows no attribute table. */
    bool smartThresholdsExceeded() const;

signals:
    void featureStringChanged();
    void helperStatusChanged();

private:
    friend class PDItemPrivate;

    PDItemPrivate* d_func() const;
    bool hasFeature(Feature feature) const;
    bool statusIn(std::initializer_list<int> statuses) const;
};

} // namespace Models

Q_DECLARE_METATYPE(Models::PDItem::Ptr)
