/*
 * Connects the back end's models with one another and passes commands and conditions on to the
 * bridge. Constructing an Application builds the global singletons through ApplicationPrivate;
 * init() has to come after that, because it takes the finished objects from Startup::singletons(),
 * connects them and then starts the first fetch and the poller. From there, raw events travel from
 * the poller through the event list to the models over queued connections, so each step runs in a
 * later turn of the event loop. Commands and conditions skip the models: they go straight to
 * Bridge, and the answer returns to the caller.
 */
#include "app/Application.h"

#include "app/ApplicationPrivate.h"
#include "app/CommandLineParser.h"
#include "app/StartupRoutines.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/AbstractCommand.h>
#include <bridgeclient/conditions/AbstractCondition.h>
#include <devices/core/Logging.h>
#include <models/AdapterListModel.h>
#include <models/BackgroundTaskListModel.h>
#include <models/CreateArrayWizardProxyModel.h>
#include <models/EventListModel.h>
#include <models/NotificationReceiver.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>
#include <models/ScheduleListModel.h>
#include <models/UpgradeWizardProxyModel.h>
#include <telemetrymanager/Manager.h>
#include <updates/ActualVersionHelper.h>

#include <QCoreApplication>

Application::Application(QQmlEngine* engine, QJSEngine* scriptEngine, QObject* parent)
    : QObject(parent), d(std::make_unique<ApplicationPrivate>(engine, scriptEngine))
{
    Kelvor::Logging::info() << name().toStdString() << ' ' << version().toStdString() << " started!";
    d->createArrayWizardProxy = QSharedPointer<ProxyModels::CreateArrayWizardProxyModel>::create();
    d->upgradeWizardProxy = QSharedPointer<ProxyModels::UpgradeWizardProxyModel>::create();
}

// Defined here because destroying d needs ApplicationPrivate as a complete type.
Application::~Application() = default;

// Also the title of the message boxes in MessageBoxQuestions.
QString Application::name()
{
    return QStringLiteral("Tarnwell");
}

QString Application::version()
{
    return QStringLiteral("2.10.0.67");
}

// Meant to run once: the connections are not made unique, so a second call would have each signal
// delivered twice.
void Application::init()
{
    using namespace Models;
    const Startup::Singletons& owned = Startup::singletons();
    AdapterListModel* adapters = AdapterListModel::instance();
    PackageVDListModel* arrays = PackageVDListModel::instance();
    PDListModel* disks = PDListModel::instance();
    ScheduleListModel* schedules = ScheduleListModel::instance();
    NotificationReceiver* poller = NotificationReceiver::instance();
    EventListModel* events = owned.eventListModel.get();
    BackgroundTaskListModel* tasks = owned.backgroundTaskListModel.get();
    Telemetry::Manager* telemetry = owned.telemetryManager.get();
    Helpers::ActualVersionHelper* versions = owned.actualVersionHelper.get();
    constexpr auto queued = Qt::QueuedConnection;

    // QML's request to refetch runs after the emitting handler has returned.
    connect(this, &Application::fetchAll, adapters, &AdapterListModel::fetchAll, queued);
    connect(this, &Application::fetchAll, arrays, &PackageVDListModel::fetchAll, queued);
    connect(this, &Application::fetchAll, disks, &PDListModel::fetchAll, queued);
    // A newly chosen adapter makes both the arrays and the disks load again. Unlike the fetches
    // above, these are not forced through the queue: within one thread they run before the
    // emitting call returns.
    connect(adapters, &AdapterListModel::currentItemChanged, arrays, &PackageVDListModel::fetchAll);
    connect(adapters, &AdapterListModel::currentItemChanged, disks, &PDListModel::fetchAll);

    // Events: poller -> event log -> the models each class concerns.
    connect(poller, &NotificationReceiver::rawEventsReceived, events, &EventListModel::processRAWEvents, queued);
    connect(events, &EventListModel::adapterEventsReceived, adapters, &AdapterListModel::adapterEventListReceived,
            queued);
    connect(events, &EventListModel::miscEventsReceived, adapters, &AdapterListModel::miscEventListReceived, queued);
    connect(events, &EventListModel::oemEventsReceived, adapters, &AdapterListModel::oemEventListReceived, queued);
    connect(events, &EventListModel::internalForceUpdateEventsReceived, adapters,
            &AdapterListModel::internalForceUpdateEventListReceived, queued);
    // Bridge events bring no list for the adapters to work through; they trigger a complete
    // refetch instead.
    connect(events, &EventListModel::internalBridgeEventsReceived, adapters, &AdapterListModel::fetchAll, queued);
    connect(events, &EventListModel::vdEventsReceived, arrays, &PackageVDListModel::vdEventListReceived, queued);
    connect(events, &EventListModel::hdEventsReceived, arrays, &PackageVDListModel::hdEventListReceived, queued);
    connect(events, &EventListModel::internalForceUpdateEventsReceived, arrays,
            &PackageVDListModel::internalForceUpdateEventListReceived, queued);
    // Array events concern the disks too, so one batch of them goes to three models: arrays, disks
    // and, further down, schedules.
    connect(events, &EventListModel::vdEventsReceived, disks, &PDListModel::vdEventListReceived, queued);
    connect(events, &EventListModel::hdEventsReceived, disks, &PDListModel::hdEventListReceived, queued);
    connect(events, &EventListModel::internalForceUpdateEventsReceived, disks,
            &PDListModel::internalForceUpdateEventListReceived, queued);
    connect(events, &EventListModel::eventsReceived, tasks, &BackgroundTaskListModel::eventDataListReceived, queued);
    connect(events, &EventListModel::vdEventsReceived, schedules, &ScheduleListModel::vdEventListReceived, queued);

    // Usage records are unique pointers handed over by reference: only a direct call can read
    // them. The producers keep them and drop them once the call has returned.
    const auto takeBatch = [telemetry](const std::vector<Telemetry::ActionData::Ptr>& records) {
        telemetry->addAction(records);
    };
    // Passing telemetry as the context object ends the connection when it is destroyed, so the
    // lambda cannot run with a dangling pointer.
    connect(adapters, &AdapterListModel::telemetryRecordFound, telemetry, takeBatch);
    connect(arrays, &PackageVDListModel::telemetryRecordFound, telemetry, takeBatch);
    // This signal carries one record instead of a vector, so takeBatch does not fit it.
    connect(versions, &Helpers::ActualVersionHelper::telemetryRecordFound, telemetry,
            [telemetry](const Telemetry::ActionData::Ptr& record) { telemetry->addAction(record); });
    connect(adapters, &AdapterListModel::newAdapterSelected, poller, &NotificationReceiver::newAdapterSelected);
    // Fetching and polling start only after the connections above are in place; a signal emitted
    // earlier would find no receiver and be lost.
    adapters->fetchAll();
    poller->init();
    // aboutToQuit comes when the main event loop is ending, the last moment to wait for payloads
    // while the program's objects still exist.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, telemetry,
            &Telemetry::Manager::waitForSendPayloads);
}

// Sends to whichever adapter is selected at the moment; use hardExecCommand() to name one. A null
// command fails without reaching the bridge.
EnumTypes::ErrorType Application::execCommand(Commands::AbstractCommand* command)
{
    if (!command)
        return EnumTypes::ErrorType::Error_Failed;
    return Bridge::sendCommand(command);
}

// Runs a command on a given adapter by switching the bridge's selection for the length of the
// call. With A selected and B as the target, it selects B, sends, and selects A again. With A as
// the target, it sends at once and leaves the selection alone.
EnumTypes::ErrorType Application::hardExecCommand(Commands::AbstractCommand* command,
                                                  const QString& targetAdapterSerial)
{
    if (!command)
        return EnumTypes::ErrorType::Error_Failed;
    const QString previous = Bridge::selectedAdapterSerial();
    if (previous == targetAdapterSerial)
        return Bridge::sendCommand(command);

    EnumTypes::ErrorType answer;
    if (Bridge::selectAdapter(targetAdapterSerial)) {
        answer = Bridge::sendCommand(command);
    } else {
        // A mute, identify or sleep request must never reach whichever device stays selected.
        answer = EnumTypes::ErrorType::Error_InvalidAdapterId;
        // The command is not sent, so its start, answer and finish are reported here, in that
        // order; whoever follows the command still sees it end, with the same error the caller
        // gets.
        command->reportStarted();
        command->setAnswer(answer);
        command->reportFinished();
    }
    // Reached after a failed selection too, so both outcomes ask for the earlier adapter again.
    Bridge::selectAdapter(previous);
    return answer;
}

// A null condition yields a null string, without a call to the bridge.
QString Application::execCondition(Conditions::AbstractCondition* condition)
{
    if (!condition)
        return QString();
    return Bridge::getCondition(condition);
}

// The caller only borrows the pointer; d keeps the owning reference.
ProxyModels::CreateArrayWizardProxyModel* Application::createArrayWizardProxy() const
{
    return d->createArrayWizardProxy.data();
}

ProxyModels::UpgradeWizardProxyModel* Application::upgradeWizardProxyModel() const
{
    return d->upgradeWizardProxy.data();
}

MailNotificationSender* Application::notificationSender() const
{
    const auto& events = Startup::singletons().eventListModel;
    // Null until ApplicationPrivate has created the event list, so callers must be ready for a
    // null sender.
    return events ? events->notificationSender() : nullptr;
}

bool Application::isStartedInMinimizedWindowMode() const
{
    return CommandLineParser::isStartedInMinimizedWindowMode(QCoreApplication::arguments());
}
