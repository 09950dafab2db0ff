#pragma once
// A RAID level the device accepts for a set of disks, with the capacities it computed: usable,
// mirror and parity bytes, and whether the wizard offers a spare and an initialisation for it.

#include "models/SimpleRAIDItem.h"

namespace ProxyModels {

class ExtendedRAIDItem : public SimpleRAIDItem {
    Q_OBJECT
    Q_PROPERTY(qulonglong availableSize READ availableSize WRITE setAvailableSize NOTIFY availableSizeChanged)
    Q_PROPERTY(qulonglong mirrorSize READ mirrorSize WRITE setMirrorSize NOTIFY mirrorSizeChanged)
    Q_PROPERTY(qulonglong paritySize READ paritySize WRITE setParitySize NOTIFY paritySizeChanged)
    Q_PROPERTY(bool spareEnabled READ isSpareEnabled WRITE setSpareEnabled NOTIFY spareEnabledChanged)
    Q_PROPERTY(bool initializationEnabled READ isInitializationEnabled WRITE setInitializationEnabled NOTIFY
                   initializationEnabledChanged)

public:
    explicit ExtendedRAIDItem(QObject* parent = nullptr);

    qulonglong availableSize() const { return m_availableSize; }
    qulonglong mirrorSize() const { return m_mirrorSize; }
    qulonglong paritySize() const { return m_paritySize; }
    bool isSpareEnabled() const { return m_spareEnabled; }
    bool isInitializationEnabled() const { return m_initializationEnabled; }

    void setAvailableSize(qulonglong size);
    void setMirrorSize(qulonglong size);
    void setParitySize(qulonglong size);
    void setSpareEnabled(bool enabled);
    void setInitializationEnabled(bool enabled);

signals:
    void availableSizeChanged();
    void mirrorSizeChanged();
    void paritySizeChanged();
    void spareEnabledChanged();
    void initializationEnabledChanged();

private:
    qulonglong m_availableSize = 0;
    qulonglong m_mirrorSize = 0;
    qulonglong m_paritySize = 0;
    bool m_spareEnabled = false;
    bool m_initializationEnabled = false;
};

} // namespace ProxyModels
