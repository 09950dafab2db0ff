#pragma once
// The row access that the array and disk lists share over their common refresh machinery: the
// rows, the roles and the current item. Model derives from ItemListModel<Item, Model> and keeps
// its own signals and invokables; its private part derives from ItemListModelPrivate<Item, Model>.

#include "models/AbstractListModel.h"
#include "models/ItemListModelPrivate.h"

#include <QHash>
#include <QModelIndex>
#include <QVariant>
#include <QVector>

#include <memory>

namespace Models {

template <typename Item, typename Model> class ItemListModel : public AbstractListModel {
public:
    using Ptr = std::shared_ptr<Item>;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : rows()->items.size();
    }
    QVariant data(const QModelIndex& index, int role) const override { return rows()->data(index, role); }
    QHash<int, QByteArray> roleNames() const override { return rows()->template roleNames<Item>(); }

    const QVector<Ptr>& data() const { return rows()->items; }
    Item* currentItem() const { return rows()->current.get(); }
    const Ptr& currentItemPtr() const { return rows()->current; }

protected:
    using AbstractListModel::AbstractListModel;

private:
    ItemListModelPrivate<Item, Model>* rows() const
    {
        return static_cast<ItemListModelPrivate<Item, Model>*>(m_private.get());
    }
};

} // namespace Models
