#pragma once
// Drives of the simulated machine. Plugging one adds its registry entries (a USB device, its
// block storage device with driver, the whole media and a partition scheme with one media per
// partition, each with its BSD name), its disks in the disk arbitration and, for the mounts
// that the approval sessions allow, mount-table entries. Unplugging takes all of it away.

#include "platform/PropertyValue.h"
#include "platform/Registry.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform::sim {

class RegistryModel;
class DiskArbitrationModel;
struct ArbitratedDisk;

struct SimulatedPartition {
    std::string volumeName; // UTF-8
    std::string fsType = "hfs";
    uint64_t size = 1ull << 30;
    uint64_t blockSize = 4096; // the file system's block size
    bool mountable = true;
};

struct SimulatedDriveConfig {
    std::string bsdName = "disk4"; // "disk" and a unit number
    std::string serial = "SIMDRIVE0001";
    uint16_t vendorId = 0x1D7A;
    uint16_t productId = 0x0300;
    std::string vendorName = "Kelvor";
    std::string productName = "Sim Drive";
    std::string revision = "1.00";
    /** "Physical Interconnect"; empty leaves "Protocol Characteristics" out. */
    std::string interconnect = "USB";
    /** Bytes; 0 makes it the partitions' sum. */
    uint64_t size = 0;
    uint64_t preferredBlockSize = 512;
    /** "Removable" as the media publish it (a boolean); tests may give a number. */
    PropertyValue removable = PropertyValue::boolean(true);
    bool internal = false;
    std::vector<SimulatedPartition> partitions;
    /** A file system on the whole disk, without a partition table ("msdos"); empty: none.
     *  Such a drive has no partitions; its volume is named `wholeDiskVolumeName`. */
    std::string wholeDiskFileSystem;
    std::string wholeDiskVolumeName;
};

class DriveBay {
public:
    DriveBay(RegistryModel& registry, DiskArbitrationModel& arbitration);

    /** Plugs the drive; its USB device entry, or 0 when the BSD name is not "diskN" or is taken.
     *  Mounts that approval sessions refuse stay unmounted. */
    RegistryEntryId plug(const SimulatedDriveConfig& config);
    /** Plugs the drive under the first BSD name "diskN" free from unit `firstUnit` on (the
     *  config's name is not used); that name, or empty when none of the next 64 is free. */
    std::string plugAtFreeUnit(SimulatedDriveConfig config, unsigned firstUnit);
    /** What a successful erase does: the drive's partitions go and a new scheme holds an "EFI"
     *  partition (msdos, not mountable) and one volume of `fsType` named `volumeName`, which is
     *  mounted if the approval sessions agree. False when no such drive is plugged. */
    bool erase(const std::string& bsdName, const std::string& volumeName, const std::string& fsType);
    /** A listing of the drive's partition scheme, in the disk utility's layout; empty when none. */
    std::string listing(const std::string& bsdName) const;
    /** Unplugs the drive with that whole-disk BSD name; false when none is plugged. */
    bool unplug(const std::string& bsdName);
    /** The drive's block storage device entry (not a counted reference); 0 when none. */
    RegistryEntryId blockStorageDevice(const std::string& bsdName) const;
    /** The drive's whole media entry (not a counted reference); 0 when none. */
    RegistryEntryId wholeMedia(const std::string& bsdName) const;
    void reset();

private:
    struct Plugged {
        RegistryEntryId usbDevice = 0;
        RegistryEntryId blockDevice = 0;
        RegistryEntryId wholeMedia = 0;
        RegistryEntryId scheme = 0;
        SimulatedDriveConfig config; // partitions as they are now
        uint64_t size = 0;
        std::vector<RegistryEntryId> partitionEntries;
    };

    /** Adds the partitions' media under the scheme; their disks for the arbitration. */
    std::vector<ArbitratedDisk> addPartitions(Plugged& plugged, const std::string& whole);

    RegistryModel& registry_;
    DiskArbitrationModel& arbitration_;
    mutable std::mutex mutex_;
    std::map<std::string, Plugged> drives_;
};

} // namespace platform::sim
