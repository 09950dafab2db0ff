#pragma once
// The background activities of the selected device: rows made from the array and disk records of
// the two storage lists, finished by the device's events, and the controls of one activity.
// Rows stay until removed (or until another device is selected), so a finished activity still
// shows its outcome.

#include "models/AbstractListModel.h"
#include "models/BackgroundTaskItem.h"
#include "models/EventItem.h"

#include <vocabulary/EnumTypes.h>

#include <QVector>

namespace Models {

class AdapterListModel;
class PackageVDListModel;
class PDListModel;
class BackgroundTaskListModelPrivate;

class BackgroundTaskListModel : public AbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int abortedStatusCount READ abortedStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int autoPausedStatusCount READ autoPausedStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int failedStatusCount READ failedStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int pausedStatusCount READ pausedStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int readyStatusCount READ readyStatusCount NOTIFY jobCountChanged)
    Q_PROPERTY(int runningStatusCount READ runningStatusCount NOTIFY jobCountChanged)

public:
    explicit BackgroundTaskListModel(QObject* parent = nullptr);
    ~BackgroundTaskListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    /** Removing a running or paused activity aborts it first; a count below 1 removes nothing. */
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    const QVector<BackgroundTaskItem::Ptr>& data() const;

    int abortedStatusCount() const;
    int autoPausedStatusCount() const;
    int failedStatusCount() const;
    int pausedStatusCount() const;
    int readyStatusCount() const;
    int runningStatusCount() const;

    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    /** Appends the new activities and refreshes the state of the rows; always true. */
    Q_INVOKABLE bool fetchAll();
    /** True when the device accepted the request; the row changes through events and refreshes. */
    Q_INVOKABLE bool abort(int modelIndex);
    Q_INVOKABLE bool pause(int modelIndex);
    Q_INVOKABLE bool restart(int modelIndex);
    Q_INVOKABLE bool resume(int modelIndex);

signals:
    void jobCountChanged();

public slots:
    void eventDataListReceived(const QVector<Models::EventItem::Ptr>& eventDataList, bool firstFetchForCurrentAdapter);
    bool initExternalConnections(const Models::AdapterListModel* adapterListModel,
                                 const Models::PackageVDListModel* packageVDListModel,
                                 const Models::PDListModel* pdListModel);

private:
    BackgroundTaskListModelPrivate* d_func() const;
    void reset();
    void rebuild();

    const AdapterListModel* m_adapters = nullptr;
    const PackageVDListModel* m_arrays = nullptr;
    const PDListModel* m_disks = nullptr;
};

} // namespace Models
