/*
 * Overrides only the rendering, because there are no values to check.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class CancelRAIDRequestPrivate : public AbstractCommandPrivate {
public:
    QString toXML() const override;
};

} // namespace Commands
