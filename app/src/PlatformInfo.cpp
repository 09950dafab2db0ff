#include "app/PlatformInfo.h"

#include <platform/Sysctl.h>

PlatformInfo::PlatformInfo(QQmlEngine*, QJSEngine*, QObject* parent) : QObject(parent) {}

QString PlatformInfo::os()
{
    const auto type = platform::Sysctl::readString("kern.ostype");
    return type && *type == "Darwin" ? QStringLiteral("osx") : QStringLiteral("unknown");
}
