/*
 * Supplies the choices of an array creation wizard and turns a chosen list index back into its
 * value. Stripe sizes come from the current adapter, cache and init choices from fixed tables, and
 * RAID levels and disks from a shared list helper. Once disks are picked,
 * calculateRAIDListForDisks asks the bridge about each level it is given, and calculateRAIDList
 * then hands out the result. Spare disks are passed on as separate copies.
 */
#include "models/CreateArrayWizardProxyModel.h"

#include "models/AdapterListModel.h"
#include "models/PDItem.h"
#include "models/PDListModel.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/conditions/GetCreateTarget.h>
#include <vocabulary/RangeModel.h>

#include <QQmlEngine>

namespace ProxyModels {

namespace {

// Read anew on each call, so the result follows the current adapter; without one it is empty.
EnumTypes::StripeSizeTypeList supportedStripeSizes()
{
    const Models::AdapterItem* adapter = Models::AdapterListModel::instance()->currentItem();
    return adapter ? adapter->supportStripeSize() : EnumTypes::StripeSizeTypeList();
}

// Covers an index of -1 as well as one past the end: in a list of three, 0 to 2 give an element,
// while -1 and 3 give the fallback.
template <typename T> T elementOr(const QList<T>& list, int index, T fallback)
{
    return index >= 0 && index < list.size() ? list.at(index) : fallback;
}

} // namespace

CreateArrayWizardProxyModel::CreateArrayWizardProxyModel(QObject* parent) : QObject(parent) {}

CreateArrayWizardProxyModel::~CreateArrayWizardProxyModel() = default;

QStringList CreateArrayWizardProxyModel::supportStripeSize() const
{
    const EnumTypes::StripeSizeTypeList sizes = supportedStripeSizes();
    // An empty input would list the whole table.
    return sizes.isEmpty() ? QStringList() : Models::RangeModel::stripeSizeDescriptionList(sizes);
}

QObjectList CreateArrayWizardProxyModel::supportRAIDMode()
{
    return m_lists.supportRAIDMode();
}

QObjectList CreateArrayWizardProxyModel::calculateRAIDList() const
{
    return m_lists.calculateRAIDList();
}

QStringList CreateArrayWizardProxyModel::supportPDCache() const
{
    return Models::RangeModel::pdCacheDescriptionList();
}

QStringList CreateArrayWizardProxyModel::supportInit() const
{
    return Models::RangeModel::initDescriptionList();
}

QObjectList CreateArrayWizardProxyModel::availablePD()
{
    return m_lists.availablePD();
}

// The index counts within the current adapter's sizes, so the same number can mean another size
// after the adapter changes.
EnumTypes::StripeSizeType CreateArrayWizardProxyModel::findStripeSizeById(int idx) const
{
    return elementOr(supportedStripeSizes(), idx, EnumTypes::StripeSizeType::StripeSize_Undefined);
}

EnumTypes::RAIDType CreateArrayWizardProxyModel::findRAIDById(int idx) const
{
    return RAIDWizardLists::findRAIDById(idx);
}

// Fits a choice from supportPDCache only as long as the description list and this list keep the
// same order.
EnumTypes::PDCacheType CreateArrayWizardProxyModel::findPDCacheById(int idx) const
{
    return elementOr(Models::RangeModel::pdCacheListByTag(), idx, EnumTypes::PDCacheType::PDCache_Undefined);
}

EnumTypes::InitType CreateArrayWizardProxyModel::findInitById(int idx) const
{
    return elementOr(Models::RangeModel::initListByTag(), idx, EnumTypes::InitType::Init_Undefined);
}

void CreateArrayWizardProxyModel::calculateRAIDListForDisks(const QList<int>& diskIdx)
{
    // Discarded before the size check, so that going back to fewer than two disks does not leave
    // the result of an earlier selection.
    m_lists.discardCalculated();
    if (diskIdx.size() < 2)
        return;
    m_lists.calculate(
        [&diskIdx](EnumTypes::RAIDType level) {
            Conditions::GetCreateTarget target;
            target.setRAID(level);
            target.setDisks(diskIdx);
            Bridge::getCondition(&target);
            return RAIDWizardLists::split(level, target.available(), target.backup());
        },
        true);
}

QObjectList CreateArrayWizardProxyModel::availableSparePD(const QList<int>& diskIdx) const
{
    QObjectList copies;
    for (const Models::PDItem::Ptr& disk : Models::PDListModel::instance()->availableSparePD(diskIdx)) {
        if (Models::PDItem* copy = Models::PDItem::clone(disk.get())) {
            // The QML engine collects an object it owns only if that object has no parent. The
            // copy is handed over entirely, so its deletion does not touch the disk held by the
            // list model.
            copy->setParent(nullptr);
            QQmlEngine::setObjectOwnership(copy, QQmlEngine::JavaScriptOwnership);
            copies << copy;
        }
    }
    return copies;
}

} // namespace ProxyModels
