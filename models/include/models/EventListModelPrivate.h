#pragma once
// Private part of the event log: the current device, the rows, the e-mail notification settings,
// the per-device row index and the cache file.

#include "models/AbstractListModelPrivate.h"
#include "models/AdapterItem.h"
#include "models/EventCache.h"
#include "models/EventItem.h"

#include <mail/MailNotificationSender.h>

#include <QHash>
#include <QSharedPointer>
#include <QVector>

namespace Models {

class AdapterListModel;
class EventListModel;

class EventListModelPrivate : public AbstractListModelPrivate {
public:
    EventListModelPrivate(const AdapterListModel* adapters, const QString& cacheFilePath);

    EventListModel* q_func() const;

    /** Rebuilds the per-device index from the rows; every change of the rows calls it. */
    void fillEventCountMap();
    void loadCache();
    void saveCache() const;
    bool isKnown(const EventItem& item) const;
    /** The name of the device the event came from, else of the current device. */
    QString adapterDescriptionFor(const EventItem& item) const;

    const AdapterListModel* adapters;
    AdapterItem::Ptr currentAdapter;
    QVector<EventItem::Ptr> items;
    /** Made with the private part, without a parent, so only this pointer deletes it. */
    QSharedPointer<MailNotificationSender> notificationSender;
    /** Device serial to the rows of its events, ascending. */
    QHash<QString, QVector<int>> rowsByAdapter;
    EventCache cache;
};

} // namespace Models
