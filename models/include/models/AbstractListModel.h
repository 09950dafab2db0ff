#pragma once
// Base of every list model that QML shows: a row count that announces itself on every insertion,
// removal and reset, role lookup by name, and row access from JavaScript as a plain object. Each
// derived model keeps its own rows and implements rowCount, data and roleNames.

#include <QAbstractListModel>
#include <QVariantMap>

#include <memory>

namespace Models {

class AbstractListModelPrivate;

class AbstractListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    ~AbstractListModel() override;

    int count() const;

    /** The role whose name is roleName; -1 (with a warning) when there is none. */
    Q_INVOKABLE int roleForName(const QString& roleName) const;
    /** Every role of the row as name/value pairs; empty (with a critical message) past the end. */
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;

signals:
    void countChanged();

protected:
    AbstractListModel(std::unique_ptr<AbstractListModelPrivate>&& d, QObject* parent);

    std::unique_ptr<AbstractListModelPrivate> m_private;
};

} // namespace Models
