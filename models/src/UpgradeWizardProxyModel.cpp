#include "models/UpgradeWizardProxyModel.h"

#include "models/PDListModel.h"
#include "models/PackageVDListModel.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/conditions/GetMigrateTarget.h>

namespace ProxyModels {

UpgradeWizardProxyModel::UpgradeWizardProxyModel(QObject* parent) : QObject(parent) {}

UpgradeWizardProxyModel::~UpgradeWizardProxyModel() = default;

QObjectList UpgradeWizardProxyModel::supportRAIDMode()
{
    return m_lists.supportRAIDMode();
}

QObjectList UpgradeWizardProxyModel::calculateRAIDList() const
{
    return m_lists.calculateRAIDList();
}

QObjectList UpgradeWizardProxyModel::availablePD()
{
    return m_lists.availablePD();
}

EnumTypes::RAIDType UpgradeWizardProxyModel::findRAIDById(int idx) const
{
    return RAIDWizardLists::findRAIDById(idx);
}

QList<int> UpgradeWizardProxyModel::availablePDAsSpare() const
{
    QList<int> ids;
    const Models::PackageVDItem* array = Models::PackageVDListModel::instance()->currentItem();
    if (!array)
        return ids;
    for (const Models::PDItem::Ptr& disk : Models::PDListModel::instance()->availableSparePD(array->disks()))
        ids << disk->id();
    return ids;
}

void UpgradeWizardProxyModel::calculateRAIDListForDisks(const QList<int>& diskIdx)
{
    m_lists.discardCalculated();
    if (!Models::PackageVDListModel::instance()->currentItem() || diskIdx.isEmpty())
        return;
    m_lists.calculate(
        [&diskIdx](EnumTypes::RAIDType level) {
            const Models::PackageVDItem* array = Models::PackageVDListModel::instance()->currentItem();
            if (!array)
                return RAIDTargetSizes();
            Conditions::GetMigrateTarget target;
            target.setRAID(level);
            target.setDisks(diskIdx);
            target.setID(array->id());
            Bridge::getCondition(&target);
            return RAIDWizardLists::split(level, target.available(), target.backup());
        },
        false);
}

} // namespace ProxyModels
