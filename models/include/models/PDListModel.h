#pragma once
// The physical disks of the current device, shared by the whole interface: fetched from the
// bridge, kept current by array and disk events, with one disk current (kept by serial across
// refreshes), and the free disks large enough to serve as spares of a set of disks.

#include "models/ItemListModel.h"
#include "models/EventItem.h"
#include "models/PDItem.h"

#include <models/QMLSingletonPattern.h>

#include <QList>
#include <QVector>

class QJSEngine;
class QQmlEngine;

namespace Models {

class PDListModelPrivate;

class PDListModel : public ItemListModel<PDItem, PDListModel>, public QMLSingletonPattern<PDListModel> {
    Q_OBJECT
    Q_PROPERTY(Models::PDItem* currentItem READ currentItem NOTIFY currentItemChanged)

public:
    PDListModel(QQmlEngine* engine, QJSEngine* scriptEngine, QObject* parent = nullptr);
    ~PDListModel() override;

    /** Full refresh (1 + n bridge calls for n disks); always true. */
    Q_INVOKABLE bool fetchAll();
    Q_INVOKABLE bool extendItem(int modelIndex);
    Q_INVOKABLE bool extendCurrentItem();
    /** Whether the current disk is at least as large as the smallest of the listed disks. */
    Q_INVOKABLE bool isCurrentPDAvailableAsSpare(const QList<int>& diskIdx) const;

    /** The free disks, not among diskIdx, at least as large as the smallest listed disk; empty
     *  when none of the listed disks is known. */
    QVector<PDItem::Ptr> availableSparePD(const QList<int>& diskIdx) const;
    /** Decimal gigabytes, rounded half up from whole megabytes. */
    static quint64 getGibibytes(quint64 bytes);

signals:
    void currentItemChanged(Models::PDItem::Ptr item);

public slots:
    void vdEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter);
    void hdEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter);
    void internalForceUpdateEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList,
                                              bool firstFetchForCurrentAdapter);

private:
    friend class PDListModelPrivate;
    friend class ItemListModelPrivate<PDItem, PDListModel>;

    PDListModelPrivate* d_func() const;
    /** The smallest size in gigabytes among the listed disks; the largest value when none is known. */
    quint64 smallestListedSize(const QList<int>& diskIdx) const;
};

} // namespace Models
