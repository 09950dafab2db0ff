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
};
