#pragma once
// Private part of every list model, and the one rule by which a model turns the properties of its
// item class into roles: every property but QObject's own, in meta-object order (base classes
// first), numbered from Qt::UserRole + 1 and named after the property.

#include <QByteArray>
#include <QHash>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace Models {

class AbstractListModel;

class AbstractListModelPrivate {
public:
    AbstractListModelPrivate() = default;
    virtual ~AbstractListModelPrivate() = default;

    AbstractListModelPrivate(const AbstractListModelPrivate&) = delete;
    AbstractListModelPrivate& operator=(const AbstractListModelPrivate&) = delete;

    /** The role table of item class T, built once per process; GUI thread only. */
    template <typename T> const QHash<int, QByteArray>& roleNames() const
    {
        static const QHash<int, QByteArray> table = [] {
            QHash<int, QByteArray> roles;
            const QMetaObject& meta = T::staticMetaObject;
            const int first = QObject::staticMetaObject.propertyCount();
            for (int p = first; p < meta.propertyCount(); ++p) {
                roles.insert(Qt::UserRole + 1 + (p - first), QByteArray(meta.property(p).name()));
            }
            return roles;
        }();
        return table;
    }

    AbstractListModel* q_ptr = nullptr;
};

} // namespace Models
