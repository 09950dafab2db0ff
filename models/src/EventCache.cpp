#include "models/EventCache.h"

#include "models/StoreOwnership.h"

#include <platform/Paths.h>

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QtDebug>

namespace Models {

namespace {

// Identical device texts share one string: a log of one adapter repeats its serial and name in
// every record.
class TextPool {
public:
    void share(QString& text)
    {
        const auto known = m_texts.constFind(text);
        if (known != m_texts.cend()) {
            text = *known;
        } else if (m_texts.size() < 4096) {
            m_texts.insert(text);
        }
    }

private:
    QSet<QString> m_texts;
};

} // namespace

EventCache::EventCache(QString path) : m_path(std::move(path)) {}

EventCache::LoadResult EventCache::load(QVector<EventRecord>& records)
{
    records.clear();
    m_recordsInFile = 0;
    QFile file(m_path);
    if (m_path.startsWith(QLatin1Char(':'))) {
        // Served from memory (what a folder that stays as it was held at the start): read as it is,
        // and nothing is ever written in its place.
        m_keptAsItWas = true;
        if (!file.open(QIODevice::ReadOnly))
            return LoadResult::Missing;
        return read(file, records);
    }
    switch (platform::Paths::adoptStore(QFile::encodeName(m_path).toStdString(), MaxCarriedOverBytes)) {
    case platform::Paths::StoreFound::Missing:
    case platform::Paths::StoreFound::GaveWay:
        return LoadResult::Missing;
    case platform::Paths::StoreFound::Unusable:
        m_needsRewrite = true;
        return LoadResult::Unreadable;
    case platform::Paths::StoreFound::Kept:
        // Read as it is, and never replaced in this run: the next start carries it over.
        m_keptAsItWas = true;
        break;
    case platform::Paths::StoreFound::Own:
    case platform::Paths::StoreFound::CarriedOver:
        break;
    }
    const bool opened = m_keptAsItWas ? StoreOwnership::openKeptStore(file, m_path)
                                      : StoreOwnership::openOwnStore(file, m_path, QIODevice::ReadOnly, false);
    if (!opened) {
        qWarning() << "Couldn't open file for reading.";
        // Replaced by the next store: a new file takes the name.
        m_needsRewrite = true;
        return LoadResult::Unreadable;
    }
    return read(file, records);
}

EventCache::LoadResult EventCache::read(QFile& file, QVector<EventRecord>& records)
{
    QDataStream stream(&file);
    TextPool texts;
    LoadResult result = LoadResult::Complete;
    while (!stream.atEnd()) {
        EventRecord record;
        record.deserialize(stream);
        // A record cut short by the end of the file (ReadPastEnd) is as unusable as a corrupt one.
        if (stream.status() != QDataStream::Ok) {
            result = LoadResult::Damaged;
            break;
        }
        record.cleanDeviceTexts();
        texts.share(record.adapterSN);
        texts.share(record.adapterDescription);
        records.append(std::move(record));
        ++m_recordsInFile;
    }
    records.squeeze();
    // Whatever followed damage cannot be appended to: the next store writes the file anew.
    m_needsRewrite = result == LoadResult::Damaged;
    return result;
}

bool EventCache::keptAsItWas()
{
    if (!m_keptAsItWas)
        return false;
    if (!m_keptNoted) {
        qWarning() << "The event cache" << m_path
                   << "stays as it was in this run; new events are kept in memory until the next start";
        m_keptNoted = true;
    }
    return true;
}

bool EventCache::save(const QVector<EventRecord>& records)
{
    if (keptAsItWas())
        return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Couldn't open file for writing.";
        return false;
    }
    // The new file is ours alone.
    if (!StoreOwnership::restrictOpenFile(file)) {
        qWarning() << "Couldn't make the event cache owner-only.";
    }
    QDataStream stream(&file);
    for (const EventRecord& record : records) {
        if (!record.serialize(stream)) {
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
    m_recordsInFile = records.size();
    m_needsRewrite = false;
    return true;
}

bool EventCache::store(const QVector<EventRecord>& records, int added)
{
    if (keptAsItWas())
        return false;
    added = qBound(0, added, records.size());
    if (!m_needsRewrite && append(records, added)) {
        return true;
    }
    return save(records);
}

bool EventCache::append(const QVector<EventRecord>& records, int added)
{
    // Only our own existing plain file is appended to; a missing one or anything else (a link,
    // another's file, a second name of a file elsewhere) is written anew.
    QFile file(m_path);
    if (!StoreOwnership::openOwnStore(file, m_path, QIODevice::WriteOnly | QIODevice::Append, false)) {
        return false;
    }
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (int row = records.size() - added; row < records.size(); ++row) {
        records.at(row).serialize(stream);
    }
    // A torn append leaves a record cut short at the end, which loading drops; the rewrite that
    // follows a failed append replaces it.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        m_needsRewrite = true;
        return false;
    }
    m_recordsInFile += added;
    return true;
}

} // namespace Models
