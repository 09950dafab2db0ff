// A window with the storage drawings and the background-job summary over the real model layer and
// the simulated machine that TARNWELL_MACHINE names, for a look under Xvfb. With --start-check it
// starts a consistency check of the first array; with --open-jobs it opens the job list once a job
// shows.

#include <bridgeclient/Bridge.h>
#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/commands/CheckPackageVD.h>
#include <models/AdapterItem.h>
#include <models/AdapterListModel.h>
#include <models/BackgroundTaskListModel.h>
#include <models/EventItem.h>
#include <models/PDListModel.h>
#include <models/PackageVDItem.h>
#include <models/PackageVDListModel.h>
#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>
#include <QTranslator>
#include <QtQml>

// Stands in for the program's event poller: one poll hands the events to the lists and the jobs.
class HarnessPoller : public QObject {
    Q_OBJECT
public:
    // The three pointers are borrowed, so the models must outlive this object. In main they are
    // declared before it and therefore destroyed after it.
    HarnessPoller(Models::PackageVDListModel* arrays, Models::PDListModel* disks,
                  Models::BackgroundTaskListModel* tasks)
        : m_arrays(arrays), m_disks(disks), m_tasks(tasks)
    {
    }
    // One poll, run by the timer, by startCheck() and by any QML caller. Returns true when at
    // least one event could be parsed, whatever its class.
    Q_INVOKABLE bool fetchAllEvents()
    {
        QVector<Models::EventItem::Ptr> all, vd, hd;
        for (const QString& text : XMLDomParser::splitXMLByTag(Bridge::getEvent(), QStringLiteral("Event"))) {
            auto event = std::make_shared<Models::EventItem>();
            // Text that does not parse is dropped here, so it reaches no list and does not count
            // towards the result.
            if (!event->parseXMLContent(text))
                continue;
            // Events of classes other than VD and HD land in this list alone, so the job model is
            // the one receiver that sees them. The lists share one object per event through the
            // pointer.
            all << event;
            if (event->evtClass() == EnumTypes::EvtClassType::EvtClass_VD)
                vd << event;
            else if (event->evtClass() == EnumTypes::EvtClassType::EvtClass_HD)
                hd << event;
        }
        // The lists hear of the events before the job model does. Each call is made even when its
        // vector is empty.
        m_arrays->vdEventListReceived(vd, false);
        m_arrays->hdEventListReceived(hd, false);
        m_disks->vdEventListReceived(vd, false);
        m_disks->hdEventListReceived(hd, false);
        m_tasks->eventDataListReceived(all, false);
        return !all.isEmpty();
    }
    Q_INVOKABLE bool startCheck(int arrayId)
    {
        Commands::CheckPackageVD check;
        check.setID(arrayId);
        check.setCheckType(EnumTypes::CheckType::Check_CheckOnly);
        const bool sent = Bridge::sendCommand(&check) == EnumTypes::ErrorType::Error_NoError;
        // Polls at once so that events of the new check need not wait up to a second for the next
        // timer tick. This happens whether or not the command was accepted; the result reports
        // only the sending.
        fetchAllEvents();
        return sent;
    }

private:
    Models::PackageVDListModel* m_arrays;
    Models::PDListModel* m_disks;
    Models::BackgroundTaskListModel* m_tasks;
};

namespace {

// QML uses the object itself, not a copy, so it has to stay alive as long as the engine. The
// objects passed in main are locals declared before the engine and are destroyed after it.
template <typename T> void registerObject(const char* name, T* object)
{
    qmlRegisterSingletonInstance("KelvorQml", 2, 10, name, object);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Fixed so that default number and date formats do not depend on the computer's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Installing a translator does not hand over ownership, so it lives in main beside the
    // application.
    QTranslator translator;
    if (translator.load(QStringLiteral(":/translations/en_US.qm")))
        QCoreApplication::installTranslator(&translator);
    registerVocabularyTypes();
    qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
    qRegisterMetaType<Models::PackageVDItem::Ptr>("PackageVDItem::Ptr");
    qRegisterMetaType<Models::PDItem::Ptr>("PDItem::Ptr");

    Bridge::init();
    Models::AdapterListModel adapters(nullptr, nullptr);
    Models::PackageVDListModel arrays(nullptr, nullptr);
    Models::PDListModel disks(nullptr, nullptr);
    Models::BackgroundTaskListModel tasks;
    Models::RangeModel ranges;
    tasks.initExternalConnections(&adapters, &arrays, &disks);
    HarnessPoller poller(&arrays, &disks, &tasks);
    Bridge::getEvent(); // the machine's pending events are history
    adapters.fetchAll();
    arrays.fetchAll();
    disks.fetchAll();
    for (int row = 0; row < arrays.rowCount(); ++row)
        arrays.extendItem(row);

    // Registration comes before engine.load(), because the QML imports are resolved while the
    // document loads.
    registerObject("AdapterListModel", &adapters);
    registerObject("PackageVDListModel", &arrays);
    registerObject("PDListModel", &disks);
    registerObject("BackgroundTaskListModel", &tasks);
    registerObject("RangeModel", &ranges);
    registerObject("NotificationReceiver", &poller);
    qmlRegisterSingletonType<QObject>("KelvorQml", 2, 10, "PlatformInfo", [](QQmlEngine*, QJSEngine*) -> QObject* {
        // Created without a parent because the QML engine takes ownership of what a singleton
        // callback returns.
        auto* info = new QObject;
        info->setProperty("os", QStringLiteral("unknown"));
        return info;
    });

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poller, &HarnessPoller::fetchAllEvents);
    poll.start(1000);

    QQmlApplicationEngine engine;
    // Context properties are set before loading so that bindings see them on their first
    // evaluation.
    engine.rootContext()->setContextProperty(QStringLiteral("startCheck"),
                                             app.arguments().contains(QStringLiteral("--start-check")));
    engine.rootContext()->setContextProperty(QStringLiteral("openJobs"),
                                             app.arguments().contains(QStringLiteral("--open-jobs")));
    engine.load(QUrl(QStringLiteral("qrc:/storage-harness/StorageHarness.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    const int result = app.exec();
    Bridge::destroy();
    return result;
}

#include "StorageHarness.moc"
