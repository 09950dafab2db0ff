/*
 * Turns a path into an "open" command text, and splits such a text back into arguments for
 * ToolStarter, with no shell involved.
 */
#include "app/AbstractLaunchHelper.h"

#include "app/ToolStarter.h"

#include <platform/Tools.h>

#include <QProcess>
#include <QStringList>

AbstractLaunchHelper::AbstractLaunchHelper(QObject* parent) : QObject(parent) {}

QString AbstractLaunchHelper::formatAsOpenBundle(const QString& path)
{
    return QStringLiteral("open \"%1\"").arg(path);
}

bool AbstractLaunchHelper::startDetached(const QString& command)
{
    QStringList words = QProcess::splitCommand(command);
    // The empty check must come first, as takeFirst() needs a non-empty list.
    if (words.isEmpty() || words.takeFirst() != QLatin1String("open"))
        return false;
    return ToolStarter::start(QString::fromLatin1(platform::Tools::kOpen), words);
}
