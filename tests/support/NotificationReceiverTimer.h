#pragma once
// The event poller's timer, for tests that run its period by hand with the manual clock.

#include <models/NotificationReceiver.h>

struct NotificationReceiverTimer {
    static ClockTimer* of(const NotificationReceiver* poller) { return poller->m_fetchTimer; }
};
