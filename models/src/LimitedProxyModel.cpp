/*
 * Shows the source rows from minIndex to maxIndex, both included, and refilters when either bound
 * changes.
 */
#include "models/LimitedProxyModel.h"

namespace ProxyModels {

LimitedProxyModel::LimitedProxyModel(QObject* parent) : AbstractSortFilterProxyModel(parent) {}

LimitedProxyModel::~LimitedProxyModel() = default;

int LimitedProxyModel::minIndex() const
{
    return m_minIndex;
}

void LimitedProxyModel::setMinIndex(int value)
{
    if (m_minIndex == value) {
        return;
    }
    m_minIndex = value;
    emit minIndexChanged();
    invalidateFilter();
}

int LimitedProxyModel::maxIndex() const
{
    return m_maxIndex;
}

void LimitedProxyModel::setMaxIndex(int value)
{
    if (m_maxIndex == value) {
        return;
    }
    m_maxIndex = value;
    emit maxIndexChanged();
    invalidateFilter();
}

bool LimitedProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // Positions are counted in the source, not in the view: bounds of 2 and 4 keep source rows 2,
    // 3 and 4. A minimum above the maximum hides everything.
    return m_minIndex <= sourceRow && sourceRow <= m_maxIndex;
}

} // namespace ProxyModels
