/*
 * Holds the address and file type for Upload; an empty address means that none has been set.
 */
#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

class UploadPrivate : public AbstractCommandPrivate {
public:
    bool checkSerializationContent() const override;
    QString toXML() const override;

    int fileType = 3; // EnumTypes::FileType, File_Firmware: fixed
    QString address;
};

} // namespace Commands
