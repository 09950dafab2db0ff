/*
 * Extends the shared target condition with an id that starts at -1, and overrides its two
 * own-field hooks.
 */
#pragma once

#include "TargetConditionPrivate.h"

namespace Conditions {

class GetMigrateTargetPrivate : public TargetConditionPrivate {
public:
    GetMigrateTargetPrivate();

    int id = -1;

protected:
    bool ownFieldsSet() const override;
    QVector<XMLSerializationHelper::Field> ownFields() const override;
};

} // namespace Conditions
