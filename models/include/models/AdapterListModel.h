#pragma once
// The devices connected now and the current device: the one whose arrays, disks and events the
// pages show and that the bridge has selected for every further request. Refreshes from the
// bridge, on a timer and on device events, keep the current device across refreshes (by serial),
// number devices that show the same name, and announce newly connected devices to the interface
// and to telemetry.

#include "models/AbstractListModel.h"
#include "models/AdapterItem.h"
#include "models/EventItem.h"

#include <models/QMLSingletonPattern.h>
#include <telemetry/ActionData.h>

#include <QVector>

#include <vector>

class QJSEngine;
class QQmlEngine;

namespace Models {

class AdapterListModelPrivate;

class AdapterListModel : public AbstractListModel, public QMLSingletonPattern<AdapterListModel> {
    Q_OBJECT
    Q_PROPERTY(Models::AdapterItem* currentItem READ currentItem NOTIFY currentItemChanged)

public:
    AdapterListModel(QQmlEngine* engine, QJSEngine* scriptEngine, QObject* parent = nullptr);
    ~AdapterListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QVector<AdapterItem::Ptr>& data() const;
    AdapterItem* currentItem() const;
    /** The private part's current item itself: a holder of the reference always sees the
     *  present current device. */
    const AdapterItem::Ptr& currentItemPtr() const;

    /** Full refresh from the bridge; always true. */
    Q_INVOKABLE bool fetchAll();
    /** Makes the row current and refreshes it; true when the row's data changed, or when a
     *  device had gone and a full refresh ran instead. */
    Q_INVOKABLE bool extendItem(int modelIndex);
    Q_INVOKABLE bool extendItem(const QString& serial);
    /** Refreshes the current device; true when its data changed. */
    Q_INVOKABLE bool extendCurrentItem();

signals:
    void currentItemChanged(Models::AdapterItem::Ptr item);
    void newAdapterSelected();
    void newAdapterConnected(const QString& serial, const QString& description, const QString& alias);
    void telemetryRecordFound(const std::vector<Telemetry::ActionData::Ptr>& data);

public slots:
    void adapterEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList,
                                  bool firstFetchForCurrentAdapter);
    void miscEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter);
    void oemEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter);
    void internalForceUpdateEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList,
                                              bool firstFetchForCurrentAdapter);

private:
    friend class AdapterListModelPrivate;

    AdapterListModelPrivate* d_func() const;
};

} // namespace Models
