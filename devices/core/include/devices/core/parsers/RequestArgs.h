#pragma once
// Argument records of the bridge requests that the device families handle themselves. Plain value
// records, one per request, fields in the order in which the request parsers read them.
// Integers start at -1, flags false, texts and lists empty, bytes (the LED records) zero.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor {

struct AdapterConfigArgs {
    bool alarmOn = false;
    std::string alias;
    bool autoRebuild = false;
    int32_t diskCheckSpeed = -1;
    int32_t initSpeed = -1;
    int32_t migrateSpeed = -1;
    int32_t rebuildSpeed = -1;
    bool smartPoll = false;
    int32_t syncSpeed = -1;
};

struct AddScheduleArgs {
    int32_t adapterId = -1;
    int32_t packageVDId = -1;
    int32_t scheduleType = -1;
    std::string settingDate;
    int32_t settingDateSupplement = -1;
    std::string settingTime;
    int32_t vdBGAType = -1;
};

struct CheckPackageVDArgs {
    int32_t checkType = -1;
    int32_t id = -1;
};

struct CheckScheduleArgs {};

struct CreatePackageVDArgs {
    std::vector<int32_t> disks;
    int32_t initType = -1;
    std::string name;
    int32_t parityNumber = -1;
    int32_t pdCache = -1;
    int32_t raid = -1;
    bool spare = false;
    int32_t spareDiskId = -1;
    int32_t stripeSize = -1;
};

struct DeletePackageVDArgs {
    int32_t id = -1;
};

struct ModifyPackageVDArgs {
    int32_t id = -1;
    int32_t raid = -1;
};

struct FreePDArgs {
    int32_t diskId = -1;
};

struct InitPackageVDArgs {
    int32_t id = -1;
    int32_t initType = -1;
};

struct InitScheduleArgs {
    std::string dbPath;
};

struct MediaPatrolPDArgs {
    int32_t id = -1;
};

struct MigratePackageVDArgs {
    std::vector<int32_t> disks;
    int32_t id = -1;
    int32_t parityNumber = -1;
    int32_t raid = -1;
};

struct OEMCommandArgs {
    int32_t oemId = -1;
    int32_t oemType = -1;
    int32_t oemValue = -1;
};

struct PackageVDBGAControlArgs {
    int32_t bgaControl = -1;
    int32_t packageVDId = -1;
};

struct PackageVDConfigArgs {
    int32_t id = -1;
    std::string name;
    int32_t pdCache = -1;
    int32_t vdCache = -1;
};

struct PackageVDDSpareArgs {
    int32_t diskId = -1;
    int32_t packageVDId = -1;
};

struct PDBGAControlArgs {
    int32_t bgaControl = -1;
    int32_t pdId = -1;
};

struct PDConfigArgs {
    int32_t id = -1;
    int32_t pdCache = -1;
};

struct RebuildPackageVDArgs {
    std::vector<int32_t> disks;
    int32_t id = -1;
};

struct RemoveScheduleArgs {
    int32_t index = -1;
};

struct RescanArgs {};

struct RestoreRAIDArgs {};

struct SetPDFreeArgs {
    int32_t id = -1;
};

struct SparePDArgs {
    int32_t diskId = -1;
};

struct UploadArgs {
    std::string address;
    int32_t fileType = -1;
};

struct CancelRAIDRequestArgs {};

struct PrepareRAIDModificationArgs {};

struct LEDGroupMonoConfigurationArgs {
    uint8_t id = 0;
    uint8_t intensity = 0;
    uint8_t blink = 0;
};

/** One LED group's animated colour configuration. Colour entry k (red, green, blue, intensity)
 *  and white entry k belong to the colour whose request identifier is k + 1. */
struct LEDGroupRGBConfigurationArgs {
    static constexpr std::size_t ColorCount = 8;

    uint8_t id = 0;
    uint8_t sequenceType = 0;
    uint8_t globalBrightness = 0;
    uint8_t colorQuantity = 0;
    uint8_t highDelayValue = 0;
    uint8_t lowDelayValue = 0;
    uint8_t rampUpValue = 0;
    uint8_t rampDownValue = 0;
    std::array<std::array<uint8_t, 4>, ColorCount> colorTable{};
    std::array<uint8_t, ColorCount> whiteTable{};
};

struct LEDAllGroupsRGBConfigurationArgs {
    std::vector<LEDGroupRGBConfigurationArgs> groups;
};

struct USBHighestSpeedSettingsArgs {
    uint8_t highestSettings = 0;
};

struct LEDIntegrationArgs {
    bool included = false;
    uint8_t intensity = 0;
};

/** Device kinds an LED configuration is synchronised with, in request order, without repeats. */
struct SyncDevicesArgs {
    std::vector<int32_t> devices;
};

struct GetCreateTargetArgs {
    std::vector<uint64_t> disks;
    int32_t raid = -1;
    int32_t parityNumber = -1;
};

struct GetMigrateTargetArgs {
    std::vector<uint64_t> disks;
    int32_t id = -1;
    int32_t raid = -1;
    int32_t parityNumber = -1;
};

struct GetModifyTargetArgs {
    int32_t id = -1;
    int32_t raid = -1;
};

struct GetOEMStatusArgs {
    int32_t oemType = -1;
    int32_t oemValue = -1;
};

} // namespace Kelvor
