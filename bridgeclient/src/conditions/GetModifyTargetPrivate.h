/*
 * Holds the question and answer of the modify condition. The id and level must differ from -1
 * before a request is written; the remaining fields are overwritten by parseAnswer.
 */
#pragma once

#include "bridgeclient/conditions/AbstractConditionPrivate.h"

#include <QList>

namespace Conditions {

class GetModifyTargetPrivate : public AbstractConditionPrivate {
public:
    QString toXML() const override;
    bool checkSerializationContent() const override;
    bool parseAnswer(const QString& answer) override;

    int id = -1;
    int raid = -1;         // EnumTypes::RAIDType
    quint64 available = 0; // bytes
    quint64 backup = 0;    // bytes
    quint64 unused = 0;    // bytes
    bool acceptable = false;
    QList<int> diskList;
    QList<quint64> capacityList; // bytes
};

} // namespace Conditions
