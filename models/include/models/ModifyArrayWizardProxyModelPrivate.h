#pragma once
// The modify wizard model's state: the bound lists, the current array and the device's answer for
// each supported layout, with the items QML shows for them.

#include "models/AdapterItem.h"
#include "models/PackageVDItem.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QPointer>
#include <QString>

namespace Models {
class AdapterListModel;
class PackageVDListModel;
class PDListModel;
} // namespace Models

namespace ProxyModels {

class ModifyArrayWizardProxyModel;
class ModifyExtendedRAIDItem;

/** What the device answered for changing the array into one layout. */
struct ModifyChoice {
    EnumTypes::RAIDType raid = EnumTypes::RAIDType::RAID_Undefined;
    qulonglong available = 0;
    qulonglong mirror = 0;
    qulonglong parity = 0;
    bool acceptable = false;
    QList<int> disks;
    QList<quint64> capacities;

    bool operator==(const ModifyChoice& other) const;
};

class ModifyArrayWizardProxyModelPrivate {
public:
    explicit ModifyArrayWizardProxyModelPrivate(ModifyArrayWizardProxyModel* q);
    ~ModifyArrayWizardProxyModelPrivate();

    void updateSupportedLevels(const Models::AdapterItem::Ptr& adapter);
    void updateCurrentArray(const Models::PackageVDItem::Ptr& array);
    /** Asks the device for every supported layout again and shows what changed. */
    void invalidate();
    ModifyChoice askDevice(EnumTypes::RAIDType level) const;
    bool pdSizeAvailable() const;

    ModifyArrayWizardProxyModel* q;
    QPointer<Models::AdapterListModel> adapters;
    QPointer<Models::PackageVDListModel> arrays;
    QPointer<Models::PDListModel> disks;
    int arrayID = -1;
    EnumTypes::RAIDType currentRAID = EnumTypes::RAIDType::RAID_Undefined;
    EnumTypes::RAIDType selectedRAID = EnumTypes::RAIDType::RAID_Undefined;
    EnumTypes::RAIDTypeList supportedLevels;
    QString currentRaidDescription;
    qulonglong currentAvailable = 0;
    qulonglong currentBackup = 0;
    QList<ModifyChoice> choices;
    QList<ModifyExtendedRAIDItem*> items;
};

} // namespace ProxyModels
