#pragma once
// The events of one device as the notifications page shows them: filtered by severity class,
// sorted by date or by source, with removal, clearing and export of what is shown to a text file.

#include "models/AbstractSortFilterProxyModel.h"

#include <QUrl>

namespace Models {
class EventListModel;
}

namespace ProxyModels {

class EventSortingProxyModel : public AbstractSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(QString sortRoleName READ sortRoleName WRITE setSortRoleName NOTIFY sortRoleNameChanged)
    Q_PROPERTY(
        bool infoSeverityFilter READ infoSeverityFilter WRITE setInfoSeverityFilter NOTIFY infoSeverityFilterChanged)
    Q_PROPERTY(bool warningSeverityFilter READ warningSeverityFilter WRITE setWarningSeverityFilter NOTIFY
                   warningSeverityFilterChanged)
    Q_PROPERTY(bool criticalSeverityFilter READ criticalSeverityFilter WRITE setCriticalSeverityFilter NOTIFY
                   criticalSeverityFilterChanged)
    Q_PROPERTY(QString adapterSN READ adapterSN WRITE setAdapterSN NOTIFY adapterSNChanged)

public:
    explicit EventSortingProxyModel(QObject* parent = nullptr);
    ~EventSortingProxyModel() override;

    void setSourceModel(QAbstractItemModel* model) override;

    QString sortRoleName() const;
    void setSortRoleName(const QString& name);
    bool infoSeverityFilter() const;
    void setInfoSeverityFilter(bool value);
    bool warningSeverityFilter() const;
    void setWarningSeverityFilter(bool value);
    bool criticalSeverityFilter() const;
    void setCriticalSeverityFilter(bool value);
    QString adapterSN() const;
    void setAdapterSN(const QString& value);

    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    Q_INVOKABLE void sortByEventSource();
    Q_INVOKABLE void sortByEventDate();
    /** Writes the shown events, one line each ("date,\ttext"), in the order shown. An existing file
     *  is replaced only by a complete export. */
    Q_INVOKABLE bool downloadLog(const QString& absoluteFilePath);
    Q_INVOKABLE bool downloadLog(const QUrl& url);
    /** Clears the device's events and those without a device serial. */
    Q_INVOKABLE void clearAll();

    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

signals:
    void sortOrderChanged();
    void sortRoleNameChanged();
    void infoSeverityFilterChanged();
    void warningSeverityFilterChanged();
    void criticalSeverityFilterChanged();
    void adapterSNChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    /** The event list behind the proxy, or null. */
    Models::EventListModel* eventList() const;

private:
    void sortBy(int role);
    /** The role "dateTime", looked up once for the comparisons of a sort. */
    int dateTimeRole() const;
    void setFilterFlag(bool& field, bool value, void (EventSortingProxyModel::*changed)());

    bool m_infoSeverityFilter = true;
    bool m_warningSeverityFilter = true;
    bool m_criticalSeverityFilter = true;
    QString m_adapterSN;
    mutable int m_dateTimeRole = -1;
    mutable int m_dateTimeRoleGeneration = -1;
};

} // namespace ProxyModels
