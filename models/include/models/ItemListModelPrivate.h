#pragma once
// The refresh machinery that the array and disk lists share: fetch the list from the bridge and
// read the records of the rows it shows changed once more on their own, replace rows only when
// some record text changed (rows matched by position), refresh single rows in place, and keep a
// current item across refreshes by a key of the item (the array's id, the disk's serial). Model
// is the list model, which befriends this class so that it can announce row changes; Item is its
// item class.
//
// Each record read on its own costs the device several round trips, so a full refresh reads only
// the rows whose list entry differs both from the one they were last listed with and from what
// their record shows (or that the caller names); the other rows keep the records they have. Row
// refreshes read afresh, and the item chosen as current right after an event's row refresh, with
// nothing said to or heard from the device since, takes the record that refresh read.

#include "models/AbstractListModelPrivate.h"
#include "models/EventItem.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>

#include <QDebug>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <iterator>
#include <memory>

namespace Models {

template <typename Item, typename Model> class ItemListModelPrivate : public AbstractListModelPrivate {
public:
    using Ptr = std::shared_ptr<Item>;

    ItemListModelPrivate(Bridge::ArrayInfoType listType, const char* rowMessage)
        : m_listType(listType), m_rowMessage(rowMessage)
    {
        items.reserve(64);
    }

    Model* q_func() const { return static_cast<Model*>(q_ptr); }

    /** Reads the item's record again; false (changed false) when the bridge gave no answer or it
     *  did not parse. */
    virtual bool extendBaseUpdateExistedItem(const Ptr& item, bool* changed) const = 0;
    /** What keeps an item current across a full refresh; also asked for a null item. */
    virtual QVariant currentKey(const Ptr& item) const = 0;

    /** The fresh list, with the list entry each item came from. */
    struct Listed {
        QVector<Ptr> items;
        QStringList entries;
    };

    /** Reads the list; a row whose entry is the one it was last listed with, or whose record
     *  already shows every field of its entry (it was read on its own since), on the same device
     *  and with an id not in `reread`, is a copy of that row, records included. */
    Listed fetchExtendedItems(const QSet<int>& reread) const
    {
        const QString answer = Bridge::getArrayInfo(m_listType);
        const bool sameDevice = Bridge::selectedAdapterSerial() == m_listedDevice;
        Listed fresh;
        QVector<Ptr> toRead;
        for (const QString& record : XMLDomParser::splitXMLByTag(answer, Item::rootTagName())) {
            if (record.isEmpty()) {
                continue;
            }
            const Ptr known = sameDevice ? m_listed.value(record) : Ptr();
            if (known && !reread.contains(known->id())) {
                fresh.items.append(Item::clone(known));
                fresh.entries.append(record);
                continue;
            }
            auto item = std::make_shared<Item>();
            if (!item->parseXMLContent(record)) {
                qCritical().noquote() << "error: Can't parse data!" << record;
                continue;
            }
            const bool mayKeep = !known && sameDevice && !reread.contains(item->id());
            const Ptr row = mayKeep ? items.value(rowOfId(item->id())) : Ptr();
            if (row && recordShowsEntry(row->xmlContent(), record)) {
                fresh.items.append(Item::clone(row));
                fresh.entries.append(record);
                continue;
            }
            fresh.items.append(item);
            fresh.entries.append(record);
            toRead.append(item);
        }
        for (const Ptr& item : toRead) {
            extendBaseUpdateExistedItem(item, nullptr);
        }
        return fresh;
    }

    /** The full refresh; the rows of the ids in `reread` are read on their own in any case. */
    bool fetchAll(const QSet<int>& reread = {})
    {
        if (Bridge::isFirmwareUploadInProgress()) {
            return true;
        }
        const QVariant key = currentKey(current);
        Listed listed = fetchExtendedItems(reread);
        QVector<Ptr>& fresh = listed.items;
        bool unchanged = fresh.size() == items.size();
        for (int i = 0; unchanged && i < fresh.size(); ++i) {
            unchanged = items.at(i) && fresh.at(i)->xmlContent() == items.at(i)->xmlContent();
        }
        if (!unchanged) {
            current.reset();
            replaceRows(fresh);
        }
        rememberListed(listed.entries);
        if (unchanged) {
            return true;
        }
        for (const Ptr& item : items) {
            if (currentKey(item) == key) {
                current = item;
                break;
            }
        }
        if (!current && !items.isEmpty()) {
            current = items.first();
        }
        emit q_func()->currentItemChanged(current);
        return true;
    }

    void replaceRows(QVector<Ptr>& fresh)
    {
        Model* q = q_func();
        const int oldCount = items.size();
        const int newCount = fresh.size();
        if (newCount > oldCount) {
            q->beginInsertRows(QModelIndex(), oldCount, newCount - 1);
            for (int i = oldCount; i < newCount; ++i) {
                items.append(fresh.at(i));
            }
            q->endInsertRows();
        } else if (newCount < oldCount) {
            q->beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
            items.resize(newCount);
            q->endRemoveRows();
        }
        const int kept = qMin(oldCount, newCount);
        if (kept < 1) {
            return;
        }
        for (int i = 0; i < kept; ++i) {
            items[i] = fresh.at(i);
        }
        emit q->dataChanged(q->index(0, 0), q->index(kept - 1, 0), {});
    }

    /** Reads rows from..to again; `read` collects the items whose records were read afresh. */
    bool extendExistingItems(int from, int to, QVector<Ptr>* read = nullptr)
    {
        if (from < 0 || to < 0 || from >= items.size() || to >= items.size()) {
            qCritical().noquote() << "error: Index not in range!";
            return false;
        }
        if (from > to) {
            qCritical().noquote() << "error: Start index is more than stop index!";
            return false;
        }
        Model* q = q_func();
        bool anyChanged = false;
        bool currentChanged = false;
        for (int row = from; row <= to; ++row) {
            bool changed = false;
            if (!extendBaseUpdateExistedItem(items.at(row), &changed)) {
                // The record is gone or unreadable: the list itself has changed.
                fetchAll();
                return true;
            }
            if (read) {
                read->append(items.at(row));
            }
            if (changed) {
                forgetListed(items.at(row));
                emit q->dataChanged(q->index(row, 0), q->index(row, 0), {});
                anyChanged = true;
                currentChanged |= items.at(row) == current;
            }
        }
        if (currentChanged) {
            emit q->currentItemChanged(current);
        }
        return anyChanged;
    }

    /** Extends each row alone, a run of equal neighbours once: the rows that events name. The
     *  records read are handed to the next choice of a current item (the page of the event's
     *  item opened again), which need not read them once more. */
    void extendRows(const QList<int>& rows)
    {
        m_readForEvents.clear();
        m_readForEventsMark = Bridge::changeMark();
        int previous = -1;
        for (int row : rows) {
            if (row != previous) {
                extendExistingItems(row, row, &m_readForEvents);
            }
            previous = row;
        }
    }

    bool setCurrentItem(int row)
    {
        if (row < 0 || row >= items.size()) {
            qCritical().noquote() << "error: Index not in range!";
            return false;
        }
        const Ptr previous = current;
        current = items.at(row);
        if ((takeReadForEvents(current) || !extendExistingItems(row, row)) && current != previous) {
            emit q_func()->currentItemChanged(current);
        }
        return true;
    }

    bool extendCurrentItem()
    {
        bool changed = false;
        if (!current || !extendBaseUpdateExistedItem(current, &changed)) {
            return false;
        }
        if (changed) {
            forgetListed(current);
        }
        Model* q = q_func();
        const int row = items.indexOf(current);
        if (row >= 0) {
            emit q->dataChanged(q->index(row, 0), q->index(row, 0), {});
        }
        emit q->currentItemChanged(current);
        return true;
    }

    /** The ids the events name: a full refresh they cause reads those rows afresh. */
    static QSet<int> idsNamedBy(const QVector<EventItem::Ptr>& events)
    {
        QSet<int> ids;
        for (const EventItem::Ptr& event : events) {
            if (event) {
                ids.insert(event->deviceID());
            }
        }
        return ids;
    }

    /** The row of the item with this id; -1 when none has it. */
    int rowOfId(int id) const
    {
        for (int row = 0; row < items.size(); ++row) {
            if (items.at(row) && items.at(row)->id() == id) {
                return row;
            }
        }
        return -1;
    }

    QVariant data(const QModelIndex& index, int role) const
    {
        const int row = index.row();
        if (row < 0) {
            return QVariant();
        }
        if (row >= items.size()) {
            qCritical().nospace().noquote() << m_rowMessage << row;
            return QVariant();
        }
        const QHash<int, QByteArray>& roles = roleNames<Item>();
        const auto found = roles.constFind(role);
        if (found == roles.cend()) {
            qCritical().nospace() << "unknown role: " << role;
            return QVariant();
        }
        const Ptr& item = items.at(row);
        return item ? item->property(found.value().constData()) : QVariant();
    }

    QVector<Ptr> items;
    Ptr current;

private:
    /** Whether each field of a list entry has the same value in the record. */
    static bool recordShowsEntry(const QString& record, const QString& entry)
    {
        XMLDomParser recordXML;
        XMLDomParser entryXML;
        if (!recordXML.setContent(record) || !entryXML.setContent(entry)) {
            return false;
        }
        const QDomElement recordRoot = recordXML.rootElement();
        const QDomElement entryRoot = entryXML.rootElement();
        if (recordRoot.tagName() != entryRoot.tagName()) {
            return false;
        }
        for (QDomElement field = entryRoot.firstChildElement(); !field.isNull(); field = field.nextSiblingElement()) {
            if (!sameElement(field, recordRoot.firstChildElement(field.tagName()))) {
                return false;
            }
        }
        return true;
    }

    /** Same tag, and the same text or the same child elements in the same order (the parser
     *  bounds the depth). */
    static bool sameElement(const QDomElement& one, const QDomElement& other)
    {
        if (one.isNull() || other.isNull() || one.tagName() != other.tagName()) {
            return false;
        }
        QDomElement a = one.firstChildElement();
        QDomElement b = other.firstChildElement();
        if (a.isNull() && b.isNull()) {
            return one.text() == other.text();
        }
        for (; !a.isNull() && !b.isNull(); a = a.nextSiblingElement(), b = b.nextSiblingElement()) {
            if (!sameElement(a, b)) {
                return false;
            }
        }
        return a.isNull() && b.isNull();
    }

    /** Whether the last row refresh for events read this item's record with nothing said to or
     *  heard from the device since, so that a read now would give the same answer. The hand-over
     *  serves one choice of a current item only: a later choice reads again. */
    bool takeReadForEvents(const Ptr& item)
    {
        const bool fresh = m_readForEventsMark == Bridge::changeMark() && m_readForEvents.contains(item);
        m_readForEvents.clear();
        return fresh;
    }

    /** A row read again with a changed record may no longer show what its entry said: the next
     *  full refresh reads it too, unless the record shows every field of the entry then listed. */
    void forgetListed(const Ptr& item)
    {
        for (auto entry = m_listed.begin(); entry != m_listed.end();) {
            entry = entry.value() == item ? m_listed.erase(entry) : std::next(entry);
        }
    }

    /** Row k now shows what list entry k said. */
    void rememberListed(const QStringList& entries)
    {
        m_listed.clear();
        for (int row = 0; row < entries.size() && row < items.size(); ++row) {
            m_listed.insert(entries.at(row), items.at(row));
        }
        m_listedDevice = Bridge::selectedAdapterSerial();
    }

    Bridge::ArrayInfoType m_listType;
    QString m_rowMessage;
    QHash<QString, Ptr> m_listed;
    QString m_listedDevice;
    QVector<Ptr> m_readForEvents;
    quint64 m_readForEventsMark = 0;
};

} // namespace Models
