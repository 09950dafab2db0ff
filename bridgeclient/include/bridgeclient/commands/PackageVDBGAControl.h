#pragma once
// Restarts, pauses, resumes or aborts the background task running on an array.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class PackageVDBGAControlPrivate;

class PackageVDBGAControl : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(EnumTypes::BGAControlType bgaControl READ bgaControl WRITE setBGAControl NOTIFY bgaControlChanged)
    Q_PROPERTY(int packageVDID READ packageVDID WRITE setPackageVDID NOTIFY packageVDIDChanged)

public:
    explicit PackageVDBGAControl(QObject* parent = nullptr);
    /** Applies both values through their setters, signalling those that are set. */
    PackageVDBGAControl(EnumTypes::BGAControlType bgaControl, int packageVDID, QObject* parent = nullptr);
    ~PackageVDBGAControl() override;

    EnumTypes::BGAControlType bgaControl() const;
    int packageVDID() const;

    void setBGAControl(EnumTypes::BGAControlType bgaControl);
    void setPackageVDID(int packageVDID);

signals:
    void bgaControlChanged(EnumTypes::BGAControlType bgaControl);
    void packageVDIDChanged(int packageVDID);

private:
    PackageVDBGAControlPrivate* d_func() const;
};

} // namespace Commands
