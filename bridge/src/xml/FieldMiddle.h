#pragma once
// A field of a record: one text (SingleField) or a list of texts (ArrayField). Owned by its
// record and deleted through this base.

#include "xml/Mid2XML.h"

class FieldMiddle : public Mid2XML {
public:
    ~FieldMiddle() override = default;
};
