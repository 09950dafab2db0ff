#pragma once
// The messages a serving instance obeys, and what a second start does about a running instance.

#include <QString>

class QtLocalPeer;

namespace SingleInstanceCommands {

enum Kind { Ignored, Activate, Close };

/** Exact, case-sensitive match; everything else (the empty text too) is ignored. */
Kind classify(const QString& message);

/** The user's side of a second start. */
class Questions {
public:
    virtual ~Questions() = default;
    /** "Close the running session and open again?"; true only for Yes. */
    virtual bool askToCloseRunningInstance() = 0;
    /** Tells the user that the running instance could not be asked to close. */
    virtual void warnCloseFailed() = 0;
};

enum class Outcome { ExitNow, Continue };

/** With another instance serving: asks the user, then either raises that instance (ExitNow) or
 *  asks it to close and waits up to 3 s for it to end (Continue, also when it did not end).
 *  `timeoutMs` bounds each wait of a message. Does nothing (Continue) when none is serving. */
Outcome handOver(QtLocalPeer& peer, Questions& questions, int timeoutMs = 5000);

} // namespace SingleInstanceCommands
