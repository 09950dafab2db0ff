#pragma once
// The one way events enter the program: asks the gateway for the current device's events every
// 5000 ms and whenever asked, decodes each event only as far as its class, and hands the raw texts
// on grouped by class in ascending class order. It keeps no event state between fetches.

#include <mail/ClockTimer.h>

#include <models/QMLSingletonPattern.h>

#include <QObject>
#include <QString>
#include <QStringList>

class QJSEngine;
class QQmlEngine;
struct NotificationReceiverTimer;

class NotificationReceiver : public QObject, public QMLSingletonPattern<NotificationReceiver> {
    Q_OBJECT

public:
    static constexpr int DefaultFetchIntervalMs = 5000;

    NotificationReceiver(QQmlEngine* engine, QJSEngine* scriptEngine, QObject* parent = nullptr);
    ~NotificationReceiver() override;

    /** False for an empty answer; else parseAllEvents() of its "Event" elements. */
    bool parseAllEvents(QString&& text, bool firstFetchForCurrentAdapter);
    /** Signals the texts that parse, by class; true when at least one parsed. */
    bool parseAllEvents(QStringList&& list, bool firstFetchForCurrentAdapter);

signals:
    void rawAdapterEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);
    void rawVDEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);
    void rawHDEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);
    void rawFlashEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);
    void rawMiscEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);
    void rawOEMEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);
    void rawInternalBridgeEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);
    void rawInternalForceUpdateEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);
    /** Every event of a fetch whose class is known, grouped by ascending class. */
    void rawEventsReceived(QStringList lst, bool firstFetchForCurrentAdapter);

    /** Asks for a fetch on a later turn of the event loop. */
    void fetchAllEventsSignal(bool firstFetchForCurrentAdapter);
    void fetchAllEventsSignal();
    /** Asks for a new period on a later turn of the event loop. */
    void setFetchEventIntervalSignal(int interval);

public slots:
    /** Fetches now and restarts the period; true when the answer held a readable event. */
    bool fetchAllEvents(bool firstFetchForCurrentAdapter);
    bool fetchAllEvents();
    /** Starts the timer unless it runs, then fetches as the first look at the device. */
    void init();
    void newAdapterSelected();
    bool restartFetchTimer();
    void setFetchEventInterval(int interval);

private:
    // Tests run the period by hand through it.
    friend struct NotificationReceiverTimer;

    ClockTimer* m_fetchTimer;
};
