/*
 * Narrows a list to a run of its rows by position, with both bounds exposed as properties that QML
 * can bind and watch.
 */
#pragma once
// A window of source rows from minIndex to maxIndex, both included.

#include "models/AbstractSortFilterProxyModel.h"

#include <limits>

namespace ProxyModels {

class LimitedProxyModel : public AbstractSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int minIndex READ minIndex WRITE setMinIndex NOTIFY minIndexChanged)
    Q_PROPERTY(int maxIndex READ maxIndex WRITE setMaxIndex NOTIFY maxIndexChanged)

public:
    explicit LimitedProxyModel(QObject* parent = nullptr);
    ~LimitedProxyModel() override;

    int minIndex() const;
    void setMinIndex(int value);
    int maxIndex() const;
    void setMaxIndex(int value);

signals:
    void minIndexChanged();
    void maxIndexChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_minIndex = 0;
    // The largest int leaves the window open at the top, so with minIndex at 0 no row falls
    // outside; bounds 2 and 4 span three rows.
    int m_maxIndex = std::numeric_limits<int>::max();
};

} // namespace ProxyModels
