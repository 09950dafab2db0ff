#pragma once
// Whether the alarm buzzer of the selected adapter rings right now, polled every five seconds and
// whenever the selected adapter changes, and the request that silences it.

#include <mail/ClockTimer.h>

#include <QObject>

namespace Helpers {

class AdapterBuzzerRingStatusDetectionHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool buzzerRingingNow READ isBuzzerRingingNow NOTIFY buzzerRingingNowChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    /** Polls once at once, then every five seconds. */
    explicit AdapterBuzzerRingStatusDetectionHelper(QObject* parent = nullptr);
    ~AdapterBuzzerRingStatusDetectionHelper() override;

    bool isBuzzerRingingNow() const;
    /** Whether the interface reacts to ringing; polling goes on either way. */
    bool enabled() const;
    void setEnabled(bool value);

    /** Asks the adapter to silence the buzzer and re-reads the adapter; the ringing state follows
     *  with the next poll. */
    Q_INVOKABLE void muteAlarm();
    /** Polls now and restarts the period. */
    Q_INVOKABLE void updateStatus();

signals:
    void buzzerRingingNowChanged();
    void enabledChanged();

public slots:
    /** One poll; announces the result every time, changed or not. */
    void forceUpdate();
    /** Enables the helper again (another adapter was selected) and polls; nothing when enabled. */
    void activateAndForceUpdate();

private:
    // Tests drive the poll's timer on their manual clock through a probe of their own.
    friend struct BuzzerHelperProbe;

    void restartAndPoll();

    bool m_enabled = true;
    bool m_ringing = false;
    ClockTimer m_pollTimer;
};

} // namespace Helpers
