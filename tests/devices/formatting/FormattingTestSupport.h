#pragma once
// What the formatting tests share: blank array drives on the simulated machine, the simulated
// disk utility's calls, dump files on volumes, and turning the event loop until something holds.

#include "DriveTestSupport.h"
#include "devices/core/formatting/DiskFormatter.h"
#include "devices/core/formatting/DiskFormatterTask.h"
#include "devices/core/formatting/DumpFileManager.h"
#include "platform/Paths.h"
#include "sim/ToolsModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

/** The tests' way to the tasks a formatter keeps. */
class DiskFormatterTestAccess {
public:
    static DiskFormatterTask* task(const DiskFormatter& formatter, const QString& uniqueTaskId)
    {
        return formatter.task(uniqueTaskId);
    }
};

/** The tests' way into a task: its state and the drives of its array. */
class DiskFormatterTaskTestAccess {
public:
    using State = DiskFormatterTask::State;
    static constexpr State Created = DiskFormatterTask::Created;
    static constexpr State Activated = DiskFormatterTask::Activated;
    static constexpr State Started = DiskFormatterTask::Started;
    static constexpr State Finished = DiskFormatterTask::Finished;

    static State state(const DiskFormatterTask& task) { return task.state(); }
    static void setArrayDrives(DiskFormatterTask& task, const Kelvor::ArrayDriveIdentity& identity)
    {
        task.setArrayDrives(identity);
    }
    static Kelvor::ArrayDriveIdentity arrayDrives(const DiskFormatterTask& task) { return task.arrayDrives(); }
};

namespace tw::test {

/** A new array's drive as the enclosure presents it: no partition scheme content yet. */
inline platform::sim::SimulatedDriveConfig blankDrive(const std::string& bsdName)
{
    platform::sim::SimulatedDriveConfig config = driveConfig(bsdName);
    config.size = 4'000'000'000;
    return config;
}

/** Turns the event loop until `done` holds; false after a generous bound. */
inline bool waitUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/** The disk utility's recorded calls, each joined with spaces. */
inline std::vector<std::string> diskUtilityCalls()
{
    std::vector<std::string> joined;
    for (const auto& call : platform::sim::ToolState("diskutil").calls()) {
        std::string line;
        for (const std::string& argument : call)
            line += (line.empty() ? "" : " ") + argument;
        joined.push_back(line);
    }
    return joined;
}

/** The dump file's place on a volume mounted at `mountPoint` ("/Volumes/Media"). */
/** Removes the simulated volumes' folders and the dump-file backup: a dump file a test wrote,
 *  copied or restored there is what the next test would find. */
inline void removeVolumesAndBackup()
{
    DumpFileManager::deleteConfigFileBackup();
    std::filesystem::remove_all(platform::Paths::system("/Volumes"));
}

inline std::string dumpFileOn(const std::string& mountPoint)
{
    return platform::Paths::system(mountPoint) + "/" + DumpFileManager::configFileName.toStdString();
}

inline bool writeFile(const std::string& path, const QByteArray& content)
{
    platform::Paths::makeDirs(QFileInfo(QString::fromStdString(path)).path().toStdString());
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QByteArray readFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline mode_t modeOf(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

} // namespace tw::test
