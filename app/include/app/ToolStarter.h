#pragma once
// The one way the interface starts a program outside the application: through the platform's
// tools, with an argument vector and no shell. Tests put a recording runner in its place, so that
// no test ever starts a real program.

#include <QString>
#include <QStringList>

#include <functional>

class ToolStarter {
public:
    using Runner = std::function<bool(const QString& program, const QStringList& arguments)>;

    /** Starts `program` (a system path such as "/usr/bin/open") with `arguments`, without waiting
     *  for it; true when it started. */
    static bool start(const QString& program, const QStringList& arguments);
    /** Starts a command made by AbstractLaunchHelper::formatAsOpenBundle. Its words are split as
     *  quoted words are (never by a shell), and only the "open" tool is started. */
    static bool startOpenCommand(const QString& command);
    /** Puts `runner` in place of the platform's tools (an empty one puts them back); returns the
     *  runner it replaced. */
    static Runner setRunner(Runner runner);
};
