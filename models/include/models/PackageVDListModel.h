#pragma once
// The arrays of the current device, shared by the whole interface: fetched from the bridge, kept
// current by array and disk events, with one array current (the one pages and wizards act on,
// kept by id across refreshes), and array creation, deletion, changes and alerts reported to
// telemetry.

#include "models/ItemListModel.h"
#include "models/EventItem.h"
#include "models/PackageVDItem.h"

#include <models/QMLSingletonPattern.h>
#include <telemetry/ActionData.h>

#include <QStringList>
#include <QVector>

#include <vector>

class QJSEngine;
class QQmlEngine;

namespace Models {

class PackageVDListModelPrivate;

class PackageVDListModel : public ItemListModel<PackageVDItem, PackageVDListModel>,
                           public QMLSingletonPattern<PackageVDListModel> {
    Q_OBJECT
    Q_PROPERTY(Models::PackageVDItem* currentItem READ currentItem NOTIFY currentItemChanged)

public:
    PackageVDListModel(QQmlEngine* engine, QJSEngine* scriptEngine, QObject* parent = nullptr);
    ~PackageVDListModel() override;

    /** Full refresh (1 + 2n bridge calls for n arrays); always true. */
    Q_INVOKABLE bool fetchAll();
    /** Makes the row current and refreshes it; false for a row out of range. */
    Q_INVOKABLE bool extendItem(int modelIndex);
    /** Refreshes the current array and announces it; false when there is none or it cannot be
     *  read. */
    Q_INVOKABLE bool extendCurrentItem();
    Q_INVOKABLE QStringList arrayNameList() const;
    /** False when an array has exactly this name (letter case counts). */
    Q_INVOKABLE bool checkUnique(const QString& name) const;

signals:
    void currentItemChanged(Models::PackageVDItem::Ptr item);
    void telemetryRecordFound(const std::vector<Telemetry::ActionData::Ptr>& data);
    /** Asks for a refresh of the current array once control returns to the event loop. */
    void extendCurrentItemSignal();

public slots:
    void vdEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter);
    void hdEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList, bool firstFetchForCurrentAdapter);
    void internalForceUpdateEventListReceived(const QVector<Models::EventItem::Ptr>& eventItemList,
                                              bool firstFetchForCurrentAdapter);

private:
    friend class PackageVDListModelPrivate;
    friend class ItemListModelPrivate<PackageVDItem, PackageVDListModel>;

    PackageVDListModelPrivate* d_func() const;
};

} // namespace Models
