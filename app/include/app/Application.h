#pragma once
// The back end's front door for QML, the singleton App: the product's name and version, the
// e-mail settings object, the start-minimised flag, and the three ways QML runs a request on a
// device. Creating it creates the program's global singletons in their fixed order; init() wires
// them to one another once the main window has loaded.

#include <models/QMLSingletonPattern.h>
#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QString>

#include <memory>

class MailNotificationSender;
class QJSEngine;
class QQmlEngine;
namespace Commands {
class AbstractCommand;
}
namespace Conditions {
class AbstractCondition;
}
namespace ProxyModels {
class CreateArrayWizardProxyModel;
class UpgradeWizardProxyModel;
} // namespace ProxyModels

class ApplicationPrivate;

class Application : public QObject, public QMLSingletonPattern<Application> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(ProxyModels::CreateArrayWizardProxyModel* createArrayWizardProxy READ createArrayWizardProxy CONSTANT)
    Q_PROPERTY(ProxyModels::UpgradeWizardProxyModel* upgradeWizardProxy READ upgradeWizardProxyModel CONSTANT)
    Q_PROPERTY(MailNotificationSender* notificationSender READ notificationSender CONSTANT)
    Q_PROPERTY(bool visibilityMinimized READ isStartedInMinimizedWindowMode CONSTANT)

public:
    /** Made by the singleton holder; creates the global singletons. */
    Application(QQmlEngine* engine, QJSEngine* scriptEngine, QObject* parent = nullptr);
    ~Application() override;

    static QString name();
    static QString version();

    /** Connects the models, the event poller and telemetry, fetches the devices and starts the
     *  event poll. The main window calls it once. */
    Q_INVOKABLE void init();
    /** Sends the request to the selected device; 1 for no request. */
    Q_INVOKABLE EnumTypes::ErrorType execCommand(Commands::AbstractCommand* command);
    /** Sends the request to the device with this serial and selects the previous device again.
     *  When the target cannot be selected nothing is sent and the answer is
     *  Error_InvalidAdapterId. 1 for no request. */
    Q_INVOKABLE EnumTypes::ErrorType hardExecCommand(Commands::AbstractCommand* command,
                                                     const QString& targetAdapterSerial);
    /** Asks the selected device; the answer text, null for no condition. */
    Q_INVOKABLE QString execCondition(Conditions::AbstractCondition* condition);

    /** The back ends of the create-array wizard and of the manage-array wizard's migration. */
    ProxyModels::CreateArrayWizardProxyModel* createArrayWizardProxy() const;
    ProxyModels::UpgradeWizardProxyModel* upgradeWizardProxyModel() const;
    /** The event log's e-mail settings. */
    MailNotificationSender* notificationSender() const;
    /** The program was started with "minimized" "true". */
    bool isStartedInMinimizedWindowMode() const;

signals:
    /** Emitted from QML: the adapter, array and disk lists refetch on a later turn of the loop. */
    void fetchAll();

private:
    std::unique_ptr<ApplicationPrivate> d;
};
