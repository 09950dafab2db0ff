#include "app/AddressOpener.h"

#include "models/StoreOwnership.h"

#include <platform/Tools.h>

#include <QDesktopServices>
#include <QtDebug>

AddressOpener::AddressOpener(QObject* parent) : QObject(parent) {}

bool AddressOpener::open(const QUrl& address)
{
    if (!address.isValid() || address.isRelative())
        return false;
    if (!StoreOwnership::runsOnBehalfOfAnotherUser())
        return QDesktopServices::openUrl(address);
    // Qt would start the system's opener with the process's own users, the administrator among
    // them; the platform starts it as the user instead.
    const platform::ReturnCode started =
        platform::Tools::startAsRealUser(platform::Tools::kOpen, {address.toEncoded().toStdString()});
    if (started != platform::ret::kSuccess) {
        qWarning("%s was not opened: the opener did not start (%#x)", qPrintable(address.toDisplayString()), started);
        return false;
    }
    return true;
}

bool AddressOpener::openAddress(const QUrl& address) const
{
    return open(address);
}
