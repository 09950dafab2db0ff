#pragma once
// The process clock as a Quick test steps it: the test program runs on a manual clock
// (TARNWELL_CLOCK=manual), which QML moves on by whole seconds.

#include <platform/Clock.h>

#include <QObject>

#include <chrono>

class QmlTestClock : public QObject {
    Q_OBJECT

public:
    /** False when the process clock is not a manual one. */
    Q_INVOKABLE bool advanceSeconds(int seconds)
    {
        auto* manual = dynamic_cast<platform::ManualClock*>(platform::Clock::current().shared().get());
        if (!manual)
            return false;
        manual->advance(std::chrono::seconds(seconds));
        return true;
    }
    /** How long the calling thread has waited on the process clock, in milliseconds: on the
     *  manual clock, the sum of its own sleeps, so the difference of two readings is the time a
     *  device held the window meanwhile. */
    Q_INVOKABLE double threadMs() const
    {
        const auto since = platform::Clock::current().threadNow().time_since_epoch();
        return std::chrono::duration<double, std::milli>(since).count();
    }
};
