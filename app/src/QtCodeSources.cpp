#include "app/QtCodeSources.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

// Each names a folder, a file or a plugin Qt loads code from, or turns the QML cache on whatever
// else says.
const char* const kCodeVariables[] = {"QT_QPA_PLATFORM_PLUGIN_PATH",
                                      "QT_PLUGIN_PATH",
                                      "QML2_IMPORT_PATH",
                                      "QT_QPA_PLATFORM",
                                      "QML_FORCE_DISK_CACHE",
                                      "QT_QUICK_CONTROLS_STYLE",
                                      "QT_QUICK_CONTROLS_STYLE_PATH",
                                      "QT_QUICK_CONTROLS_CONF"};

} // namespace

void QtCodeSources::closeToTheUser()
{
    for (const char* name : kCodeVariables)
        qunsetenv(name);
    // The QML engine neither looks for a compiled unit in the cache folder nor writes one there: a
    // unit found there is run without reading its source. The program's own QML is compiled in.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Shader programs compiled by the graphics driver are cached in the same folder and handed back
    // to the driver as they are.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
}
