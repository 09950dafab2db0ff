#include "app/CommandLineParser.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

const QString kMinimized = QStringLiteral("minimized");
const QString kShowDebugInfo = QStringLiteral("show-debug-info");
const QString kTrue = QStringLiteral("true");

// A fresh parser with both options and nothing else (no help or version option).
void addOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(kMinimized, QStringLiteral("Run in minimized window mode"),
                                        QStringLiteral("value"), QStringLiteral("false")));
    parser.addOption(QCommandLineOption(kShowDebugInfo, QStringLiteral("Show debug information"),
                                        QStringLiteral("value"), QStringLiteral("true")));
}

} // namespace

bool CommandLineParser::isStartedInMinimizedWindowMode(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.parse(arguments) && parser.isSet(kMinimized) && parser.value(kMinimized) == kTrue;
}

bool CommandLineParser::showDebugInfoEnabled(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    const bool parsed = parser.parse(arguments);
    if (!parsed && !parser.isSet(kShowDebugInfo))
        return false;
    return parser.value(kShowDebugInfo) == kTrue;
}

QString CommandLineParser::firstPluginOption(const QStringList& arguments)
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
