/*
 * Reduces an array record or a disk record to one common set of background task values. The two
 * overloads of of() fill it, and operator== tells whether two such sets agree.
 */
#include "models/BackgroundTaskFields.h"

#include <bridgeclient/records/PDBridgeData.h>
#include <bridgeclient/records/PackageVDBridgeData.h>

namespace Models {

BackgroundTaskFields BackgroundTaskFields::of(const PackageVDBridgeData& array)
{
    BackgroundTaskFields fields;
    fields.array = true;
    fields.vdBGAType = array.vdBGA();
    fields.status = array.bgaStatus();
    fields.id = array.id();
    fields.percentage = array.bgaPercentage();
    const auto features = array.features();
    // The capability flags are derived from the record's feature list: a feature that is absent
    // gives false.
    fields.supportBGAControl = features.contains(PackageVDBridgeData::FeatureBGAControl);
    fields.supportBGAPercentage = features.contains(PackageVDBridgeData::FeatureBGAPercentage);
    fields.arrayName = array.name();
    return fields;
}

// Leaves array, vdBGAType and arrayName at their defaults. The kind is told by the array flag
// alone, so its default must stay false for a disk to be recognised as one.
BackgroundTaskFields BackgroundTaskFields::of(const PDBridgeData& disk)
{
    BackgroundTaskFields fields;
    fields.pdBGAType = disk.pdBGA();
    fields.status = disk.bgaStatus();
    fields.id = disk.id();
    fields.percentage = disk.bgaPercentage();
    const auto features = disk.features();
    fields.supportBGAControl = features.contains(PDBridgeData::FeatureBGAControl);
    fields.supportBGAPercentage = features.contains(PDBridgeData::FeatureBGAPercentage);
    return fields;
}

// Covers the fields of both kinds, so a new field has to be added here as well, or a difference in
// it goes unnoticed.
bool BackgroundTaskFields::operator==(const BackgroundTaskFields& other) const
{
    return array == other.array && vdBGAType == other.vdBGAType && pdBGAType == other.pdBGAType &&
           status == other.status && id == other.id && percentage == other.percentage &&
           supportBGAControl == other.supportBGAControl && supportBGAPercentage == other.supportBGAPercentage &&
           arrayName == other.arrayName;
}

} // namespace Models
