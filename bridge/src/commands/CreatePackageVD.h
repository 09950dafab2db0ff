#pragma once
// "CreatePackageVD": builds an array (one disk group holding one virtual disk of all its space)
// from a disk list, in one request on adapters that can, else as the group and then the virtual
// disk; then sets the member disks' write cache and the dedicated spare. The key "ID" is not
// used. Fields a request leaves out keep the previous request's values; a request without a
// "Disks" list of its own is refused with 7 (the USB rescan still runs).

#include "commands/Command.h"

#include <cstdint>

struct _Create_PackageVD_Param_Bridge {
    uint8_t name[16]; // at most 15 characters and a zero
    uint8_t raidMode;
    uint8_t spare; // non-zero: make spareDisk a dedicated spare of the new group
    uint16_t spareDisk;
    uint8_t diskCount;
    uint16_t disks[128];
    uint16_t stripeSize; // KiB
    uint32_t blockSize;  // from the first member, by run
    uint8_t pdCache;
    uint8_t initType;
    uint8_t parityCount;
    uint8_t roundingScheme;
};

class CreatePackageVD : public Command<_Create_PackageVD_Param_Bridge> {
public:
    static constexpr uint8_t kDiskNotFound = 9;
    static constexpr uint32_t kOneStepCreation = 1u << 1; // AdvancedFeatures2

    CreatePackageVD() : Command<_Create_PackageVD_Param_Bridge>("CreatePackageVD", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    void createArray();
    void create(bool oneStep, uint16_t& group);
    void setDiskCache(uint16_t group);

    bool m_refused = false;
};
