#pragma once
// "PackageVDConfig": changes the name and cache settings of the array whose disk-group id is the
// key "ID". The group's and its virtual disk's settings are read afresh for every request, so a
// field the request leaves out keeps the controller's current value; the group settings are
// written first, then the virtual disk's.

#include "commands/Command.h"

#include "ql_api/QlApi.h"

struct _PVD_CONFIG {
    _DG_CONFIG group;
    _LD_Config virtualDisk;
};

class PackageVDConfig : public Command<_PVD_CONFIG> {
public:
    static constexpr uint8_t kNotFound = 8;

    PackageVDConfig() : Command<_PVD_CONFIG>("PackageVDConfig", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    uint16_t m_vdId = 0;
    bool m_found = false;
};
