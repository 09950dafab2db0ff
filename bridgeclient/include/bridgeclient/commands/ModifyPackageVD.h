#pragma once
// Changes the RAID level of an array in place (two-bay devices). The level is not checked here:
// the device judges it.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class ModifyPackageVDPrivate;

class ModifyPackageVD : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int packageVDID READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::RAIDType raid READ raid WRITE setRaid NOTIFY raidChanged)

public:
    explicit ModifyPackageVD(QObject* parent = nullptr);
    ~ModifyPackageVD() override;

    int id() const;
    EnumTypes::RAIDType raid() const;

    void setID(int id);
    void setRaid(EnumTypes::RAIDType raid);

signals:
    void idChanged();
    void raidChanged();

private:
    ModifyPackageVDPrivate* d_func() const;
};

} // namespace Commands
