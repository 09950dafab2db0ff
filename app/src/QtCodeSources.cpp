#include "app/QtCodeSources.h"

#include <QCoreApplication>
#include <QtGlobal>

void QtCodeSources::closeToTheUser()
{
    // The QML engine neither looks for a compiled unit in the cache folder nor writes one there: a
    // unit found there is run without reading its source. The program's own QML is compiled in.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Shader programs compiled by the graphics driver are cached in the same folder and handed back
    // to the driver as they are.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
}

QString QtCodeSources::firstPluginOption(const QStringList& arguments)
{
    static const QStringList qtOptions{QStringLiteral("platformpluginpath"), QStringLiteral("platform"),
                                       QStringLiteral("platformtheme"),      QStringLiteral("plugin"),
                                       QStringLiteral("qmljsdebugger"),      QStringLiteral("style"),
                                       QStringLiteral("stylesheet"),         QStringLiteral("testability")};
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (qtOptions.contains(name))
            return argument;
    }
    return QString();
}
