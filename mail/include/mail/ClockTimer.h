#pragma once
// Single-shot waits measured on the process clock (platform::Clock), so that a test running a
// manual clock decides when they end. Each schedule() adds a wait of its own, and every wait that
// ends emits timeout() once. A Qt timer sleeps out the real time left and then asks fireDue(); with
// a manual clock that stands still, a test advances the clock and calls fireDue() itself.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>

class ClockTimer : public QObject {
    Q_OBJECT

public:
    explicit ClockTimer(QObject* parent = nullptr);
    ~ClockTimer() override;

    /** Adds a wait of `ms` from now (a negative one ends at once); earlier waits keep running. */
    void schedule(qint64 ms);
    /** Drops every wait, then adds one of `ms`. */
    void start(qint64 ms);
    /** Drops every wait. */
    void stop();
    bool isActive() const;
    /** The number of waits still running. */
    int pending() const;
    /** Milliseconds until the earliest wait ends (0 when it has); -1 when none runs. */
    qint64 remainingTime() const;
    /** Emits timeout() once for every wait that has ended; the number emitted. */
    int fireDue();

signals:
    void timeout();

private:
    void arm();

    std::deque<std::chrono::steady_clock::time_point> m_deadlines; // earliest first
    QTimer m_wake;
};
