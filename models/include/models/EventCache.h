#pragma once
// The file that keeps the event log across runs: the items' binary records back to back, no
// header. It is owner-only and replaced atomically, so a crash while saving leaves the previous
// file whole; a record cut short or corrupt ends loading and the records before it are kept.

#include "models/EventItem.h"

#include <QString>
#include <QVector>

namespace Models {

class EventCache {
public:
    enum class LoadResult { Missing, Unreadable, Complete, Damaged };

    explicit EventCache(QString path);

    const QString& path() const { return m_path; }
    /** Fills `items` with the records read; Damaged when the file ended inside a record or held a
     *  record that does not read, in which case only the whole records before it are given. */
    LoadResult load(QVector<EventItem::Ptr>& items) const;
    /** Writes the records in order to a new file and renames it over the old one. */
    bool save(const QVector<EventItem::Ptr>& items) const;

private:
    QString m_path;
};

} // namespace Models
