#pragma once

#include "bridgeclient/commands/AbstractCommandPrivate.h"

#include <QList>
#include <QString>

namespace Commands {

class CreatePackageVDPrivate : public AbstractCommandPrivate {
public:
    CreatePackageVDPrivate();

    bool checkSerializationContent() const override;
    QString toXML() const override;

    int parityNumber() const;
    /** The disks in the order the request carries them. */
    QList<int> requestDisks() const;

    static int parityNumberOf(int raid);

    QString name;
    int raid = -1;          // EnumTypes::RAIDType
    int roundingScheme = 1; // EnumTypes::RoundingSchemeType, RoundingScheme_1G
    bool spare = false;
    int spareDiskID = 0;
    QList<int> disks;
    int stripeSize = 256; // EnumTypes::StripeSizeType
    int pdCache = 1;      // EnumTypes::PDCacheType, PDCache_Enable
    int initType = 2;     // EnumTypes::InitType, Init_BackGround
    bool sortAssignedDrives = false;
};

} // namespace Commands
