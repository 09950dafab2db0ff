#pragma once
// Erases one drive into a single journaled HFS+ volume with the system's disk utility, one
// command at a time: each mounted volume is unmounted, then the whole disk by force, the disk is
// erased and listed, and the listing must show a partition of it. The configuration dump file
// kept before is then put back on the new volume.
//
// Each command runs as its own process, off the calling thread; the executor reacts to its end
// and never waits for it. Every run ends with complete() and finished(true), or with failed()
// and finished(false), once.

#include "devices/core/AbstractDriveEntryPoint.h"
#include "devices/core/AbstractLaunchHelper.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace Kelvor {

class DiskUtilExecutor : public AbstractLaunchHelper {
    Q_OBJECT
public:
    enum Pipeline { NotStarted = 0, UnMount = 1, EraseDisk = 2, Verification = 3 };
    Q_ENUM(Pipeline)

    explicit DiskUtilExecutor(QObject* parent = nullptr);
    /** Kills a running command and deletes the dump file backup. */
    ~DiskUtilExecutor() override;

    /** Starts a run on the drive; a null drive or one without BSD name fails at once. */
    void executeScript(const std::shared_ptr<AbstractDriveEntryPoint>& drive);

signals:
    void complete();
    void failed();
    void finished(bool ok);

public slots:
    /** A command ended (or, from executeScript, nothing ran yet): start the next one. */
    void processNextStep(int exitCode, QProcess::ExitStatus exitStatus);
    /** The command could not be started: the run fails. */
    void parseProcessError();
    void resetCachedData();
    /** Kills a running command and stops listening to it. */
    void exitDiskUtil();
    void notifyAboutFinished(bool ok);

private:
    friend class DiskUtilExecutorAccess; // the tests' and the fuzz target's way in

    /** The name the drive's new volume receives: its label; else "Kelvor Drive" for a drive
     *  not of ours; else its vendor and product names, each word said once. */
    static QString volumeNameFor(const AbstractDriveEntryPoint& drive);
    /** Whether the disk utility's listing of the disk `bsdName` ("disk4") shows a partition of it;
     *  the listing is read up to its first NUL byte. */
    static bool listingShowsPartition(const QByteArray& listing, const QString& bsdName);
    void startCommand(const QStringList& arguments);
    void verify();

    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Kelvor
