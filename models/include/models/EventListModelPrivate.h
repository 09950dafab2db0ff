#pragma once
// Private part of the event log: the current device, the rows (plain records), the e-mail
// notification settings, the look-ups and the cache file.

#include "models/AbstractListModelPrivate.h"
#include "models/AdapterItem.h"
#include "models/EventCache.h"
#include "models/EventIndex.h"
#include "models/EventItem.h"
#include "models/EventRecord.h"

#include <mail/MailNotificationSender.h>

#include <QHash>
#include <QSharedPointer>
#include <QVector>

namespace Models {

class EventListModel;

class EventListModelPrivate : public AbstractListModelPrivate {
public:
    explicit EventListModelPrivate(const QString& cacheFilePath);

    EventListModel* q_func() const;

    /** Rebuilds the look-ups from the rows; a removal by the user calls it. */
    void fillEventCountMap();
    void loadCache();
    void saveCache();
    /** Numbers the record as the newest, appends it and indexes it (between begin/endInsertRows). */
    void append(EventRecord record);
    AdapterItem::Ptr currentAdapter;
    QVector<EventRecord> items;
    quint64 nextOrder = 0;
    /** Made with the private part, without a parent, so only this pointer deletes it. */
    QSharedPointer<MailNotificationSender> notificationSender;
    EventIndex index;
    EventCache cache;
};

} // namespace Models
