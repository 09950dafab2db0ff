/*
 * Holds the currently selected adapter, array and disk in one place and announces each change. A
 * setter stores the new item before it emits, so a slot that asks the getters already sees the new
 * selection. The three selections are independent: changing the adapter does not clear the array
 * or disk.
 */
#include "models/CurrentItemsAggregator.h"

#include <QDebug>

namespace ProxyModels {

CurrentItemsAggregator::CurrentItemsAggregator(QObject* parent) : QObject(parent) {}

CurrentItemsAggregator::~CurrentItemsAggregator() = default;

// A borrowed pointer, null when nothing is selected. Callers that need the item beyond the next
// change should keep a copy of the smart pointer instead.
Models::AdapterItem* CurrentItemsAggregator::currentAdapterItem() const
{
    return m_adapter.get();
}
Models::PackageVDItem* CurrentItemsAggregator::currentPackageVDItem() const
{
    return m_packageVD.get();
}
Models::PDItem* CurrentItemsAggregator::currentPDItem() const
{
    return m_pd.get();
}

const Models::AdapterItem::Ptr& CurrentItemsAggregator::currentAdapterItemPtr() const
{
    return m_adapter;
}
const Models::PackageVDItem::Ptr& CurrentItemsAggregator::currentPackageVDItemPtr() const
{
    return m_packageVD;
}
const Models::PDItem::Ptr& CurrentItemsAggregator::currentPDItemItemPtr() const
{
    return m_pd;
}

// There is no check for an equal item, so setting the same one again signals again. A null item
// clears the selection.
void CurrentItemsAggregator::setCurrentAdapterItemPtr(Models::AdapterItem::Ptr item)
{
    m_adapter = std::move(item);
    emit currentAdapterItemChanged(m_adapter);
}

void CurrentItemsAggregator::setCurrentPackageVDItemPtr(Models::PackageVDItem::Ptr item)
{
    m_packageVD = std::move(item);
    emit currentPackageVDItemChanged(m_packageVD);
}

void CurrentItemsAggregator::setCurrentPDItemItemPtr(Models::PDItem::Ptr item)
{
    m_pd = std::move(item);
    emit currentPDItemChanged(m_pd);
}

// Logs an error if this object is destroyed while the dependent still lives, which makes a wrong
// order of destruction visible. It only reports and does not prevent it.
void CurrentItemsAggregator::createSideEffectConnection(const QObject* dependent) const
{
    if (!dependent) {
        return;
    }
    // With the dependent as context the connection goes away when the dependent dies first.
    connect(this, &QObject::destroyed, dependent, [dependent] {
        qCritical() << "Possible side effects affected!" << dependent << "lost items aggregator!" << dependent
                    << "must be destroyed before Aggregator!";
    });
}

} // namespace ProxyModels
