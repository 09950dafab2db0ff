#pragma once
// "RebuildPackageVD": rebuilds the disk group named by the key "ID" onto the disks of "Disks".
// A request without an "ID" and a "Disks" list of its own is refused with 7: the last ones could
// name another array by now.

#include "commands/Command.h"

#include "ql_api/QlApi.h"

class RebuildPackageVD : public Command<_Rebuild_Param> {
public:
    static constexpr size_t kMaxDisks = (ql::rebuild_param::kSize - ql::rebuild_param::kPDIDs) / 2; // 160
    static constexpr uint8_t kRebuildGroup = 2;

    RebuildPackageVD() : Command<_Rebuild_Param>("RebuildPackageVD", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    bool m_refused = false;
};
