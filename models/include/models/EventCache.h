#pragma once
// The file that keeps the event log across runs: the events' binary records back to back, no
// header. New events are appended in the same format; the whole file is rewritten (owner-only,
// replaced atomically) after a removal and after damage. A record cut short or corrupt ends
// loading and the records before it are kept. A file that could not be made the user's own this
// run (platform::Paths::adoptStore's Kept) is read as it is and never written: the log lives in
// memory until the next start carries the file over. So is a log served from memory (a resource
// path, ":/..."), what such a file held when it was read.

#include "models/EventRecord.h"

#include <QString>
#include <QVector>

class QFile;

namespace Models {

class EventCache {
public:
    /** A log an earlier version left as another's file is carried over up to this size; a larger
     *  one, of events no one reads any more, gives way to a new log. */
    static constexpr uint64_t MaxCarriedOverBytes = 64u << 20;

    enum class LoadResult { Missing, Unreadable, Complete, Damaged };

    explicit EventCache(QString path);

    const QString& path() const { return m_path; }
    /** Fills `records` with the records read, their device texts cleaned; Damaged when the file
     *  ended inside a record or held a record that does not read, in which case only the whole
     *  records before it are given and the next store writes the file anew. */
    LoadResult load(QVector<EventRecord>& records);
    /** Writes the records in order to a new file and renames it over the old one. */
    bool save(const QVector<EventRecord>& records);
    /** Stores the last `added` of `records` (the whole log): appended to the file, or the whole
     *  log written anew when the file cannot be appended to. */
    bool store(const QVector<EventRecord>& records, int added);
    /** How many records the file holds, kept or not. */
    int recordsInFile() const { return m_recordsInFile; }

private:
    LoadResult read(QFile& file, QVector<EventRecord>& records);
    bool append(const QVector<EventRecord>& records, int added);
    /** True, said once, when the file stays as it was in this run and nothing may replace it. */
    bool keptAsItWas();

    QString m_path;
    int m_recordsInFile = 0;
    bool m_needsRewrite = false;
    bool m_keptAsItWas = false;
    bool m_keptNoted = false;
};

} // namespace Models
