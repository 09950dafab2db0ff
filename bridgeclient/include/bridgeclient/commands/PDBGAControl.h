#pragma once
// Restarts, pauses, resumes or aborts the background task running on a disk.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class PDBGAControlPrivate;

class PDBGAControl : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(EnumTypes::BGAControlType bgaControl READ bgaControl WRITE setBGAControl NOTIFY bgaControlChanged)
    Q_PROPERTY(int pdID READ pdID WRITE setPDID NOTIFY pdIDChanged)

public:
    explicit PDBGAControl(QObject* parent = nullptr);
    /** Applies both values through their setters, signalling those that are set. */
    PDBGAControl(EnumTypes::BGAControlType bgaControl, int pdID, QObject* parent = nullptr);
    ~PDBGAControl() override;

    EnumTypes::BGAControlType bgaControl() const;
    int pdID() const;

    void setBGAControl(EnumTypes::BGAControlType bgaControl);
    void setPDID(int pdID);

signals:
    void bgaControlChanged(EnumTypes::BGAControlType bgaControl);
    void pdIDChanged(int pdID);

private:
    PDBGAControlPrivate* d_func() const;
};

} // namespace Commands
