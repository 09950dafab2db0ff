#pragma once
// Info class "PD": a physical disk of the selected adapter (size, RAID role, the package virtual
// disk a dedicated spare serves, device type, link speed, attachment, features, identity,
// background activity and, when the adapter polls SMART, its attribute table); or the list of
// every disk with its role and size.

#include "core/Info.h"

class PdInfo : public Info {
public:
    PdInfo() : Info("PD") {}

    /** False when the disk is not found; else whether its RAID status was found. */
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override;
    void getArray(unsigned int adapter, std::string& out) override;
};
