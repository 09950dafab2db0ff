#pragma once
// What a background activity row is made from: the fields of one array or disk record that the
// task list reads. Taken from the record the storage lists already hold, or decoded from the
// record's text; both give the same values.

#include <vocabulary/EnumTypes.h>

#include <QString>

namespace Models {

class PackageVDBridgeData;
class PDBridgeData;

struct BackgroundTaskFields {
    bool array = false; // else a disk
    EnumTypes::VDBGAType vdBGAType = EnumTypes::VDBGAType::VDBGA_Undefined;
    EnumTypes::PDBGAType pdBGAType = EnumTypes::PDBGAType::PDBGA_Undefined;
    EnumTypes::BGAStatusType status = EnumTypes::BGAStatusType::BGAStatus_Undefined;
    int id = -1;
    int percentage = 0;
    bool supportBGAControl = false;
    bool supportBGAPercentage = false;
    QString arrayName;

    static BackgroundTaskFields of(const PackageVDBridgeData& array);
    static BackgroundTaskFields of(const PDBridgeData& disk);

    bool operator==(const BackgroundTaskFields& other) const;
    bool operator!=(const BackgroundTaskFields& other) const { return !(*this == other); }
};

} // namespace Models
