/*
 * Holds both sides of GetCreateTarget: the RAID type and disks that are sent, and the sizes that
 * parseAnswer writes. The parity number is computed, not stored.
 */
#pragma once

#include "bridgeclient/conditions/AbstractConditionPrivate.h"

#include <QList>

namespace Conditions {

class GetCreateTargetPrivate : public AbstractConditionPrivate {
public:
    QString toXML() const override;
    bool checkSerializationContent() const override;
    bool parseAnswer(const QString& answer) override;

    int parityNumber() const;

    int raid = -1; // EnumTypes::RAIDType
    QList<int> disks;
    quint64 available = 0; // bytes
    quint64 backup = 0;    // bytes
    quint64 unused = 0;    // bytes
};

} // namespace Conditions
