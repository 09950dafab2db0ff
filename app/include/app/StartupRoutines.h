#pragma once
// The program's start-up and shutdown around the application object: the routines Qt runs while
// the application object is constructed (identity, device facade, settings, telemetry defaults,
// then every QML registration), the post-routine that tears the back end down, the process-wide
// owners of the back-end singletons, and the small steps main() takes before that.

#include <QString>

#include <memory>

class DiskFormatter;
class LogUI;
namespace Helpers {
class ActualVersionHelper;
}
namespace Kelvor {
class QuilletDriverLoader;
}
namespace Models {
class BackgroundTaskListModel;
class EventListModel;
class LanguageListModel;
class RangeModel;
} // namespace Models
namespace Telemetry {
class Manager;
}
namespace ProxyModels {
class CurrentItemsAggregator;
}

namespace Startup {

/** The owners of the back-end singletons that the application object creates. Each deletes the
 *  object it held when given a new one; destroySingletons() empties all but the driver loader's,
 *  which the process's exit releases. Declared in creation order, so whatever remains at exit goes
 *  in the reverse order and the selection aggregator outlives everything that watches it. */
struct Singletons {
    std::unique_ptr<Models::LanguageListModel> languageListModel;
    std::unique_ptr<ProxyModels::CurrentItemsAggregator> currentItemsAggregator;
    std::unique_ptr<Models::RangeModel> rangeModel;
    std::unique_ptr<Models::EventListModel> eventListModel;
    std::unique_ptr<Models::BackgroundTaskListModel> backgroundTaskListModel;
    std::unique_ptr<Helpers::ActualVersionHelper> actualVersionHelper;
    std::unique_ptr<DiskFormatter> diskFormatter;
    std::unique_ptr<LogUI> logUI;
    std::unique_ptr<Telemetry::Manager> telemetryManager;
    std::unique_ptr<Kelvor::QuilletDriverLoader> driverLoader;
};
Singletons& singletons();

void initApplicationIdentity();
void registerMetaTypes();
void registerApplicationType();
void registerListModelTypes();
void registerBridgeDataTypes();
void registerProxyModelTypes();
void registerCommandTypes();
void registerConditionTypes();
void registerDriverLoaderType();
void registerTelemetryTypes();
void registerLauncherTypes();
void registerServiceTypes();
void registerHelperTypes();
void registerQuickItemTypes();
void installShutdownRoutine();
/** Registers the fifteen routines above with qAddPreRoutine, in that order. */
void registerStartupRoutines();
/** Post-routine: the device facade first, then the singletons (all but the driver loader), then
 *  the log. */
void destroySingletons();

/** Owner-only settings file (SettingsManager::init made its folder and name the user's own): a
 *  missing one is made, anything but the user's own writable file is reported, never opened to
 *  other users. */
void secureSettingsFile();

/** "<home>/Library/Application Support/Pellum/Log/TWL.log", or "TWL.log" without a home. */
QString logFilePath(const char* home);
/** Raises the soft limit of open files to min(hard, 10240); failures are ignored. */
void raiseOpenFilesLimit();

} // namespace Startup

namespace Startup {
/** The absolute path of the running program as the system knows it (not argv[0]). */
QString executablePath();
} // namespace Startup
