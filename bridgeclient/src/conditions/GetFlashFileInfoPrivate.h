/*
 * Declares the private half of the flash file info condition: the overrides that render, check and
 * parse it, and the fields they share, with type and deviceID starting at -1.
 */
#pragma once

#include "bridgeclient/conditions/AbstractConditionPrivate.h"

#include <QString>

namespace Conditions {

class GetFlashFileInfoPrivate : public AbstractConditionPrivate {
public:
    QString toXML() const override;
    bool checkSerializationContent() const override;
    bool parseAnswer(const QString& answer) override;

    QString address = QStringLiteral("xxxxxx");
    int ret = 0;   // EnumTypes::ErrorType
    int type = -1; // EnumTypes::FileType
    int deviceID = -1;
    QString version;
};

} // namespace Conditions
