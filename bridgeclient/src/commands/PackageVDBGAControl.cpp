/*
 * Keeps a control type and a packageVDID in a PackageVDBGAControlPrivate, which renders them to
 * XML. The setters ignore equal values, and otherwise store before they signal.
 */
#include "bridgeclient/commands/PackageVDBGAControl.h"

#include "PackageVDBGAControlPrivate.h"

namespace Commands {

PackageVDBGAControl::PackageVDBGAControl(QObject* parent)
    : AbstractCommand(std::make_unique<PackageVDBGAControlPrivate>(), parent)
{
}

// The delegated constructor must run first, because the setters go through d_func() to the private
// object it creates.
PackageVDBGAControl::PackageVDBGAControl(EnumTypes::BGAControlType bgaControl, int packageVDID, QObject* parent)
    : PackageVDBGAControl(parent)
{
    setBGAControl(bgaControl);
    setPackageVDID(packageVDID);
}

PackageVDBGAControl::~PackageVDBGAControl() = default;

PackageVDBGAControlPrivate* PackageVDBGAControl::d_func() const
{
    return static_cast<PackageVDBGAControlPrivate*>(m_private);
}

EnumTypes::BGAControlType PackageVDBGAControl::bgaControl() const
{
    return static_cast<EnumTypes::BGAControlType>(d_func()->bgaControl);
}

int PackageVDBGAControl::packageVDID() const
{
    return d_func()->packageVDID;
}

void PackageVDBGAControl::setBGAControl(EnumTypes::BGAControlType bgaControl)
{
    if (d_func()->bgaControl == static_cast<int>(bgaControl)) {
        return;
    }
    d_func()->bgaControl = static_cast<int>(bgaControl);
    emit bgaControlChanged(bgaControl);
}

void PackageVDBGAControl::setPackageVDID(int packageVDID)
{
    if (d_func()->packageVDID == packageVDID) {
        return;
    }
    d_func()->packageVDID = packageVDID;
    // A slot connected directly that calls packageVDID() already sees the new value, since the
    // store precedes the signal.
    emit packageVDIDChanged(packageVDID);
}

} // namespace Commands
