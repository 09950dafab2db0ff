/*
 * Creates the back end's global singletons, in an order set by what each one needs. Those made by
 * own() belong to Startup::singletons(), while the adapter, array, disk and schedule models and
 * the poller come from their instance() functions. Both kinds pass through handOver(), which keeps
 * QML from deleting them and shows them to the creation observer. All this happens in the
 * constructor, so the objects are ready before Application::init() connects them.
 */
#include "app/ApplicationPrivate.h"

#include "app/LogUI.h"
#include "app/SettingsManager.h"
#include "app/StartupRoutines.h"

#include <devices/core/formatting/DiskFormatter.h>
#include <models/AdapterListModel.h>
#include <models/BackgroundTaskListModel.h>
#include <models/CurrentItemsAggregator.h>
#include <models/EventListModel.h>
#include <models/LanguageListModel.h>
#include <models/NotificationReceiver.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>
#include <models/ScheduleListModel.h>
#include <telemetrymanager/Manager.h>
#include <updates/ActualVersionHelper.h>
#include <updates/QuilletDriverLoader.h>
#include <vocabulary/RangeModel.h>

#include <QQmlEngine>

#include <utility>

namespace {

ApplicationPrivate::CreationObserver& creationObserver()
{
    // Local to the function, so it is constructed on first use and can be set before an
    // ApplicationPrivate exists.
    static ApplicationPrivate::CreationObserver observer;
    return observer;
}

// The back end owns every global singleton; QML only borrows them.
template <typename T> T* handOver(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    if (creationObserver())
        creationObserver()(object);
    return object;
}

template <typename T, typename... Args> T* own(std::unique_ptr<T>& owner, Args&&... args)
{
    // Assigning destroys an object the owner already held, so pointers to an earlier one must not
    // be used after this.
    owner = std::make_unique<T>(std::forward<Args>(args)...);
    return handOver(owner.get());
}

} // namespace

ApplicationPrivate::ApplicationPrivate(QQmlEngine* engine, QJSEngine* scriptEngine)
    : m_engine(engine), m_scriptEngine(scriptEngine)
{
    createSingletons();
}

// Has to be called before an ApplicationPrivate is constructed, or the observer misses the objects
// made by then.
void ApplicationPrivate::setCreationObserver(CreationObserver observer)
{
    creationObserver() = std::move(observer);
}

void ApplicationPrivate::createSingletons()
{
    Startup::Singletons& owned = Startup::singletons();

    own(owned.logUI);
    own(owned.languageListModel)->restoreLanguageFromSettings();

    // Shared with QML: whoever asked first made them, with the engines it had.
    auto* adapters = handOver(Models::AdapterListModel::instance(m_engine, m_scriptEngine));
    auto* arrays = handOver(Models::PackageVDListModel::instance(m_engine, m_scriptEngine));
    auto* disks = handOver(Models::PDListModel::instance(m_engine, m_scriptEngine));

    // Comes before the event list, the version helper and the telemetry manager, whose
    // constructors take this pointer. It is connected before init() starts the first fetch, so it
    // hears of the first current items.
    auto* currentItems = own(owned.currentItemsAggregator);
    QObject::connect(adapters, &Models::AdapterListModel::currentItemChanged, currentItems,
                     &ProxyModels::CurrentItemsAggregator::setCurrentAdapterItemPtr);
    QObject::connect(arrays, &Models::PackageVDListModel::currentItemChanged, currentItems,
                     &ProxyModels::CurrentItemsAggregator::setCurrentPackageVDItemPtr);
    QObject::connect(disks, &Models::PDListModel::currentItemChanged, currentItems,
                     &ProxyModels::CurrentItemsAggregator::setCurrentPDItemItemPtr);

    own(owned.rangeModel);
    own(owned.eventListModel, currentItems, SettingsManager::eventDataFilePath());

    handOver(Models::ScheduleListModel::instance(m_engine, m_scriptEngine));

    own(owned.backgroundTaskListModel)->initExternalConnections(adapters, arrays, disks);
    // Without an engine there is no network manager to lend, and the helper is given null.
    own(owned.actualVersionHelper, currentItems, m_engine ? m_engine->networkAccessManager() : nullptr,
        SettingsManager::updatesDataFilePath());
    // Its poll starts with init().
    handOver(NotificationReceiver::instance(m_engine, m_scriptEngine));
    own(owned.diskFormatter);
    own(owned.telemetryManager, currentItems);
    own(owned.driverLoader);
}
