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

#include <QVariantMap>
#include <QVector>

#include <vector>

class QJSEngine;
class QQmlEngine;

namespace Models {

class AdapterListModelPrivate;
class PackageVDListModel;
class PDListModel;

class AdapterListModel : public AbstractListModel, public QMLSingletonPattern<AdapterListModel> {
    Q_OBJECT
    Q_PROPERTY(Models::AdapterItem* currentItem READ currentItem NOTIFY currentItemChanged)
    /** Serial of each connected device to what it last reported of its arrays and disks
     *  (DeviceStorageFacts): what the device menu flags the devices that are not current by. The
     *  current device's are taken from its lists as they are read. An enclosure whose family
     *  follows it on a thread of its own is read from what that family holds, after each event
     *  poll and each list refresh, which asks the device nothing; a controller, which tells them
     *  only when asked, is read off the GUI thread at each full refresh, and what that read found
     *  is taken likewise, while it keeps what it said when it was last current until then. A
     *  device of which nothing is known has no entry. Opening the menu reads nothing. */
    Q_PROPERTY(QVariantMap devicesStorage READ devicesStorage NOTIFY devicesStorageChanged)
    /** False while the device layer holds back every request to the current device, which let one
     *  run out its time-out: until it answers again, what the pages show of it is not what it is
     *  now. Looked at after every event poll and whenever another device becomes current. */
    Q_PROPERTY(bool currentDeviceAnswers READ currentDeviceAnswers NOTIFY currentDeviceAnswersChanged)

public:
    /** The full refresh's period. */
    static constexpr int RefreshIntervalMs = 300000;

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
    /** The same when the bridge tells that a device family has ended its first enumeration after
     *  the first fetch: the devices it finds new were there at start, so, as at the first fetch,
     *  it announces none of them (no newAdapterConnected, no telemetry record). */
    bool fetchAllPresentAtStart();
    /** Makes the row current and refreshes it; true when the row's data changed, or when a
     *  device had gone and a full refresh ran instead. */
    Q_INVOKABLE bool extendItem(int modelIndex);
    Q_INVOKABLE bool extendItem(const QString& serial);
    /** Refreshes the current device; true when its data changed. */
    Q_INVOKABLE bool extendCurrentItem();

    QVariantMap devicesStorage() const;
    bool currentDeviceAnswers() const;
    /** The user asks for a scan for new devices: the next full refresh has every device family
     *  scan, whichever device does not answer. */
    Q_INVOKABLE void askForDeviceScan();
    /** Looks again whether the current device answers; once it answers again after it did not,
     *  it is read anew (currentItemChanged), as when it became current. */
    Q_INVOKABLE void followCurrentDeviceAnswers();
    /** Keeps what the current device's lists say of its arrays and disks from now on, and does so
     *  again whenever the lists change. */
    void followCurrentDeviceStorage(PackageVDListModel* arrays, PDListModel* disks);
    /** Takes what each listed, awake device other than the current one holds of its arrays and
     *  disks, when it was not taken yet: as its family keeps it without asking the device, or,
     *  for a controller, as the last read made aside found it; devices gone are forgotten. */
    Q_INVOKABLE void followOtherDevicesStorage();

signals:
    void currentItemChanged(Models::AdapterItem::Ptr item);
    void newAdapterSelected();
    void devicesStorageChanged();
    void currentDeviceAnswersChanged();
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
