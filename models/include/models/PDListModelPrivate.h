#pragma once
// Private part of the disk list: the shared refresh machinery over disk items, reading each
// disk's record (with its SMART table) on its own.

#include "models/ItemListModelPrivate.h"
#include "models/PDItem.h"
#include "models/PDListModel.h"

namespace Models {

class PDListModelPrivate : public ItemListModelPrivate<PDItem, PDListModel> {
public:
    PDListModelPrivate();

    bool extendBaseUpdateExistedItem(const PDItem::Ptr& item, bool* changed) const override;
    QVariant currentKey(const PDItem::Ptr& item) const override;
};

} // namespace Models
