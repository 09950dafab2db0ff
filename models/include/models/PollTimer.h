#pragma once
// A repeating timer whose period is measured on the process clock (platform::Clock), so a test
// that runs a manual clock decides when it is due. A single-shot Qt timer waits out the remaining
// real time and then asks fireIfDue(); with a manual clock that stands still it keeps waiting.

#include <QObject>
#include <QTimer>

#include <chrono>

class PollTimer : public QObject {
    Q_OBJECT

public:
    explicit PollTimer(QObject* parent = nullptr);
    ~PollTimer() override;

    /** The period in milliseconds; a running timer starts a new period from now. */
    void setInterval(int ms);
    int interval() const;
    bool isActive() const;
    /** Starts or restarts the countdown: the next timeout is one period from now. */
    void start();
    void stop();
    /** Milliseconds left until the next timeout on the process clock; -1 when stopped. */
    int remainingTime() const;
    /** Emits timeout() and starts the next period when the deadline has passed; true when it
     *  fired. Called by the timer itself, and by tests after advancing a manual clock. */
    bool fireIfDue();

signals:
    void timeout();

private:
    void arm();

    QTimer m_wait;
    int m_interval = 0;
    bool m_active = false;
    std::chrono::steady_clock::time_point m_deadline;
};
