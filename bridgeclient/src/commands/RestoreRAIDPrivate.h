/*
 * Overrides XML rendering alone, as RestoreRAID has no fields to check.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class RestoreRAIDPrivate : public AbstractCommandPrivate {
public:
    QString toXML() const override;
};

} // namespace Commands
