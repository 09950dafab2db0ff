// Qt Quick Test main for the program's start over the real back end and the demo machine, on a
// manual clock (TARNWELL_CLOCK=manual). From before the application object is made (its start-up
// routines start the device families) every exchange of the families' threads with a device is
// held back until the test lets them through; the HID devices stay held until the test lets them
// go, after the overview is made.

#include "QmlWarningWatch.h"
#include "StartupQuestions.h"
#include "sim/World.h"

#include <app/StartupRoutines.h>

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Holds back the exchanges of every thread but the window's: all of them until letAllButHidThrough(),
// and those with HID devices (the paced two-bay and HID enclosures) until opened, so that their
// families end their start after the overview is made. The window's own thread is never held
// (nothing else would let it go). A start that waits for a held exchange cannot go on, so the gate
// gives up after a bound and says so.
class ExchangeGate : public QObject {
    Q_OBJECT

public:
    using Exchange = platform::sim::World::Exchange;
    static constexpr std::chrono::seconds kBound{60};

    void arm()
    {
        m_windowThread = std::this_thread::get_id();
        platform::sim::World::instance().setExchangeHook([this](Exchange exchange) { beforeExchange(exchange); });
    }
    void disarm() { platform::sim::World::instance().setExchangeHook({}); }

    /** All but the HID devices are let through. */
    Q_INVOKABLE void letAllButHidThrough()
    {
        release([this] { m_allButHid = true; });
    }
    /** Lets every exchange through from now on. */
    Q_INVOKABLE void open()
    {
        release([this] { m_open = true; });
    }

    Q_INVOKABLE bool gaveUp() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_gaveUp;
    }

private:
    template <typename Change> void release(Change change)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            change();
        }
        m_released.notify_all();
    }
    bool holds(Exchange exchange) const { return !m_open && (!m_allButHid || exchange == Exchange::HidReport); }

    void beforeExchange(Exchange exchange)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (std::this_thread::get_id() == m_windowThread || !holds(exchange))
            return;
        if (!m_released.wait_for(lock, kBound, [this, exchange] { return !holds(exchange); })) {
            m_gaveUp = true;
            m_open = true;
            m_released.notify_all();
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::thread::id m_windowThread;
    bool m_allButHid = false;
    bool m_open = false;
    bool m_gaveUp = false;
};

ExchangeGate& gate()
{
    static ExchangeGate instance;
    return instance;
}

// The libraries are loaded (the controller library has scanned its adapters, as it does when it is
// loaded); the application object, whose start-up routines start the device families, is not made.
const bool startupPrepared = (Startup::registerStartupRoutines(), gate().arm(), true);

} // namespace

class StartupOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupPrepared);
        QSettings settings;
        settings.setValue(QStringLiteral("UI/ShowDisableSchedulingPopup"), false);
        settings.setValue(QStringLiteral("UI/ShowRequestPermissionPopup"), false);
        tw::test::answerStartupQuestions();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("exchangeGate"), &gate());
    }
    void cleanupTestCase()
    {
        gate().open();
        gate().disarm();
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_startup_over_demo, StartupOverDemoSetup)

#include "StartupOverDemoTest.moc"
