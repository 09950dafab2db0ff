/*
 * Base for launch helpers, with a helper that builds an open command line.
 */
#include "devices/core/AbstractLaunchHelper.h"

AbstractLaunchHelper::AbstractLaunchHelper(QObject* parent) : QObject(parent) {}

AbstractLaunchHelper::~AbstractLaunchHelper() = default;

QString AbstractLaunchHelper::formatAsOpenBundle(const QString& path)
{
    // The quotes keep a path with spaces together: /tmp/My App.app gives open "/tmp/My App.app".
    return QStringLiteral("open \"%1\"").arg(path);
}
