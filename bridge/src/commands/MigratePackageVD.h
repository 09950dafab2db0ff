#pragma once
// "MigratePackageVD": starts a RAID-level migration of the disk group named by the key "ID" onto
// a new disk list. The level rules are checked before anything is sent: an unknown target level
// or one ranked below the group's gives 14, a disk count the level cannot take 57. A request
// without an "ID" and a "Disks" list of its own is refused with 7: the last ones could name
// another array by now.

#include "commands/Command.h"
#include "commands/RaidRules.h"

#include "ql_api/QlApi.h"

class MigratePackageVD : public Command<_CreateOrModify_DG_Param> {
public:
    static constexpr size_t kMaxDisks = (ql::dg_param::kSize - ql::dg_param::kPDIDs) / 2; // 192

    MigratePackageVD() : Command<_CreateOrModify_DG_Param>("MigratePackageVD", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    void checkTarget();

    _Migrate_DG_Param m_migrate{};
    bool m_refused = false;
};
