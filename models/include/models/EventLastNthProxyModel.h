#pragma once
// The last N events of one device, as the bell popup shows them, with a refresh of their
// "... ago" texts. Which rows are the last N is worked out again whenever the log gains or loses
// rows, from the log's per-device row index.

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
    int m_lastNthCount = 10;
};

} // namespace ProxyModels
