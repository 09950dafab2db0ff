/*
 * Answers whether the driver is already in place and whether administrator rights are needed,
 * choosing by the Darwin major version between a driver extension and a kernel extension. A
 * release that cannot be read counts as 0 and so takes the kernel extension branch.
 */
#include "app/QuilletDriverLoader.h"

#include <platform/Sysctl.h>
#include <platform/SystemExtensions.h>

#include <QCoreApplication>
#include <QStringList>

namespace Kelvor {

namespace {
constexpr int kDriverExtensionDarwin = 23;
}

QuilletDriverLoader::QuilletDriverLoader(QObject* parent)
    : QObject(parent), m_bundlePath(QCoreApplication::applicationDirPath())
{
}

int QuilletDriverLoader::compareVersions(const QString& left, const QString& right)
{
    const QStringList a = left.split(QLatin1Char('.'));
    const QStringList b = right.split(QLatin1Char('.'));
    // Parts compare as numbers and missing ones count as 0: 1.10 is above 1.9, and 1.2 equals
    // 1.2.0.
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qulonglong x = i < a.size() ? a[i].toULongLong() : 0;
        const qulonglong y = i < b.size() ? b[i].toULongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

int QuilletDriverLoader::darwinMajor()
{
    const auto release = platform::Sysctl::readString("kern.osrelease");
    if (!release)
        return 0;
    // Only the part before the first dot counts: "23.4.0" gives 23.
    return QString::fromStdString(*release).section(QLatin1Char('.'), 0, 0).toInt();
}

bool QuilletDriverLoader::isAlreadyInitialized()
{
    if (darwinMajor() >= kDriverExtensionDarwin) {
        const auto version = platform::SystemExtensions::enabledDriverExtensionVersion();
        return version &&
               compareVersions(QString::fromStdString(*version), QString::fromLatin1(kDriverExtensionVersion)) >= 0;
    }
    return platform::SystemExtensions::kernelExtensionLoaded();
}

bool QuilletDriverLoader::needAdminRights()
{
    if (darwinMajor() < kDriverExtensionDarwin)
        return true;
    // From kDriverExtensionDarwin on, rights are needed only while a kernel extension is still
    // loaded.
    return platform::SystemExtensions::kernelExtensionLoaded();
}

} // namespace Kelvor
