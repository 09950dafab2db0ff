/*
 * State of the OEM status question. The fields start at -1, which checkSerializationContent reads
 * as unset for type and value, and parseAnswer uses as oemID when the element is missing.
 */
#pragma once

#include "bridgeclient/conditions/AbstractConditionPrivate.h"

namespace Conditions {

class GetOEMStatusPrivate : public AbstractConditionPrivate {
public:
    QString toXML() const override;
    bool checkSerializationContent() const override;
    bool parseAnswer(const QString& answer) override;

    int oemType = -1;  // EnumTypes::OEMType
    int oemValue = -1; // EnumTypes::OEMValueType
    int oemID = -1;
};

} // namespace Conditions
