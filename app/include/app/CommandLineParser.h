#pragma once
// The program's two options, "minimized" and "show-debug-info", each taking "true" or "false".
// Each reader parses on its own, so either option may appear without disturbing the other.

#include <QStringList>

class CommandLineParser {
public:
    /** True only when the arguments parse and "minimized" is given as exactly "true". */
    static bool isStartedInMinimizedWindowMode(const QStringList& arguments);
    /** The value of "show-debug-info" (default "true") when the arguments parse or the option
     *  is given; false when the parse fails and the option is absent. */
    static bool showDebugInfoEnabled(const QStringList& arguments);
};
