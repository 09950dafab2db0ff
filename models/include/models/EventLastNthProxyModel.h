#pragma once
// The last N events of one device, as the bell popup shows them, with a refresh of their
// "... ago" texts. When the log gains or loses rows, the rows that enter or leave the device's
// last N are worked out from the log's per-device index and only those are checked again.

#include "models/EventSortingProxyModel.h"

namespace ProxyModels {

class EventLastNthProxyModel : public EventSortingProxyModel {
    Q_OBJECT
    Q_PROPERTY(int lastNthCount READ lastNthCount WRITE setLastNthCount NOTIFY lastNthCountChanged)

public:
    explicit EventLastNthProxyModel(QObject* parent = nullptr);
    ~EventLastNthProxyModel() override;

    void setSourceModel(QAbstractItemModel* model) override;

    int lastNthCount() const;
    void setLastNthCount(int count);

    /** Asks views to read the elapsed-time texts of every shown row again. */
    Q_INVOKABLE void updateElapsedTime();

signals:
    void lastNthCountChanged(int count);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    /** The arrival order number from which the device's last N events run now. */
    quint64 windowStart() const;
    void noteWindowBeforeChange(const QAbstractItemModel* source);
    void followWindowAfterChange(const QAbstractItemModel* source);
    /** Has the filter decide again on these source rows alone. */
    void recheckRows(const QVector<int>& sourceRows);

    int m_lastNthCount = 10;
    quint64 m_windowStartBeforeChange = 0;
};

} // namespace ProxyModels
