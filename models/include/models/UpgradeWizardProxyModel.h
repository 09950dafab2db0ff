#pragma once
// The manage-array wizard's back end for migrating the current array to another RAID level or
// giving it spares: for the array's disks plus those the user adds, the levels the device accepts
// with the sizes it computes (one GetMigrateTarget condition per level), and the free disks that
// can become the array's spares.

#include "models/RAIDWizardLists.h"

#include <vocabulary/EnumTypes.h>

#include <QList>
#include <QObject>
#include <QObjectList>

namespace ProxyModels {

class UpgradeWizardProxyModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObjectList supportRAIDMode READ supportRAIDMode)
    Q_PROPERTY(QObjectList calculateRAIDList READ calculateRAIDList)
    Q_PROPERTY(QObjectList availablePD READ availablePD)

public:
    explicit UpgradeWizardProxyModel(QObject* parent = nullptr);
    ~UpgradeWizardProxyModel() override;

    QObjectList supportRAIDMode();
    QObjectList calculateRAIDList() const;
    QObjectList availablePD();

    Q_INVOKABLE EnumTypes::RAIDType findRAIDById(int idx) const;
    /** The ids of the free disks that can be spares of the current array; empty without one. */
    Q_INVOKABLE QList<int> availablePDAsSpare() const;
    /** Asks the device what migrating the current array over these disks to each supported level
     *  gives; one disk is enough, none or no current array asks nothing. */
    Q_INVOKABLE void calculateRAIDListForDisks(const QList<int>& diskIdx);

private:
    RAIDWizardLists m_lists;
};

} // namespace ProxyModels
