/*
 * Sorts the messages that instances send each other, and lets a second instance either wake the
 * running one and exit, or ask it to close and carry on itself.
 */
#include "app/SingleInstanceCommands.h"

#include "app/QtLocalPeer.h"
#include "app/QtSingleApplication.h"

#include <platform/Clock.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>

namespace SingleInstanceCommands {

Kind classify(const QString& message)
{
    if (message == QtSingleApplication::activateInstanceCommandStr)
        return Activate;
    if (message == QtSingleApplication::closeInstanceCommandStr)
        return Close;
    return Ignored;
}

Outcome handOver(QtLocalPeer& peer, Questions& questions, int timeoutMs)
{
    if (!peer.isClient())
        return Outcome::Continue;
    if (!questions.askToCloseRunningInstance()) {
        peer.sendMessage(QtSingleApplication::activateInstanceCommandStr, timeoutMs, false);
        return Outcome::ExitNow;
    }
    // If the request to close can't be delivered, this instance warns and still continues beside
    // the other one.
    if (!peer.sendMessage(QtSingleApplication::closeInstanceCommandStr, timeoutMs, true)) {
        questions.warnCloseFailed();
        return Outcome::Continue;
    }
    const auto clock = platform::Clock::current();
    const auto start = clock.steadyNow();
    // Checks about every 100 ms, for three seconds at most; start-up continues even if the other
    // instance hasn't gone.
    while (clock.steadyNow() - start < std::chrono::seconds(3)) {
        if (!peer.isClient())
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        clock.sleepFor(std::chrono::milliseconds(100));
    }
    return Outcome::Continue;
}

} // namespace SingleInstanceCommands
