#include "app/AddressOpener.h"

#include "models/StoreOwnership.h"

#include <platform/Tools.h>

#include <QDesktopServices>

AddressOpener::AddressOpener(QObject* parent) : QObject(parent) {}

bool AddressOpener::open(const QUrl& address)
{
    if (!address.isValid() || address.isRelative())
        return false;
    if (!StoreOwnership::runsOnBehalfOfAnotherUser())
        return QDesktopServices::openUrl(address);
    // Qt would start the system's opener with the process's own users, the administrator among
    // them; the platform starts it as the user instead.
    return platform::Tools::startAsRealUser(platform::Tools::kOpen, {address.toEncoded().toStdString()}) ==
           platform::ret::kSuccess;
}

bool AddressOpener::openAddress(const QUrl& address) const
{
    return open(address);
}
