// Qt Quick Test main for the program's start over the real back end with usage data on and two
// records that an earlier run left unsent, behind a network that never answers: TW_SILENT_NETWORK
// "service" is a loopback service that takes the post and never answers, "name" a look-up of the
// service's name that never returns. The posts' own time-outs are ten minutes, so only the
// start's own bound can let the window show. Should the start still wait for the network, a
// watch lets the network go after a generous while and says so: the test then fails instead of
// hanging. The program runs on a manual clock (TARNWELL_CLOCK=manual).

#include "QmlWarningWatch.h"
#include "StalledNameLookups.h"
#include "StartupQuestions.h"
#include "TelemetryTestSupport.h"

#include <app/ApplicationPrivate.h>
#include <app/StartupRoutines.h>
#include <telemetry/TelemetryClient.h>
#include <telemetry/TelemetryConstants.h>
#include <telemetry/TelemetryUtils.h>
#include <telemetry/db/TelemetryClientDatabase.h>
#include <telemetrymanager/Manager.h>
#include <telemetrymanager/TelvaneWrapper.h>

#include <platform/Clock.h>
#include <platform/Paths.h>

#include <QJsonValue>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QVariantList>
#include <QtQuickTest>

#include <json/value.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The program's request type, which names its store.
const char* const kRequestType = "TWL";
constexpr long kPatientMs = 600000;
// How long the start may take before the watch lets the network go: far above the start's bound,
// so that a loaded machine never trips it, and far below the posts' own time-outs.
constexpr auto kGiveUp = std::chrono::seconds(45);
// The earlier run's records, by their activity time.
const QVariantList kKept{11, 12};

std::string storePath()
{
    return Telemetry::getDbDirectoryPath() + "/Telemetry/" + kRequestType + ".db";
}

// The activity times of the stream records in `items` (a JSON array of records).
QVariantList activityTimes(const std::vector<Json::Value>& items)
{
    QVariantList times;
    for (const Json::Value& item : items)
        times.append(static_cast<qlonglong>(item["activity_ts"].asInt64()));
    return times;
}

class SilentNetwork : public QObject {
    Q_OBJECT

public:
    SilentNetwork() : m_stalledName(qgetenv("TW_SILENT_NETWORK") == "name")
    {
        Telemetry::SenderOptions patient = m_https.options();
        patient.connectTimeoutMs = kPatientMs;
        patient.transferTimeoutMs = kPatientMs;
        if (m_stalledName) {
            // The service's own name is looked up, and that look-up never returns.
            patient.connectTo.clear();
            m_lookups = std::make_unique<tw::test::StalledNameLookups>(tw::test::telemetryHostNames());
        } else {
            m_https.server().setSilent(true);
        }
        m_https.setOptions(patient);
    }
    ~SilentNetwork() override
    {
        endWatch();
        m_lookups.reset();
    }

    /** What the earlier run left: its two records in the store, usage data on. */
    void leaveRecordsOfAnEarlierRun()
    {
        platform::Paths::makeDirs(Telemetry::getDbDirectoryPath() + "/Telemetry");
        Telemetry::setUsingKinesis(true);
        Telemetry::TelemetryClientDatabase store;
        if (store.Open(storePath()))
            store.insert(kRequestType,
                         R"([{"action": "application_install", "activity_ts": 11},)"
                         R"( {"action": "telemetry_status", "activity_ts": 12}])",
                         std::string());
        QSettings settings;
        settings.setValue(QStringLiteral("TelemetrySettings/Enabled"), true);
    }

    /** The start is about to begin: the watch starts. */
    Q_INVOKABLE void arm()
    {
        ApplicationPrivate::setCreationObserver([this](QObject* object) {
            if (qobject_cast<Telemetry::Manager*>(object))
                startUpEnded();
        });
        m_watch = std::thread([this] { watch(); });
    }

    /** Whether the start-up flush went out to the network with the records it found. */
    Q_INVOKABLE bool reached()
    {
        return m_stalledName ? m_lookups->begun() >= 1 : m_https.server().connectionsTaken() >= 1;
    }
    /** Whether the watch had to let the network go before the start went on. */
    Q_INVOKABLE bool letGo() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_letGo;
    }
    /** Look-ups still waiting for the name server. */
    Q_INVOKABLE int waitingLookups() const { return m_lookups ? static_cast<int>(m_lookups->waiting()) : 0; }
    Q_INVOKABLE bool stalledName() const { return m_stalledName; }

    /** The activity times of the earlier run's records still stored. */
    Q_INVOKABLE QVariantList keptRecords() const
    {
        Telemetry::TelemetryClientDatabase store;
        if (!store.Open(storePath()))
            return {};
        std::vector<Json::Value> items;
        for (const Telemetry::Event& row : store.fetch(Telemetry::kStatusNotProcessed, 1000, true))
            items.push_back(Telemetry::parseJsonText(row.payload));
        QVariantList kept;
        for (const QVariant& time : activityTimes(items))
            if (kKept.contains(time))
                kept.append(time);
        return kept;
    }
    /** The activity times of the earlier run's records in the requests the service has had,
     *  from the request numbered `first` on. */
    Q_INVOKABLE QVariantList postedRecords(int first)
    {
        QVariantList posted;
        const std::vector<tw::test::RecordedRequest> requests = m_https.server().requests();
        for (size_t i = static_cast<size_t>(std::max(first, 0)); i < requests.size(); ++i) {
            const tw::test::RecordedRequest& request = requests[i];
            const Json::Value body = Telemetry::parseJsonText(request.body);
            const std::vector<Json::Value> items(body["payload"].begin(), body["payload"].end());
            for (const QVariant& time : activityTimes(items))
                if (kKept.contains(time))
                    posted.append(time);
        }
        return posted;
    }
    /** Requests the service has had. */
    Q_INVOKABLE int requests() { return static_cast<int>(m_https.server().requests().size()); }

    /** The network answers from now on. */
    Q_INVOKABLE void answerFromNowOn()
    {
        m_https.server().setSilent(false);
        if (m_stalledName) {
            Telemetry::SenderOptions routed = m_https.options();
            routed.connectTo = {"::127.0.0.1:" + std::to_string(m_https.server().port())};
            m_https.setOptions(routed);
            m_lookups->letGo();
        }
    }
    /** Moves the program's clock on to its next periodic run. */
    Q_INVOKABLE bool advanceToNextPeriodicRun()
    {
        auto* manual = dynamic_cast<platform::ManualClock*>(platform::Clock::current().shared().get());
        if (!manual)
            return false;
        // The period the program sets its library up with.
        const Telemetry::TelemetryClient* client = Telemetry::TelemetryClient::getInstance();
        if (!client)
            return false;
        const int interval = client->getProperties().get(Telemetry::kPeriodicIntervalKey, 0).asInt();
        manual->advance(std::chrono::milliseconds(interval));
        return true;
    }

    void endWatch()
    {
        startUpEnded();
        if (m_watch.joinable())
            m_watch.join();
        ApplicationPrivate::setCreationObserver({});
    }

private:
    void startUpEnded()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_changed.notify_all();
    }

    // The silent network never ends a post by itself: should the start still be at it long after
    // it began, only the network can end it, and the watch lets it go.
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_changed.wait_for(lock, kGiveUp, [this] { return m_ended; }))
            return;
        m_letGo = true;
        lock.unlock();
        if (m_stalledName)
            m_lookups->letGo();
        else
            m_https.server().hangUpHeld();
    }

    const bool m_stalledName;
    tw::test::TelemetryServer m_https;
    std::unique_ptr<tw::test::StalledNameLookups> m_lookups;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended = false;
    bool m_letGo = false;
    std::thread m_watch;
};

// The libraries are loaded; the application object, whose start sets up usage data, is not made.
const bool startupPrepared = (Startup::registerStartupRoutines(), true);

} // namespace

class StartupFlushSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupPrepared);
        tw::test::answerStartupQuestions();
        m_network = std::make_unique<SilentNetwork>();
        m_network->leaveRecordsOfAnEarlierRun();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("network"), m_network.get());
    }
    void cleanupTestCase() { m_network->endWatch(); }

private:
    // Outlives the application: its quit may still post.
    std::unique_ptr<SilentNetwork> m_network;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_startup_flush, StartupFlushSetup)

#include "StartupFlushTest.moc"
