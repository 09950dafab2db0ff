#pragma once
// The program's event log: every described event of every device seen, oldest first, kept across
// runs in the event cache. Rows are plain records (EventRecord), not objects. New events from the
// poller are turned into items, de-duplicated against the log, handed on by class to the models
// that react to them and announced to the interface.
// Program-internal events (device plugged in or out, forced refreshes) are passed on but never
// kept. The log also owns the program's e-mail notification settings, which it only hands out.

#include "models/AbstractListModel.h"
#include "models/AdapterItem.h"
#include "models/EventItem.h"
#include "models/EventRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

class MailNotificationSender;

namespace ProxyModels {
class CurrentItemsAggregator;
class EventLastNthProxyModel;
} // namespace ProxyModels

namespace Models {

class EventListModelPrivate;

class EventListModel : public AbstractListModel {
    Q_OBJECT

public:
    /** Roles that data() answers beyond roleNames(), for the sorting and filtering proxies. */
    enum SortFilerRoles {
        Role_AdapterSN = 1024,
        Role_Source = 1025,
        Role_DateTime = 1026,
        Role_EvtSeverity = 1027,
    };
    Q_ENUM(SortFilerRoles)

    /** Loads the cache at `cacheFilePath`. The aggregator tells the current device; until it names
     *  one no device event is kept. It must outlive the log. */
    EventListModel(const ProxyModels::CurrentItemsAggregator* aggregator, const QString& cacheFilePath,
                   QObject* parent = nullptr);
    ~EventListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    const QVector<EventRecord>& data() const;

    Q_INVOKABLE bool remove(int row, int count);
    Q_INVOKABLE bool remove(int row);
    /** Removes every event of the device. */
    Q_INVOKABLE void clearAll(const QString& adapterSN);

    /** The row's position among the device's events (0 for its oldest), counting rows up to and
     *  including `row`; -1 when none. Answered from a per-device index, not by walking the list. */
    int rowMappedByAdapter(int row, const QString& adapterSN) const;
    int eventCountByAdapter(const QString& adapterSN) const;

    /** The e-mail notification settings; owned by the log and deleted with it. */
    MailNotificationSender* notificationSender() const;

signals:
    void adapterEventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void vdEventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void hdEventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void flashEventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void miscEventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void oemEventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void internalBridgeEventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void internalForceUpdateEventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    void eventsReceived(QVector<Models::EventItem::Ptr> lst, bool firstFetchForCurrentAdapter);
    /** One new event; the item may live only for the emission. */
    void newEventFound(Models::EventItem* arg);

public slots:
    void processRAWEvents(QStringList rawEventDataList, bool firstFetchForCurrentAdapter);

private:
    friend class EventListModelPrivate;
    // The last-events view follows the window of a device's newest events through these.
    friend class ProxyModels::EventLastNthProxyModel;

    /** The arrival order number from which the device's `count` newest events run (rows keep
     *  theirs while earlier rows go): 0 when it has no more events than that, past the newest
     *  when `count` is below 1. */
    quint64 newestEventsStart(const QString& adapterSN, int count) const;
    /** The rows of the device's events that arrived in [from, to), in row order. */
    QVector<int> adapterRowsArrivedBetween(const QString& adapterSN, quint64 from, quint64 to) const;

    EventListModelPrivate* d_func() const;
};

} // namespace Models
