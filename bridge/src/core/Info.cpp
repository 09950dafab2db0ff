/*
 * Supplies the default by which getSingle is refused during an upload.
 */
#include "core/Info.h"

bool Info::noCheck() const
{
    return false;
}
