/*
 * Starts external programs through one replaceable runner, or through the platform tools when none
 * is set; startOpenCommand turns a command line into such a start.
 */
#include "app/ToolStarter.h"

#include <platform/Tools.h>

#include <QProcess>

#include <string>
#include <utility>
#include <vector>

namespace {

bool startWithPlatformTools(const QString& program, const QStringList& arguments)
{
    std::vector<std::string> argv;
    argv.reserve(static_cast<size_t>(arguments.size()));
    for (const QString& argument : arguments)
        argv.push_back(argument.toUtf8().toStdString());
    return platform::Tools::start(program.toUtf8().toStdString(), argv) == platform::ret::kSuccess;
}

ToolStarter::Runner& currentRunner()
{
    static ToolStarter::Runner runner;
    return runner;
}

} // namespace

bool ToolStarter::start(const QString& program, const QStringList& arguments)
{
    const Runner& runner = currentRunner();
    return runner ? runner(program, arguments) : startWithPlatformTools(program, arguments);
}

bool ToolStarter::startOpenCommand(const QString& command)
{
    QStringList words = QProcess::splitCommand(command);
    // The first word must be exactly open and is removed; open "My Disk" leaves the single
    // argument My Disk.
    if (words.isEmpty() || words.takeFirst() != QLatin1String("open"))
        return false;
    return start(QString::fromLatin1(platform::Tools::kOpen), words);
}

// Returns the previous runner so the caller can put it back; an empty one brings back the platform
// tools.
ToolStarter::Runner ToolStarter::setRunner(Runner runner)
{
    return std::exchange(currentRunner(), std::move(runner));
}
