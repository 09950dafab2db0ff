#pragma once
// What the schedule list needs to know of the current device's arrays: which one is selected and
// what each is called. The array list model provides it; tests provide their own.

#include <QMap>
#include <QString>

namespace Models {

class ArrayDirectory {
public:
    virtual ~ArrayDirectory() = default;

    /** The id of the selected array; -1 when none is selected. */
    virtual int currentArrayID() const = 0;
    /** Array id to array name, for the arrays of the current device. */
    virtual QMap<int, QString> arrayNames() const = 0;
};

} // namespace Models
