#pragma once
// The current adapter, array and disk in one place: it mirrors what the three list models
// announce as current (sharing ownership of the items), so that other objects and QML follow one
// object instead of three models. Objects that depend on it register, and are told off in the
// log if it dies before them.

#include "models/AdapterItem.h"
#include "models/PDItem.h"
#include "models/PackageVDItem.h"

#include <QObject>

namespace ProxyModels {

class CurrentItemsAggregator : public QObject {
    Q_OBJECT
    Q_PROPERTY(Models::AdapterItem* currentAdapterItem READ currentAdapterItem NOTIFY currentAdapterItemChanged)
    Q_PROPERTY(Models::PackageVDItem* currentPackageVDItem READ currentPackageVDItem NOTIFY currentPackageVDItemChanged)
    Q_PROPERTY(Models::PDItem* currentPDItem READ currentPDItem NOTIFY currentPDItemChanged)

public:
    explicit CurrentItemsAggregator(QObject* parent = nullptr);
    ~CurrentItemsAggregator() override;

    Models::AdapterItem* currentAdapterItem() const;
    Models::PackageVDItem* currentPackageVDItem() const;
    Models::PDItem* currentPDItem() const;

    const Models::AdapterItem::Ptr& currentAdapterItemPtr() const;
    const Models::PackageVDItem::Ptr& currentPackageVDItemPtr() const;
    const Models::PDItem::Ptr& currentPDItemItemPtr() const;

    /** Logs a critical message if this object is destroyed while the dependent still lives. */
    void createSideEffectConnection(const QObject* dependent) const;

signals:
    void currentAdapterItemChanged(Models::AdapterItem::Ptr item);
    void currentPackageVDItemChanged(Models::PackageVDItem::Ptr item);
    void currentPDItemChanged(Models::PDItem::Ptr item);

public slots:
    // Every call announces the item, also when it is the one already held or null.
    void setCurrentAdapterItemPtr(Models::AdapterItem::Ptr item);
    void setCurrentPackageVDItemPtr(Models::PackageVDItem::Ptr item);
    void setCurrentPDItemItemPtr(Models::PDItem::Ptr item);

private:
    Models::AdapterItem::Ptr m_adapter;
    Models::PackageVDItem::Ptr m_packageVD;
    Models::PDItem::Ptr m_pd;
};

} // namespace ProxyModels
