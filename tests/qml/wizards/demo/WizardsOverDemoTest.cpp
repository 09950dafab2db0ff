// Qt Quick Test main for the array wizards over the real program back end and the simulated demo
// machine (chosen by the test's environment): the start-up routines register every type, as in
// the program. `demoDrives` plugs drives into the machine and reads what the disk utility did.

#include "QmlWarningWatch.h"

#include <app/StartupRoutines.h>

#include <sim/World.h>
#include <sim/devices/quillet/QuilletEnclosure.h>

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QtQuickTest>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

// Drives that appear on the machine while a wizard's formatting task waits.
class DemoDrives : public QObject {
    Q_OBJECT

public:
    /** Plugs a blank drive ("disk7") with that USB serial, vendor and product; false when the
     *  name is taken. */
    Q_INVOKABLE bool plugBlank(const QString& bsdName, const QString& serial, int vendorId, int productId)
    {
        platform::sim::SimulatedDriveConfig config;
        config.bsdName = bsdName.toStdString();
        config.serial = serial.toStdString();
        config.vendorId = static_cast<uint16_t>(vendorId);
        config.productId = static_cast<uint16_t>(productId);
        config.size = 4'000'000'000;
        return platform::sim::World::instance().drives().plug(config) != 0;
    }
    /** The USB serial of the demo's controller enclosure, which the drives of its arrays carry. */
    Q_INVOKABLE QString controllerEnclosureSerial() const
    {
        const auto enclosures = platform::sim::QuilletEnclosure::plugged();
        return enclosures.empty() ? QString() : QString::fromStdString(enclosures.front()->config().adapter.serial);
    }
    /** The drives the demo's controller enclosure shows the computer for its arrays. */
    Q_INVOKABLE QStringList controllerEnclosureDrives() const
    {
        QStringList names;
        const auto enclosures = platform::sim::QuilletEnclosure::plugged();
        if (!enclosures.empty()) {
            for (const std::string& name : enclosures.front()->hostDrives())
                names << QString::fromStdString(name);
        }
        return names;
    }
    /** The drive's partition scheme as the disk utility lists it; empty when it has none. */
    Q_INVOKABLE QString listing(const QString& bsdName) const
    {
        return QString::fromStdString(platform::sim::World::instance().drives().listing(bsdName.toStdString()));
    }
    /** The disk utility's calls, each joined with spaces. */
    Q_INVOKABLE QStringList diskUtilityCalls() const
    {
        QStringList joined;
        for (const auto& call : platform::sim::ToolState("diskutil").calls()) {
            QStringList arguments;
            for (const std::string& argument : call)
                arguments << QString::fromStdString(argument);
            joined << arguments.join(QLatin1Char(' '));
        }
        return joined;
    }
};

class WizardsOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("demoDrives"), &m_drives);
    }

private:
    DemoDrives m_drives;
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_wizards_over_demo, WizardsOverDemoSetup)

#include "WizardsOverDemoTest.moc"
