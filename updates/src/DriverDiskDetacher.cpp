/*
 * Unmounts and then ejects whole disks, one after the other. Each request is answered through
 * callbacks on the thread's run loop, which write into an outcome shared with the waiting code;
 * detach() keeps that loop running until the outcome is filled or the time limit has passed.
 */
#include "updates/DriverDiskDetacher.h"

#include <platform/Clock.h>
#include <platform/DiskArbitration.h>
#include <platform/RunLoop.h>

#include <QCoreApplication>
#include <QtDebug>

#include <algorithm>
#include <memory>
#include <optional>

namespace Kelvor {

namespace {

using platform::Clock;
using platform::DiskArbitration;
using platform::DiskRef;
using platform::DissenterRef;

using Outcome = std::shared_ptr<std::optional<bool>>;

// An outcome without a value means no answer yet, false a refusal and true an ejected disk.
void ejected(const Outcome& outcome, const DissenterRef& dissenter)
{
    qWarning("eject_done clb");
    if (dissenter) {
        qWarning("eject found dissenter: NOK");
        *outcome = false;
    } else {
        qWarning("eject: OK");
        *outcome = true;
    }
}

// A successful unmount leaves the outcome empty, so the wait goes on until the eject is answered
// too.
void unmounted(const Outcome& outcome, const DiskRef& disk, const DissenterRef& dissenter)
{
    qWarning("unmount_done clb");
    if (dissenter) {
        qWarning("unmount found dissenter: NOK");
        *outcome = false;
        return;
    }
    qWarning("unmount: OK");
    // The callback holds its own share of the outcome, so an answer after the time limit still has
    // somewhere to write.
    DiskArbitration::eject(disk, [outcome](const DiskRef&, const DissenterRef& refusal) { ejected(outcome, refusal); });
}

// Runs the thread's run loop in slices of at most a second until the disk answered or the limit
// passed since the request. Qt's events are served between the slices.
void waitForAnswer(const Outcome& outcome, platform::RunLoop& loop, Clock::Duration limit)
{
    const platform::HeldClock clock = Clock::current();
    const Clock::SteadyTime start = clock.steadyNow();
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        const Clock::Duration waited = std::chrono::duration_cast<Clock::Duration>(clock.steadyNow() - start);
        // Tested before the loop runs, so a limit of zero returns on the first pass.
        if (outcome->has_value() || waited >= limit)
            return;
        // With a limit of 2.5 s and 2 s waited, the last slice is 0.5 s.
        const Clock::Duration slice = std::min<Clock::Duration>(std::chrono::seconds(1), limit - waited);
        const Clock::SteadyTime before = clock.steadyNow();
        const auto ran = loop.runFor(slice, true);
        // A clock that stood still through the slice (a test's) has the slice waited on it.
        const auto passed = std::chrono::duration_cast<Clock::Duration>(clock.steadyNow() - before);
        // Also keeps a run loop that returns early from spinning: after 0.2 s of a 1 s slice, the
        // other 0.8 s is slept. A handled source skips this, as it may have brought the answer.
        if (ran != platform::RunLoop::Result::HandledSource && passed < slice)
            clock.sleepFor(slice - passed);
    }
}

} // namespace

DriverDiskDetacher::DriverDiskDetacher(std::chrono::nanoseconds timeout) : m_timeout(timeout) {}

// The limit applies to each disk, so three disks at 10 s can take 30 s. A refusal does not stop
// the disks after it.
bool DriverDiskDetacher::detach(const QStringList& wholeDisks) const
{
    if (wholeDisks.isEmpty())
        return true;
    qWarning().noquote() << "Will detach drives:" << wholeDisks;
    const std::unique_ptr<platform::DiskSession> session = platform::DiskSession::create();
    if (!session)
        return false;
    bool detached = true;
    platform::RunLoop& loop = platform::RunLoop::current();
    const auto limit = std::chrono::duration_cast<Clock::Duration>(m_timeout);
    for (const QString& name : wholeDisks) {
        const DiskRef disk = DiskArbitration::createDiskFromBSDName(*session, name.toStdString());
        // A name that yields no disk is skipped and does not make the result false.
        if (!disk)
            continue;
        session->scheduleWithRunLoop(loop);
        const Outcome outcome = std::make_shared<std::optional<bool>>();
        DiskArbitration::unmount(
            disk, DiskArbitration::UnmountWhole,
            [outcome](const DiskRef& target, const DissenterRef& dissenter) { unmounted(outcome, target, dissenter); });
        waitForAnswer(outcome, loop, limit);
        session->unscheduleFromRunLoop(loop);
        // A disk that has not answered by now counts as one that refused.
        if (!outcome->value_or(false))
            detached = false;
    }
    return detached;
}

} // namespace Kelvor
