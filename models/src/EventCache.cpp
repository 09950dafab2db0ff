#include "models/EventCache.h"

#include "models/StoreOwnership.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QtDebug>

namespace Models {

EventCache::EventCache(QString path) : m_path(std::move(path)) {}

EventCache::LoadResult EventCache::load(QVector<EventItem::Ptr>& items) const
{
    items.clear();
    QFile file(m_path);
    if (!file.exists()) {
        return LoadResult::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Couldn't open file for reading.";
        return LoadResult::Unreadable;
    }
    QDataStream stream(&file);
    while (!stream.atEnd()) {
        auto item = std::make_shared<EventItem>();
        item->deserialize(stream);
        // A record cut short by the end of the file (ReadPastEnd) is as unusable as a corrupt one.
        if (stream.status() != QDataStream::Ok) {
            return LoadResult::Damaged;
        }
        items.append(std::move(item));
    }
    return LoadResult::Complete;
}

bool EventCache::save(const QVector<EventItem::Ptr>& items) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Couldn't open file for writing.";
        return false;
    }
    // The new file is ours alone, and the user's own when we run elevated on their behalf, so a
    // later ordinary run can still replace it.
    if (!StoreOwnership::restrictOpenFile(file)) {
        qWarning() << "Couldn't give the event cache to its user.";
    }
    QDataStream stream(&file);
    for (const EventItem::Ptr& item : items) {
        if (item && !item->serialize(stream)) {
            break;
        }
    }
    if (stream.status() != QDataStream::Ok) {
        qWarning() << "Couldn't write the event cache.";
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning() << "Couldn't replace the event cache:" << file.errorString();
        return false;
    }
    return true;
}

} // namespace Models
