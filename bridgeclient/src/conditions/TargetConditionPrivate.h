#pragma once

#include "bridgeclient/conditions/AbstractConditionPrivate.h"

#include <QList>

namespace Conditions {

// Private part shared by the capacity questions about a RAID level over a set of disks (a new
// array or a migration): the level and disks asked about, the capacities answered.
class TargetConditionPrivate : public AbstractConditionPrivate {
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

protected:
    explicit TargetConditionPrivate(QString requestName);

    /** Whether the question fields of the concrete condition are set. */
    virtual bool ownFieldsSet() const { return true; }
    /** The concrete condition's fields, which stand between the disks and the level. */
    virtual QVector<XMLSerializationHelper::Field> ownFields() const { return {}; }

private:
    QString m_requestName;
};

} // namespace Conditions
