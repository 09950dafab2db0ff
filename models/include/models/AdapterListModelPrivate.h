#pragma once
// Private part of the adapter list: the rows, the current device, the refresh timer and the
// memory of which devices were reported to telemetry as connected, and when.

#include "models/AbstractListModelPrivate.h"
#include "models/AdapterItem.h"
#include "models/DeviceStorageFacts.h"
#include "models/DeviceStorageReading.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariantMap>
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

    /** Devices found new are announced (the signal and telemetry) unless they were there at
     *  start: at the first fetch, or when `presentAtStart`. */
    bool fetchAll(bool presentAtStart = false);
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
    /** Forgets the storage of devices no longer listed, emitting when something was, and takes
     *  that of the others on a later turn. */
    void followListedDevicesStorage();
    /** Has each listed controller but the current one read aside, off the GUI thread: a controller
     *  tells its arrays and disks only when asked. Called by every full refresh. */
    void readOtherControllersAside() const;
    /** Whether the device's arrays and disks can be read from what its family holds, without a
     *  request to the device: every device but a controller. */
    static bool storageReadsFromFamily(const AdapterItem& item);
    /** Takes whether the current device answers now; true, having emitted, when that changed. */
    bool takeCurrentDeviceAnswers();
    /** Stores `facts` for `serial`; emits when they changed. */
    void keepStorage(const QString& serial, const DeviceStorageFacts& facts);

    std::map<QString, ConnectedDeviceState> connectedDevices;
    std::atomic<bool> initialFetchDone{false};
    QVector<AdapterItem::Ptr> items;
    AdapterItem::Ptr currentItem;
    QHash<QString, DeviceStorageFacts> storageBySerial;
    /** By serial, the answers each device other than the current one was last judged by. */
    QHash<QString, DeviceStorageReading> storageReadings;
    bool storageReadScheduled = false;
    bool currentDeviceAnswers = true;
    QTimer adapterRefreshTimer;
};

} // namespace Models
