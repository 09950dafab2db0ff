#include "app/AddressOpener.h"

#include "models/StoreOwnership.h"

#include <platform/Authorization.h>

#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

AddressOpener::AddressOpener(QObject* parent) : QObject(parent) {}

bool AddressOpener::open(const QUrl& address)
{
    if (!address.isValid() || address.isRelative())
        return false;
    if (!StoreOwnership::runsOnBehalfOfAnotherUser())
        return QDesktopServices::openUrl(address);
    // Qt would start the desktop's opener with the process's own users, the administrator among
    // them; it is started here as the user instead, found as Qt finds it.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        qWarning("No program to open %s with was found", qPrintable(address.toDisplayString()));
        return false;
    }
    return platform::Authorization::startAsRealUser(QFile::encodeName(opener).toStdString(),
                                                    {address.toEncoded().toStdString()});
}

bool AddressOpener::openAddress(const QUrl& address) const
{
    return open(address);
}
