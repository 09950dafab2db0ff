/*
 * Answers two yes-or-no questions from the argument list. Each call parses the list afresh and
 * keeps no state.
 */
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
    // Only the exact value counts: --minimized=true gives true, while --minimized=1, a missing
    // option or a failed parse gives false.
    return parser.parse(arguments) && parser.isSet(kMinimized) && parser.value(kMinimized) == kTrue;
}

bool CommandLineParser::showDebugInfoEnabled(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    const bool parsed = parser.parse(arguments);
    // A failed parse matters only if the option itself was not found. With no arguments the
    // default "true" applies; an unknown --foo alone gives false, but --foo --show-debug-info=true
    // still gives true.
    if (!parsed && !parser.isSet(kShowDebugInfo))
        return false;
    return parser.value(kShowDebugInfo) == kTrue;
}
