#pragma once
// One connected device as the interface shows it: the adapter record, its display name (the
// user's alias, else the model text), the running number that tells apart devices showing the
// same name, and the capability flags read from the record's feature list.

#include <bridgeclient/records/AdapterBridgeData.h>

#include <QMetaType>

#include <memory>

namespace Models {

class AdapterItemPrivate;

class AdapterItem : public AdapterBridgeData {
    Q_OBJECT
    Q_PROPERTY(QString subDeviceCurrentName READ subDeviceCurrentName NOTIFY subDeviceCurrentNameChanged)
    Q_PROPERTY(int subDeviceCurrentNamePostfix READ subDeviceCurrentNamePostfix WRITE setSubDeviceCurrentNamePostfix
                   NOTIFY subDeviceCurrentNamePostfixChanged)
    Q_PROPERTY(bool supportAlias READ supportAlias NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportAudibleAlarm READ supportAudibleAlarm NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportAutoRebuild READ supportAutoRebuild NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportIdentify READ supportIdentify NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportLowPowerMode READ supportLowPowerMode NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportMute READ supportMute NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportNXPFirmwareUpdate READ supportNXPFirmwareUpdate NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportPerformanceControl READ supportPerformanceControl NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportRAIDFirmwareUpdate READ supportRAIDFirmwareUpdate NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportSMARTStatus READ supportSMARTStatus NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportUSBConnectionType READ supportUSBConnectionType NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportEncryption READ supportEncryption NOTIFY helperStatusChanged)
    Q_PROPERTY(bool supportOEMCommandImmediatelyExecuting READ supportOEMCommandImmediatelyExecuting NOTIFY
                   helperStatusChanged)

public:
    using Ptr = std::shared_ptr<AdapterItem>;

    explicit AdapterItem(QObject* parent = nullptr);
    AdapterItem(std::unique_ptr<AdapterItemPrivate>&& d, QObject* parent);
    ~AdapterItem() override;

    /** An independent copy with the source's parent; null for a null source. The caller owns it. */
    static AdapterItem* clone(const AdapterItem* other);
    static Ptr clone(const Ptr& other);

    /** The alias when it has any character, else the model text. */
    QString subDeviceCurrentName() const;
    int subDeviceCurrentNamePostfix() const;
    void setSubDeviceCurrentNamePostfix(int value);

    bool supportAlias() const;
    bool supportAudibleAlarm() const;
    bool supportAutoRebuild() const;
    bool supportIdentify() const;
    bool supportLowPowerMode() const;
    bool supportMute() const;
    bool supportNXPFirmwareUpdate() const;
    bool supportPerformanceControl() const;
    bool supportRAIDFirmwareUpdate() const;
    bool supportSMARTStatus() const;
    bool supportUSBConnectionType() const;
    bool supportEncryption() const;
    bool supportOEMCommandImmediatelyExecuting() const;

signals:
    /** The model text may have changed. */
    void descriptionChanged();
    void subDeviceCurrentNameChanged();
    void subDeviceCurrentNamePostfixChanged();
    void helperStatusChanged();

private:
    friend class AdapterItemPrivate;

    AdapterItemPrivate* d_func() const;
    bool hasFeature(Feature feature) const;
};

} // namespace Models

Q_DECLARE_METATYPE(Models::AdapterItem::Ptr)
