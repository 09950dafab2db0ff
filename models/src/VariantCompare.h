#pragma once
// Three-way comparison of two values for the sorting proxies: by value for numbers, texts, dates
// and times, and for the vocabulary's enumerations through their registered comparators.

#include <QVariant>

namespace Models {

inline int compareVariants(const QVariant& left, const QVariant& right)
{
    // Qt 5's ordering of variants is the one that knows registered comparators.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (left < right) {
        return -1;
    }
    if (right < left) {
        return 1;
    }
    QT_WARNING_POP
    return 0;
}

} // namespace Models
