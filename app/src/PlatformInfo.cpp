#include "app/PlatformInfo.h"

#include <platform/Sysctl.h>

PlatformInfo::PlatformInfo(QQmlEngine*, QJSEngine*, QObject* parent) : QObject(parent) {}

QString PlatformInfo::os()
{
    // The system does not change under a running program: asked once, so the window's bindings
    // never wait on the system, however often they read it.
    static const QString answer = [] {
        const auto type = platform::Sysctl::readString("kern.ostype");
        return type && *type == "Darwin" ? QStringLiteral("osx") : QStringLiteral("unknown");
    }();
    return answer;
}
