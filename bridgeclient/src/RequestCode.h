#pragma once
// A code field of a request object, held as an int, as the value that the request writer renders
// as its integer code (also for values without a key, which travel unchanged).

#include <QVariant>

template <typename Enum> QVariant requestCode(int value)
{
    return QVariant::fromValue(static_cast<Enum>(value));
}
