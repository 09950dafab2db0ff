/*
 * Keeps a control type and a pdID in a PDBGAControlPrivate, which renders them to XML, and signals
 * when either changes.
 */
#include "bridgeclient/commands/PDBGAControl.h"

#include "PDBGAControlPrivate.h"

namespace Commands {

PDBGAControl::PDBGAControl(QObject* parent) : AbstractCommand(std::make_unique<PDBGAControlPrivate>(), parent) {}

// Delegating to the first constructor creates the private object before the setters write to it.
// The signals they emit come before the caller can connect to them.
PDBGAControl::PDBGAControl(EnumTypes::BGAControlType bgaControl, int pdID, QObject* parent) : PDBGAControl(parent)
{
    setBGAControl(bgaControl);
    setPDID(pdID);
}

PDBGAControl::~PDBGAControl() = default;

PDBGAControlPrivate* PDBGAControl::d_func() const
{
    return static_cast<PDBGAControlPrivate*>(m_private);
}

EnumTypes::BGAControlType PDBGAControl::bgaControl() const
{
    return static_cast<EnumTypes::BGAControlType>(d_func()->bgaControl);
}

int PDBGAControl::pdID() const
{
    return d_func()->pdID;
}

void PDBGAControl::setBGAControl(EnumTypes::BGAControlType bgaControl)
{
    if (d_func()->bgaControl == static_cast<int>(bgaControl)) {
        return;
    }
    d_func()->bgaControl = static_cast<int>(bgaControl);
    emit bgaControlChanged(bgaControl);
}

void PDBGAControl::setPDID(int pdID)
{
    // On a fresh object setPDID(-1) matches the default and emits nothing.
    if (d_func()->pdID == pdID) {
        return;
    }
    d_func()->pdID = pdID;
    emit pdIDChanged(pdID);
}

} // namespace Commands
