#pragma once
// Base of the filter and sort proxies that QML creates by name: a live row count, row access by
// role name, and row mapping by number. By default every structural change of the source re-runs
// filtering and sorting from scratch; a proxy whose rows depend on their own source row alone
// follows the source's inserts and removals row by row instead.

#include <QHash>
#include <QLatin1String>
#include <QSortFilterProxyModel>
#include <QVariantMap>

namespace ProxyModels {

class AbstractSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AbstractSortFilterProxyModel(QObject* parent = nullptr);
    ~AbstractSortFilterProxyModel() override;

    int count() const;

    void setSourceModel(QAbstractItemModel* model) override;
    Q_INVOKABLE QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    Q_INVOKABLE QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    /** The source row of the proxy row; -1 when there is none. */
    Q_INVOKABLE int mapToSource(int proxyRow) const;
    /** The proxy row of the source row; -1 when it is filtered out or there is no source. */
    Q_INVOKABLE int mapFromSource(int sourceRow) const;

    /** The source's data; a role name the source does not know reads role 0. */
    Q_INVOKABLE QVariant sourceData(const QModelIndex& sourceIndex, const QString& roleName) const;
    Q_INVOKABLE QVariant sourceData(const QModelIndex& sourceIndex, int role) const;
    /** The first role of that name; -1 when there is none. */
    Q_INVOKABLE int roleForName(const QString& roleName) const;
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;

signals:
    void countChanged();

protected:
    /** How the proxy follows rows inserted into or removed from its source, a reset of it or a
     *  new layout: filtering and sorting everything again, or only what changed (Qt's own
     *  handling, for proxies whose rows depend on their own source row alone). */
    enum class SourceChanges { RefilterAll, FollowRows };

    AbstractSortFilterProxyModel(SourceChanges changes, QObject* parent);

    /** roleForName() without a conversion of the name, for the filters and comparisons that run
     *  per row. */
    int roleForName(QLatin1String roleName) const;
    /** Changes whenever the role names may have: a role looked up before is good while it stays. */
    int roleNamesGeneration() const;
    /** The source's value of the named role at (sourceRow, 0); invalid for an invalid index or
     *  an unknown role, which reads as false or 0. */
    QVariant sourceValue(int sourceRow, const QModelIndex& sourceParent, const char* roleName) const;
    /** Whether the source has that row. */
    bool hasSourceRow(int sourceRow, const QModelIndex& sourceParent) const;

private:
    int cachedRole(const QByteArray& name) const;
    /** The proxy's role names, Qt's copy of its source's, change with another source and with a
     *  reset of it. */
    void forgetRoles();

    SourceChanges m_sourceChanges = SourceChanges::RefilterAll;
    // Role by name, first match in roleNames() order, built on first use.
    mutable QHash<QByteArray, int> m_roles;
    mutable bool m_rolesKnown = false;
    int m_roleNamesGeneration = 0;
};

/** The value as an integer; false for an invalid value or one that does not convert. */
bool toInt(const QVariant& value, int* result);

} // namespace ProxyModels
