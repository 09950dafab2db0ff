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
