#pragma once
// Every scheduled background job the current device's bridge reports, of every adapter and array,
// in the bridge's order. Adds and removes schedules on the device, and removes the schedules of an
// array when the device reports that array deleted.

#include "models/AbstractListModel.h"
#include "models/EventItem.h"
#include "models/ScheduleItem.h"

#include <models/QMLSingletonPattern.h>
#include <vocabulary/EnumTypes.h>

#include <QDate>
#include <QTime>
#include <QVector>

class QJSEngine;
class QQmlEngine;

namespace Models {

class AdapterListModel;
class PackageVDListModel;
class ScheduleListModelPrivate;

class ScheduleListModel : public AbstractListModel, public QMLSingletonPattern<ScheduleListModel> {
    Q_OBJECT

public:
    /** The form the singleton holder calls: over the program's adapter and array lists. */
    ScheduleListModel(QQmlEngine* engine, QJSEngine* scriptEngine, QObject* parent = nullptr);
    /** Reloads when another device or array is selected and whenever arrays come or go. Without
     *  an array list there is no selected array and every target is "---". Neither is owned. */
    ScheduleListModel(const AdapterListModel* adapters, const PackageVDListModel* arrays,
                      QObject* parent = nullptr);
    ~ScheduleListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    const QVector<ScheduleItem::Ptr>& data() const;

    /** Reloads from the bridge; true also during a firmware upload (nothing changes), false
     *  without a current device. */
    Q_INVOKABLE bool fetchAll();
    /** Schedules the job on the selected array of the current device; true when the device took it. */
    Q_INVOKABLE bool addSchedule(EnumTypes::VDBGAType vdBGAType, EnumTypes::ScheduleType scheduleType,
                                 QTime settingTime, QDate settingDate, int settingDateSupplement);
    Q_INVOKABLE bool addSchedule(EnumTypes::VDBGAType vdBGAType, EnumTypes::ScheduleType scheduleType,
                                 QTime settingTime, QDate settingDate);
    /** Deletes the rows' schedules on the device; the rows go whatever the answers. */
    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    /** Deletes every listed schedule on the device. */
    Q_INVOKABLE void clear();

public slots:
    /** Removes the schedules of arrays the events report deleted on the current device. */
    void vdEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter);

private:
    friend class ScheduleListModelPrivate;

    ScheduleListModelPrivate* d_func() const;
};

} // namespace Models
