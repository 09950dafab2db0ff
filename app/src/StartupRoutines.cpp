/*
 * Prepares what surrounds Qt's application object: identity and settings, the types the interface
 * uses, and the tear-down of shared objects. registerStartupRoutines queues the routines, and Qt
 * runs them while that object is constructed, before main() loads any QML. Registering a type
 * creates no object; QML later makes its own, calls a class's factory, or borrows from the one
 * Singletons owner. destroySingletons empties that owner after main() has deleted the QML engine.
 * The log path, open-files limit and executable path serve main() before the application object
 * exists.
 */
#include "app/StartupRoutines.h"

#include "app/AddressOpener.h"
#include "app/Application.h"
#include "app/AuthorizationModel.h"
#include "app/DiskManagementLauncher.h"
#include "app/LogUI.h"
#include "app/OrrinPellumLauncher.h"
#include "app/PlatformInfo.h"
#include "app/RoundedRectangle.h"
#include "app/SaveRestoreSettingsManager.h"
#include "app/ScriptLauncher.h"
#include "app/SettingsManager.h"
#include "models/StoreOwnership.h"
#include "telemetrymanager/Manager.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/AdapterConfig.h>
#include <bridgeclient/commands/AddSchedule.h>
#include <bridgeclient/commands/CancelRAIDRequest.h>
#include <bridgeclient/commands/CheckPackageVD.h>
#include <bridgeclient/commands/CheckSchedule.h>
#include <bridgeclient/commands/CreatePackageVD.h>
#include <bridgeclient/commands/DeletePackageVD.h>
#include <bridgeclient/commands/FreePD.h>
#include <bridgeclient/commands/InitPackageVD.h>
#include <bridgeclient/commands/InitSchedule.h>
#include <bridgeclient/commands/MediaPatrolPD.h>
#include <bridgeclient/commands/MigratePackageVD.h>
#include <bridgeclient/commands/ModifyPackageVD.h>
#include <bridgeclient/commands/OEMCommand.h>
#include <bridgeclient/commands/PDBGAControl.h>
#include <bridgeclient/commands/PDConfig.h>
#include <bridgeclient/commands/PackageVDBGAControl.h>
#include <bridgeclient/commands/PackageVDConfig.h>
#include <bridgeclient/commands/PackageVDDSpare.h>
#include <bridgeclient/commands/RebuildPackageVD.h>
#include <bridgeclient/commands/RemoveSchedule.h>
#include <bridgeclient/commands/Rescan.h>
#include <bridgeclient/commands/RestoreRAID.h>
#include <bridgeclient/commands/SetPDFree.h>
#include <bridgeclient/commands/SparePD.h>
#include <bridgeclient/commands/Upload.h>
#include <bridgeclient/conditions/GetCreateTarget.h>
#include <bridgeclient/conditions/GetFlashFileInfo.h>
#include <bridgeclient/conditions/GetMigrateTarget.h>
#include <bridgeclient/conditions/GetOEMStatus.h>
#include <bridgeclient/records/AdapterBridgeData.h>
#include <bridgeclient/records/BuzzerBridgeData.h>
#include <bridgeclient/records/EventBridgeData.h>
#include <bridgeclient/records/PDBridgeData.h>
#include <bridgeclient/records/PackageVDBridgeData.h>
#include <bridgeclient/records/ScheduleBridgeData.h>
#include <bridgeclient/records/UpdateProcessBridgeData.h>
#include <devices/core/Logging.h>
#include <devices/core/formatting/DiskFormatter.h>
#include <mail/MailNotificationSender.h>
#include <models/ArrayTemplatePDFilterProxyModel.h>
#include <models/AssignedOnlyPDFilterProxyModel.h>
#include <models/AvailablePDsForRebuildPackageVDProxyModel.h>
#include <models/AvailablePackageVDTargetFilter.h>
#include <models/AdapterItem.h>
#include <models/AdapterListModel.h>
#include <models/CreateArrayWizardProxyModel.h>
#include <models/CurrentItemsAggregator.h>
#include <models/ExtendedRAIDItem.h>
#include <models/ModifyArrayWizardProxyModel.h>
#include <models/ModifyExtendedRAIDItem.h>
#include <models/SimpleRAIDItem.h>
#include <models/UpgradeWizardProxyModel.h>
#include <models/DedicatedSpareFreeFilterProxyModel.h>
#include <models/EncryptedPDFilterProxyModel.h>
#include <models/FreePDFilterProxyModel.h>
#include <models/GlobalSpareProxyModel.h>
#include <models/PDItem.h>
#include <models/PDListModel.h>
#include <models/PDSMARTListProxyModel.h>
#include <models/AdapterBuzzerRingStatusDetectionHelper.h>
#include <models/BackgroundTaskListModel.h>
#include <models/PDItemManageFunctionHelper.h>
#include <models/PackageVDItemManageFunctionHelper.h>
#include <models/PackageVDItem.h>
#include <models/PackageVDListModel.h>
#include <models/EventItem.h>
#include <models/EventLastNthProxyModel.h>
#include <models/EventListModel.h>
#include <models/EventSortingProxyModel.h>
#include <models/LanguageListModel.h>
#include <models/LanguageSortingProxyModel.h>
#include <models/LimitedProxyModel.h>
#include <models/NotificationReceiver.h>
#include <models/ScheduleItem.h>
#include <models/ScheduleListModel.h>
#include <models/ScheduleSortingProxyModel.h>
#include <updates/ActualVersionHelper.h>
#include <updates/DownloadManager.h>
#include <updates/FirmwareUploader.h>
#include <updates/RAIDFirmwareValidator.h>
#include <updates/QuilletDriverLoader.h>
#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QQmlEngine>
#include <QSettings>
#include <QtDebug>
#include <QtQml>

#include <platform/Paths.h>

#include <sys/resource.h>

namespace Startup {

namespace {

// QML has to import this name and version, as in import KelvorQml 2.10. An import of 2.9 wouldn't
// see these types, so the numbers and the imports change together.
const char* const kUri = "KelvorQml";
constexpr int kMajor = 2;
constexpr int kMinor = 10;

// A singleton made by the application's start-up and kept in its owner; QML gets that object and
// never owns it. Asked before the object exists, it hands out nothing.
template <typename T, std::unique_ptr<T> Singletons::*Member>
void registerStartupObject(const char* uri, const char* name)
{
    // Registration only stores this callback, which runs when QML first uses the name. Member is a
    // template argument, so the lambda needs no capture.
    qmlRegisterSingletonType<T>(uri, kMajor, kMinor, name, [](QQmlEngine*, QJSEngine*) -> QObject* {
        T* object = (singletons().*Member).get();
        // Without CppOwnership the engine would delete the object, and the unique_ptr in
        // Singletons would delete it a second time.
        if (object)
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    });
}

// For types QML instantiates itself, so T needs a default constructor. The name is matched at run
// time: a misspelling compiles and shows up only when the QML is loaded.
template <typename T> void creatable(const char* name)
{
    qmlRegisterType<T>(kUri, kMajor, kMinor, name);
}

} // namespace

// Owns the objects that registerStartupObject lends to QML. A member is null until start-up fills
// it, and again once destroySingletons has reset it, so callers have to check.
Singletons& singletons()
{
    static Singletons instance;
    return instance;
}

// The names come first because a QSettings made without arguments finds its file from the
// organization and application set here. Changing one would send such an object to another file,
// without the settings saved so far.
void initApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tarnwell"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.10.0.67"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("com.kelvor"));
    QCoreApplication::setOrganizationName(QStringLiteral("kelvor"));
    Bridge::init();
    SettingsManager::init();
    // Before any other settings object: Qt makes a missing settings file when one is first made.
    secureSettingsFile();
    Telemetry::Manager::init();
}

void secureSettingsFile()
{
    // SettingsManager::init made the folder and the name the user's own. Only a file is made
    // owner-only: a folder in its place keeps its mode. Results are not looked at.
    const QString file = SettingsManager::settingsFile();
    // The mode is changed only when createPrivateFile reports success; after a failure, start-up
    // simply carries on.
    if (StoreOwnership::createPrivateFile(file))
        StoreOwnership::restrictOwnStore(file, StoreOwnership::kFileMode);
}

// Makes these types known to Qt by name, so that they can travel through queued signals. Qt
// doesn't deliver a queued signal with an argument type it doesn't know.
void registerMetaTypes()
{
    qRegisterMetaType<QObjectList>("QObjectList");
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaType<QList<bool>>("QList<bool>");
    // Qt looks up a queued argument by the type's text in the signal's declaration. These names
    // lack the Models:: prefix, so they match signals declared with the short form, such as
    // AdapterItem::Ptr.
    qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
    qRegisterMetaType<Models::PackageVDItem::Ptr>("PackageVDItem::Ptr");
    qRegisterMetaType<Models::PDItem::Ptr>("PDItem::Ptr");
    qRegisterMetaType<Models::EventItem::Ptr>("EventItem::Ptr");
    qRegisterMetaType<QVector<Models::EventItem::Ptr>>("QVector<EventItem::Ptr>");
    registerVocabularyTypes();
}

void registerApplicationType()
{
    qmlRegisterSingletonType<Application>(kUri, kMajor, kMinor, "App", &Application::qmlInstance);
}

// Models with a qmlInstance factory supply their own object. Those registered through
// registerStartupObject must already be stored in Singletons when QML first asks, or QML gets
// null.
void registerListModelTypes()
{
    qmlRegisterSingletonType<Models::PackageVDListModel>(kUri, kMajor, kMinor, "PackageVDListModel",
                                                         &Models::PackageVDListModel::qmlInstance);
    qmlRegisterSingletonType<Models::PDListModel>(kUri, kMajor, kMinor, "PDListModel",
                                                  &Models::PDListModel::qmlInstance);
    qmlRegisterSingletonType<Models::AdapterListModel>(kUri, kMajor, kMinor, "AdapterListModel",
                                                       &Models::AdapterListModel::qmlInstance);
    registerStartupObject<Models::EventListModel, &Singletons::eventListModel>(kUri, "EventListModel");
    registerStartupObject<Models::BackgroundTaskListModel, &Singletons::backgroundTaskListModel>(
        kUri, "BackgroundTaskListModel");
    qmlRegisterSingletonType<Models::ScheduleListModel>(kUri, kMajor, kMinor, "ScheduleListModel",
                                                        &Models::ScheduleListModel::qmlInstance);
    creatable<Models::AuthorizationModel>("AuthorizationModel");
    registerStartupObject<Models::LanguageListModel, &Singletons::languageListModel>(kUri, "LanguageListModel");
    registerStartupObject<Models::RangeModel, &Singletons::rangeModel>(kUri, "RangeModel");
}

void registerBridgeDataTypes()
{
    // The class is abstract, but registering it lets QML declare properties of this type. The text
    // is the error reported when QML tries to create one.
    qmlRegisterUncreatableType<QAbstractItemModel>(kUri, kMajor, kMinor, "AbstractItemModel",
                                                   QStringLiteral("QAbstractItemModel can't be created by qml"));
    creatable<Models::UpdateProcessBridgeData>("UpdateProcessBridgeData");
    creatable<Models::BuzzerBridgeData>("BuzzerBridgeData");
    creatable<Models::PackageVDBridgeData>("PackageVDBridgeData");
    creatable<Models::PackageVDItem>("PackageVDItem");
    creatable<Models::PDBridgeData>("PDBridgeData");
    creatable<Models::PDItem>("PDItem");
    creatable<Models::AdapterBridgeData>("AdapterBridgeData");
    creatable<Models::AdapterItem>("AdapterItem");
    creatable<Models::EventBridgeData>("EventBridgeData");
    creatable<Models::EventItem>("EventItem");
    creatable<Models::BackgroundTaskItem>("BackgroundTaskItem");
    creatable<Models::ScheduleBridgeData>("ScheduleBridgeData");
    creatable<Models::ScheduleItem>("ScheduleItem");
    creatable<SettingsManager>("SettingsManager");
    creatable<SaveRestoreSettingsManager>("SaveRestoreSettingsManager");
}

void registerProxyModelTypes()
{
    creatable<ProxyModels::ArrayTemplatePDFilterProxyModel>("ArrayTemplatePDFilterProxyModel");
    creatable<ProxyModels::AssignedOnlyPDFilterProxyModel>("AssignedOnlyPDFilterProxyModel");
    creatable<ProxyModels::AvailablePDsForRebuildPackageVDProxyModel>("AvailablePDsForRebuildPackageVDProxyModel");
    creatable<ProxyModels::AvailablePackageVDTargetFilter>("AvailablePackageVDTargetFilter");
    creatable<ProxyModels::DedicatedSpareFreeFilterProxyModel>("DedicatedSpareFreeFilterProxyModel");
    creatable<ProxyModels::EventLastNthProxyModel>("EventLastNthProxyModel");
    creatable<ProxyModels::EventSortingProxyModel>("EventSortingProxyModel");
    creatable<ProxyModels::ExtendedRAIDItem>("ExtendedRAIDItem");
    creatable<ProxyModels::ModifyExtendedRAIDItem>("ModifyExtendedRAIDItem");
    creatable<ProxyModels::FreePDFilterProxyModel>("FreePDFilterProxyModel");
    creatable<ProxyModels::GlobalSpareProxyModel>("GlobalSpareProxyModel");
    creatable<ProxyModels::LanguageSortingProxyModel>("LanguageSortingProxyModel");
    creatable<ProxyModels::LimitedProxyModel>("LimitedProxyModel");
    creatable<ProxyModels::PDSMARTListProxyModel>("PDSMARTListProxyModel");
    creatable<ProxyModels::ScheduleSortingProxyModel>("ScheduleSortingProxyModel");
    creatable<ProxyModels::SimpleRAIDItem>("SimpleRAIDItem");
    // QML can name this type and UpgradeWizardProxyModel below, but their instances have to come
    // from C++.
    qmlRegisterUncreatableType<ProxyModels::CreateArrayWizardProxyModel>(
        kUri, kMajor, kMinor, "CreateArrayWizardProxyModel",
        QStringLiteral("CreateArrayWizardProxyModel can't be created by qml"));
    creatable<ProxyModels::ModifyArrayWizardProxyModel>("ModifyArrayWizardProxyModel");
    qmlRegisterUncreatableType<ProxyModels::UpgradeWizardProxyModel>(
        kUri, kMajor, kMinor, "UpgradeWizardProxyModel",
        QStringLiteral("UpgradeWizardProxyModel can't be created by qml"));
    registerStartupObject<ProxyModels::CurrentItemsAggregator, &Singletons::currentItemsAggregator>(
        kUri, "CurrentItemsAggregator");
    creatable<ProxyModels::EncryptedPDFilterProxyModel>("EncryptedPDFilterProxyModel");
}

// A new command needs its header above and a line here. Without the line, QML doesn't know the
// name, and the component using it fails to load.
void registerCommandTypes()
{
    qmlRegisterUncreatableType<Commands::AbstractCommand>(kUri, kMajor, kMinor, "AbstractCommand",
                                                          QStringLiteral("can't create type from qml"));
    creatable<Commands::CreatePackageVD>("CreatePackageVD");
    creatable<Commands::DeletePackageVD>("DeletePackageVD");
    creatable<Commands::ModifyPackageVD>("ModifyPackageVD");
    creatable<Commands::InitPackageVD>("InitPackageVD");
    creatable<Commands::CheckPackageVD>("CheckPackageVD");
    creatable<Commands::MigratePackageVD>("MigratePackageVD");
    creatable<Commands::RebuildPackageVD>("RebuildPackageVD");
    creatable<Commands::PackageVDBGAControl>("PackageVDBGAControl");
    creatable<Commands::SparePD>("SparePD");
    creatable<Commands::PackageVDDSpare>("PackageVDDSpare");
    creatable<Commands::FreePD>("FreePD");
    creatable<Commands::AdapterConfig>("AdapterConfig");
    creatable<Commands::PackageVDConfig>("PackageVDConfig");
    creatable<Commands::PDConfig>("PDConfig");
    creatable<Commands::Upload>("Upload");
    creatable<Commands::AddSchedule>("AddSchedule");
    creatable<Commands::RemoveSchedule>("RemoveSchedule");
    creatable<Commands::Rescan>("Rescan");
    creatable<Commands::OEMCommand>("OEMCommand");
    creatable<Commands::SetPDFree>("SetPDFree");
    creatable<Commands::MediaPatrolPD>("MediaPatrolPD");
    creatable<Commands::PDBGAControl>("PDBGAControl");
    creatable<Commands::InitSchedule>("InitSchedule");
    creatable<Commands::CheckSchedule>("CheckSchedule");
    creatable<Commands::CancelRAIDRequest>("CancelRAIDRequest");
    creatable<Commands::RestoreRAID>("RestoreRAID");
}

void registerConditionTypes()
{
    qmlRegisterUncreatableType<Conditions::AbstractCondition>(kUri, kMajor, kMinor, "AbstractCondition",
                                                              QStringLiteral("can't create type from qml"));
    creatable<Conditions::GetOEMStatus>("GetOEMStatus");
    creatable<Conditions::GetCreateTarget>("GetCreateTarget");
    creatable<Conditions::GetMigrateTarget>("GetMigrateTarget");
    creatable<Conditions::GetFlashFileInfo>("GetFlashFileInfo");
}

// main() calls static functions of this class before the application object exists; they need no
// entry here. QML gets the object in Singletons, or null while driverLoader is empty.
void registerDriverLoaderType()
{
    registerStartupObject<Kelvor::QuilletDriverLoader, &Singletons::driverLoader>(kUri, "QuilletDriverLoader");
}

// Registers into a module of its own, Telemetry, so QML needs a separate import for it, at the
// same version 2.10.
void registerTelemetryTypes()
{
    registerStartupObject<Telemetry::Manager, &Singletons::telemetryManager>("Telemetry", "Manager");
}

// QML creates the launchers, whereas AddressOpener is a singleton. Its callback sets no ownership
// on the new object, so the engine owns and deletes it, the opposite of what registerStartupObject
// arranges.
void registerLauncherTypes()
{
    creatable<DiskManagementLauncher>("DiskManagementLauncher");
    creatable<OrrinPellumLauncher>("OrrinPellumLauncher");
    creatable<ScriptLauncher>("ScriptLauncher");
    // Every address the interface opens goes through it, so that an instance elevated on a user's
    // behalf never starts a browser with its rights.
    qmlRegisterSingletonType<AddressOpener>(kUri, kMajor, kMinor, "AddressOpener",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new AddressOpener; });
}

// The first three are created by QML, NotificationReceiver comes from its own factory, and the
// last two are lent from Singletons. Moving a class between these kinds changes who deletes it.
void registerServiceTypes()
{
    creatable<DownloadManager>("DownloadManager");
    creatable<FirmwareUploader>("FirmwareUploader");
    creatable<MailNotificationSender>("MailNotificationSender");
    qmlRegisterSingletonType<NotificationReceiver>(kUri, kMajor, kMinor, "NotificationReceiver",
                                                   &NotificationReceiver::qmlInstance);
    registerStartupObject<DiskFormatter, &Singletons::diskFormatter>(kUri, "DiskFormatter");
    registerStartupObject<LogUI, &Singletons::logUI>(kUri, "LogUI");
}

void registerHelperTypes()
{
    registerStartupObject<Helpers::ActualVersionHelper, &Singletons::actualVersionHelper>(kUri, "ActualVersionHelper");
    creatable<Helpers::AdapterBuzzerRingStatusDetectionHelper>("AdapterBuzzerRingStatusDetectionHelper");
    creatable<Helpers::RAIDFirmwareValidator>("RAIDFirmwareValidator");
    creatable<Helpers::PackageVDItemManageFunctionHelper>("PackageVDItemManageFunctionHelper");
    creatable<Helpers::PDItemManageFunctionHelper>("PDItemManageFunctionHelper");
    // The platform the interface branches on, in place of Qt's name of the system it runs on:
    // the platform layer's machine is the one the program manages.
    qmlRegisterSingletonType<PlatformInfo>(kUri, kMajor, kMinor, "PlatformInfo", &PlatformInfo::qmlInstance);
}

// Calls qmlRegisterType directly because creatable() registers into the main module, while this
// item belongs to a separate one.
void registerQuickItemTypes()
{
    qmlRegisterType<QQuickItemsCollection::RoundedRectangle>("QQuickItemsCollection", kMajor, kMinor,
                                                             "RoundedRectangle");
}

// As a start-up routine itself, it installs the clean-up only once an application object is being
// built. When main() returns earlier, as after a restart with administrator rights, there is no
// bridge from initApplicationIdentity to destroy.
void installShutdownRoutine()
{
    qAddPostRoutine(destroySingletons);
}

// Called from a static initializer in main.cpp, so it runs before main() and can't rely on an
// application object. main() looks for a running instance only after building that object, so a
// second instance goes through these routines too, even if it then exits.
void registerStartupRoutines()
{
    // Force the owners into existence first, so they are destroyed after everything that the
    // routines create.
    singletons();
    qAddPreRoutine(initApplicationIdentity);
    qAddPreRoutine(registerMetaTypes);
    qAddPreRoutine(registerApplicationType);
    qAddPreRoutine(registerListModelTypes);
    qAddPreRoutine(registerBridgeDataTypes);
    qAddPreRoutine(registerProxyModelTypes);
    qAddPreRoutine(registerCommandTypes);
    qAddPreRoutine(registerConditionTypes);
    qAddPreRoutine(registerDriverLoaderType);
    qAddPreRoutine(registerTelemetryTypes);
    qAddPreRoutine(registerLauncherTypes);
    qAddPreRoutine(registerServiceTypes);
    qAddPreRoutine(registerHelperTypes);
    qAddPreRoutine(registerQuickItemTypes);
    qAddPreRoutine(installShutdownRoutine);
}

// Runs from the application object's destructor. The QML engine is already gone by then, so no
// binding can still read an object that is reset here. Each reset deletes its object at once, so
// the order matters.
void destroySingletons()
{
    // The bridge goes first, while the objects below still exist and can be reached during its
    // tear-down.
    Bridge::destroy();
    Singletons& owned = singletons();
    owned.diskFormatter.reset();
    owned.telemetryManager.reset();
    owned.eventListModel.reset();
    owned.backgroundTaskListModel.reset();
    owned.rangeModel.reset();
    owned.languageListModel.reset();
    owned.actualVersionHelper.reset();
    // Last of those that watch it.
    owned.currentItemsAggregator.reset();
    owned.logUI.reset();
    // The logger goes last, so it is still there while the destructors above run.
    Kelvor::Logging::destroy();
}

// main() needs this path before it builds the application object. The folder is not created here.
QString logFilePath(const char* home)
{
    const QString name = QStringLiteral("TWL.log");
    // An unset HOME arrives as a null pointer. The bare name then means a file in the current
    // working directory.
    if (!home || !*home)
        return name;
    // One arg() call with both values replaces them in a single pass. With two chained calls, a
    // home path containing %2 would get the file name inserted into it.
    return QStringLiteral("%1/Library/Application Support/Pellum/Log/%2").arg(QString::fromLocal8Bit(home), name);
}

// Only the soft limit changes; the hard limit is written back as read, which needs no special
// rights. If the limits can't be read or set, the program carries on with those it has.
void raiseOpenFilesLimit()
{
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = 10240;
    // A hard limit of 4096 gives 4096, since setrlimit refuses a soft limit above it; 65536, or no
    // hard limit, gives 10240.
    limit.rlim_cur = (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) ? limit.rlim_max : wanted;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

// main() restarts the program from this path at a point where Qt's applicationFilePath can't be
// used, as it needs an application object.
QString executablePath()
{
    return QString::fromStdString(platform::Paths::executable());
}

} // namespace Startup
