#pragma once
// The refresh machinery that the array and disk lists share: fetch the list from the bridge and
// read every listed item's record on its own, replace rows only when some record text changed
// (rows matched by position), refresh single rows in place, and keep a current item across
// refreshes by a key of the item (the array's id, the disk's serial). Model is the list model,
// which befriends this class so that it can announce row changes; Item is its item class.

#include "models/AbstractListModelPrivate.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>

#include <QDebug>
#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QVariant>
#include <QVector>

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

    /** Reads the list and then each listed item's record on its own. */
    QVector<Ptr> fetchExtendedItems() const
    {
        const QString answer = Bridge::getArrayInfo(m_listType);
        QVector<Ptr> fresh;
        for (const QString& record : XMLDomParser::splitXMLByTag(answer, Item::rootTagName())) {
            if (record.isEmpty()) {
                continue;
            }
            auto item = std::make_shared<Item>();
            if (!item->parseXMLContent(record)) {
                qCritical().noquote() << "error: Can't parse data!" << record;
                continue;
            }
            fresh.append(item);
        }
        for (const Ptr& item : fresh) {
            extendBaseUpdateExistedItem(item, nullptr);
        }
        return fresh;
    }

    /** The full refresh. */
    bool fetchAll()
    {
        if (Bridge::isFirmwareUploadInProgress()) {
            return true;
        }
        const QVariant key = currentKey(current);
        QVector<Ptr> fresh = fetchExtendedItems();
        bool unchanged = fresh.size() == items.size();
        for (int i = 0; unchanged && i < fresh.size(); ++i) {
            unchanged = items.at(i) && fresh.at(i)->xmlContent() == items.at(i)->xmlContent();
        }
        if (unchanged) {
            return true;
        }
        current.reset();
        replaceRows(fresh);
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

    /** Reads rows from..to again; whether any of them changed. */
    bool extendExistingItems(int from, int to)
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
            if (changed) {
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

    /** Extends each row alone, a run of equal neighbours once: the rows that events name. */
    void extendRows(const QList<int>& rows)
    {
        int previous = -1;
        for (int row : rows) {
            if (row != previous) {
                extendExistingItems(row, row);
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
        if (!extendExistingItems(row, row) && current != previous) {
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
        Model* q = q_func();
        const int row = items.indexOf(current);
        if (row >= 0) {
            emit q->dataChanged(q->index(row, 0), q->index(row, 0), {});
        }
        emit q->currentItemChanged(current);
        return true;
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
    Bridge::ArrayInfoType m_listType;
    QString m_rowMessage;
};

} // namespace Models
