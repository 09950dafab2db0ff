/*
 * Adds row counting and lookup by role name to Qt's list model, on top of the rowCount, roleNames
 * and data that a concrete model supplies. The private part comes in through the constructor, so a
 * derived model can hand over its own larger one. Row insertions, removals and resets are passed
 * on as countChanged.
 */
#include "models/AbstractListModel.h"

#include "models/AbstractListModelPrivate.h"

#include <QDebug>

namespace Models {

AbstractListModel::AbstractListModel(std::unique_ptr<AbstractListModelPrivate>&& d, QObject* parent)
    : QAbstractListModel(parent), m_private(std::move(d))
{
    m_private->q_ptr = this;
    connect(this, &QAbstractItemModel::rowsInserted, this, &AbstractListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &AbstractListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &AbstractListModel::countChanged);
}

AbstractListModel::~AbstractListModel() = default;

int AbstractListModel::count() const
{
    return rowCount(QModelIndex());
}

int AbstractListModel::roleForName(const QString& roleName) const
{
    const QByteArray name = roleName.toUtf8();
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name) {
            return it.key();
        }
    }
    // An unknown name ends here with -1, which the named get() passes on to data() as the role, so
    // data() must cope with a role it does not have.
    qWarning() << "Missing role:" << roleName;
    return -1;
}

QVariantMap AbstractListModel::get(int row) const
{
    if (rowCount() <= row) {
        qCritical() << "error:"
                    << "row" << row << "not in range!";
        return QVariantMap();
    }
    QVariantMap map;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        map.insert(QString::fromUtf8(it.value().constData()), data(index(row, 0), it.key()));
    }
    return map;
}

QVariant AbstractListModel::get(int row, const QString& roleName) const
{
    return data(index(row, 0), roleForName(roleName));
}

} // namespace Models
