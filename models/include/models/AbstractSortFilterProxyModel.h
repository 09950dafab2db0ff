#pragma once
// Base of the sorting and filtering proxies that QML creates: a live row count, row access by role
// name, and row mapping in both directions. Every structural change of the source re-runs
// filtering and sorting.

#include <QSortFilterProxyModel>
#include <QVariantMap>

namespace ProxyModels {

class AbstractSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AbstractSortFilterProxyModel(QObject* parent = nullptr);
    ~AbstractSortFilterProxyModel() override;

    void setSourceModel(QAbstractItemModel* model) override;

    int count() const;

    /** The source's data for a source index, the role named by its name in the source (0 when
     *  the source has no such role). */
    Q_INVOKABLE QVariant sourceData(const QModelIndex& sourceIndex, const QString& roleName) const;
    Q_INVOKABLE QVariant sourceData(const QModelIndex& sourceIndex, int role) const;
    /** The first role of that name; -1 when there is none. */
    Q_INVOKABLE int roleForName(const QString& roleName) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;
    Q_INVOKABLE QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    /** The source row of the proxy row; -1 when it has none. */
    Q_INVOKABLE int mapToSource(int proxyRow) const;
    Q_INVOKABLE QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    /** The proxy row of the source row; -1 when it is filtered out, invalid or there is no source. */
    Q_INVOKABLE int mapFromSource(int sourceRow) const;

signals:
    void countChanged();
};

} // namespace ProxyModels
