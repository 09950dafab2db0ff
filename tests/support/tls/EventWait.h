#pragma once
// Waiting for network peers in tests: the event loop runs until a condition holds, woken by the
// events themselves (sockets, timers), never by a sleep.

#include <functional>

namespace tw::test {

/** Runs the event loop until `done` holds; false when `limitMs` of real time passed first. */
bool runEventsUntil(const std::function<bool()>& done, int limitMs = 10000);

} // namespace tw::test
