#pragma once
// Info class "PackageVD": a package virtual disk (a disk group carrying one virtual disk, named
// by the group id) with its members, spares, state, sizes, settings, background activity and,
// during a migration, its target; or the list of every package virtual disk.

#include "core/Info.h"

class PackageVDInfo : public Info {
public:
    PackageVDInfo() : Info("PackageVD") {}

    /** False when the group, or its virtual disk, is not found; true without an answer for a
     *  virtual disk of size 0; else whether the settings (no activity) or the activity status
     *  was found. */
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override;
    void getArray(unsigned int adapter, std::string& out) override;
};
