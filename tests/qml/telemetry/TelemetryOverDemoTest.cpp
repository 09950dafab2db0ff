// Qt Quick Test main for the consent popups and the settings page's telemetry switch in the real
// main window over the real back end and the simulated demo machine. The telemetry library's
// posts go to a loopback HTTPS server; the test reads what the library stores and what reached
// the server through `telemetryProbe`. A QML warning fails the test function that caused it.

#include "QmlWarningWatch.h"
#include "TelemetryTestSupport.h"

#include <app/StartupRoutines.h>
#include <telemetry/TelemetryConstants.h>
#include <telemetry/TelemetryUtils.h>
#include <telemetrymanager/TelvaneWrapper.h>
#include <telemetry/db/TelemetryClientDatabase.h>

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>

#include <memory>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

// "action" of a payload item, with the consent it reports when it is a consent record.
QString describeItem(const Json::Value& item)
{
    QString text = QString::fromStdString(item["action"].asString());
    if (item.isMember("telemetry_enabled"))
        text += item["telemetry_enabled"].asBool() ? QStringLiteral(":true") : QStringLiteral(":false");
    return text;
}

} // namespace

class TelemetryProbe : public QObject {
    Q_OBJECT

public:
    explicit TelemetryProbe(tw::test::TelemetryServer& server) : m_server(server) {}

    /** The items the library stores and has not posted yet, oldest first. */
    Q_INVOKABLE QStringList storedActions() const
    {
        QStringList actions;
        Telemetry::TelemetryClientDatabase store;
        if (!store.Open(Telemetry::getDbDirectoryPath() + "/Telemetry/TWL.db"))
            return actions;
        for (const Telemetry::Event& row : store.fetch(Telemetry::kStatusNotProcessed, 1000, true))
            actions << describeItem(Telemetry::parseJsonText(row.payload));
        return actions;
    }
    /** The items that reached the server, in order. */
    Q_INVOKABLE QStringList postedActions() const
    {
        QStringList actions;
        for (const tw::test::RecordedRequest& request : m_server.server().requests()) {
            const Json::Value body = Telemetry::parseJsonText(request.body);
            for (const Json::Value& item : body["payload"])
                actions << describeItem(item);
        }
        return actions;
    }
    Q_INVOKABLE QString postedTarget() const
    {
        const auto requests = m_server.server().requests();
        return requests.empty() ? QString() : QString::fromStdString(requests.back().target);
    }
    Q_INVOKABLE QVariant setting(const QString& key) const { return QSettings().value(key); }

private:
    tw::test::TelemetryServer& m_server;
};

class TelemetryOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_server = std::make_unique<tw::test::TelemetryServer>();
        m_probe = std::make_unique<TelemetryProbe>(*m_server);
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("telemetryProbe"), m_probe.get());
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  QString::fromLocal8Bit(qgetenv("TW_SCREENSHOT_DIR")));
    }

private:
    std::unique_ptr<tw::test::TelemetryServer> m_server;
    std::unique_ptr<TelemetryProbe> m_probe;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_telemetry_over_demo, TelemetryOverDemoSetup)

#include "TelemetryOverDemoTest.moc"
