#pragma once
// The schedules of one array of one device, sorted for display (by default earliest start first).

#include <QSortFilterProxyModel>

namespace ProxyModels {

class ScheduleSortingProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(QString sortRoleName READ sortRoleName WRITE setSortRoleName NOTIFY sortRoleNameChanged)
    Q_PROPERTY(QString adapterSN READ adapterSN WRITE setAdapterSN NOTIFY adapterSNChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)

public:
    /** Over the program's schedule list (created if it does not exist yet). */
    explicit ScheduleSortingProxyModel(QObject* parent = nullptr);
    /** Over the given source, for the back end and tests. */
    ScheduleSortingProxyModel(QAbstractItemModel* source, QObject* parent);
    ~ScheduleSortingProxyModel() override;

    QString sortRoleName() const;
    void setSortRoleName(const QString& name);
    QString adapterSN() const;
    void setAdapterSN(const QString& value);
    int packageVDID() const;
    void setPackageVDID(int value);

    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    Q_INVOKABLE void sortByVDBGAType();
    Q_INVOKABLE void sortByTarget();
    Q_INVOKABLE void sortByStartDateTime();
    Q_INVOKABLE void sortByScheduleType();

    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

signals:
    void sortOrderChanged();
    void sortRoleNameChanged();
    void adapterSNChanged();
    void packageVDIDChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int roleOf(const QString& name) const;
    void sortByRoleNamed(const QString& name);
    void sortBy(int role);

    QString m_adapterSN;
    int m_packageVDID = -1;
};

} // namespace ProxyModels
