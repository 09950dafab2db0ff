#pragma once
// Private part of the adapter list: the rows, the current device, the refresh timer and the
// memory of which devices were reported to telemetry as connected, and when.

#include "models/AbstractListModelPrivate.h"
#include "models/AdapterItem.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <map>

namespace Models {

class AdapterListModel;

class AdapterListModelPrivate : public AbstractListModelPrivate {
public:
    /** What telemetry was last told about a device. */
    struct ConnectedDeviceState {
        int subDevice = 0;
        int adapterLinkType = 0;
        QDateTime lastReportTime;
    };

    AdapterListModelPrivate();
    ~AdapterListModelPrivate() override;

    AdapterListModel* q_func() const;

    bool fetchAll();
    QVector<AdapterItem::Ptr> fetchExtendedItems() const;
    /** Reads the item's adapter again; true when its data changed. */
    static bool extendBaseUpdateExistedItem(const AdapterItem::Ptr& item);
    void applyAdapterList(QVector<AdapterItem::Ptr>& fresh);
    void fillSubDeviceNamePostfix();
    bool extendExistingItems(int first, int last);
    bool setCurrentItem(int row);
    bool extendCurrentItem();
    static int connectedAdapterCount();
    void processNewConnectedAdapterListForTelemetry(const QVector<AdapterItem::Ptr>& items);

    std::map<QString, ConnectedDeviceState> connectedDevices;
    std::atomic<bool> initialFetchDone{false};
    QVector<AdapterItem::Ptr> items;
    AdapterItem::Ptr currentItem;
    QTimer adapterRefreshTimer;
};

} // namespace Models
