// The program's start as its own main makes it (the environment it keeps, the registered start-up
// routines, Qt's caches closed to a user on whose behalf it runs, the single-instance application,
// main.qml), then what a user does in the window, step by step, each as the window's own controls
// do it: a device chosen in the device menu, a sidebar caption cut short shown whole under the
// pointer, a language and usage data switched on in the application settings, a new event of the
// controller, Notifications' log download with its file dialog opened and closed, a log saved and
// one that the user may not write where he chose named in the window, and the window closed, which
// ends the program along its own path. With "--picture <file>", the window is saved there while
// the caption's tip shows. A test runs it elevated on a user's
// behalf and watches its file calls. With "--open <address>", the steps are those of a user who
// opens one of the addresses the window opens, as the window offers it (openingSteps names them),
// and once the system's opener has recorded its call on the simulated machine the window is closed.
// With "--sign-in <name> <password>", a user who is no administrator signs in first.
// Prints each step as it is done; exits with 0 when every step was, 2 when one was not done in
// time, 1 when the address is none the window opens.

#include "app/AdminAuthorization.h"
#include "app/QtCodeSources.h"
#include "app/QtSingleApplication.h"
#include "app/StartupRoutines.h"

#include "StartupQuestions.h"
#include "sim/ToolsModel.h"
#include "sim/devices/quillet/QuilletEnclosure.h"

#include <models/StoreOwnership.h>

#include <platform/Clock.h>
#include <platform/ElevatedEnvironment.h>
#include <platform/Paths.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

// The program's own, and what the test's preloaded account and PAM wrappers read after the
// platform layer has dropped the rest (their own start comes later): a test program alone names them.
TARNWELL_KEPT_ENVIRONMENT(TARNWELL_PRIVILEGED_ENVIRONMENT_NAMES, "NSS_WRAPPER_PASSWD", "NSS_WRAPPER_GROUP",
                          "NSS_WRAPPER_DISABLE_DEEPBIND", "PAM_WRAPPER", "PAM_WRAPPER_SERVICE_DIR",
                          "PAM_WRAPPER_DISABLE_DEEPBIND")

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

const QString kControllerSerial = QStringLiteral("HXV24A000173");
const QString kTwoBaySerial = QStringLiteral("ALD2B0004127");

// What the steps need beyond the window: the machine's controller and the file dialog.
class Hooks : public QObject {
    Q_OBJECT
public:
    /** The demo controller logs a disk coming online, for the next event poll. */
    Q_INVOKABLE bool postDiskEvent()
    {
        auto enclosure = platform::sim::QuilletEnclosure::find(kControllerSerial.toStdString());
        if (!enclosure)
            return false;
        const auto now = platform::Clock::current().now().time_since_epoch();
        platform::sim::QuilletEvent event;
        event.eventClass = 2;
        event.code = 1;
        event.device = 3;
        event.timeStamp = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
        enclosure->model().injectEvent(event);
        return true;
    }
    /** Whether a file dialog is on the screen. */
    Q_INVOKABLE bool fileDialogShown() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QFileDialog*>(widget) && widget->isVisible())
                return true;
        return false;
    }
    Q_INVOKABLE QString home() const { return QDir::homePath(); }
    /** Saves the window as it shows now where "--picture" says; true when nothing is asked. */
    Q_INVOKABLE bool keepPicture(QQuickWindow* window) const
    {
        const QStringList arguments = QCoreApplication::arguments();
        const int picture = arguments.indexOf(QStringLiteral("--picture"));
        return picture < 0 || (window && window->grabWindow().save(arguments.value(picture + 1)));
    }
    /** The child of `parent` with that object name, or null. */
    Q_INVOKABLE QObject* child(QObject* parent, const QString& name) const
    {
        return parent ? parent->findChild<QObject*>(name) : nullptr;
    }
    /** Whether the system's opener has recorded a call, as the user or as the machine's own. */
    Q_INVOKABLE bool openerRan() const
    {
        const platform::sim::ToolState opener("open");
        return !opener.userCalls(platform::Paths::realUser().uid).empty() || !opener.calls().empty();
    }
    /** A value a step keeps for the next one's condition. */
    Q_PROPERTY(QVariant mark MEMBER m_mark)

private:
    QVariant m_mark;
};

struct Step {
    const char* name;
    QString action; // run once
    QString until;  // then waited for
    // The action is done again each second until the step takes: for a pointer put on an item,
    // which the display's own pointer may move elsewhere meanwhile (an enter or leave it reports
    // as windows open and close), and any action that may be done twice.
    bool again = false;
};

// The steps as the functions of one QML object, which sees the window's types (the singletons of
// KelvorQml) as the window's own code does: act(i) does step i, done(i) tells whether it took.
QByteArray stepsObject(const std::vector<Step>& steps)
{
    QString acts;
    QString dones;
    for (size_t i = 0; i < steps.size(); ++i) {
        acts += QStringLiteral("case %1: %2; break;\n").arg(i).arg(steps[i].action);
        dones += QStringLiteral("case %1: return (%2);\n").arg(i).arg(steps[i].until);
    }
    return QStringLiteral(
               "import QtQuick 2.15\n"
               "import KelvorQml 2.10\n"
               "import Telemetry 2.10\n"
               "QtObject {\n"
               "function screen() { return window.screenLoader.item }\n"
               "function sidebar() { return window.sidebar }\n"
               "function page() { return window.sidebar.pageLoader.item }\n"
               "function adapterRow(serial) {\n"
               "  for (var i = 0; i < AdapterListModel.count; ++i)\n"
               "    if (AdapterListModel.get(i).serial === serial) return i;\n"
               "  return -1 }\n"
               "function closeNotices() { window.delayedStartupCheck();\n"
               "  for (var n = 0; window.popupLoader.item && n < 10; ++n) window.popupLoader.closePopup() }\n"
               "function state() { return 'screen ' + window.screenLoader.source + ', popup ' +\n"
               "  (window.popupLoader.item ? window.popupLoader.source : 'none') + ', page ' +\n"
               "  (window.sidebar && page() ? page().objectName : 'none') }\n"
               "function act(i) { switch (i) {\n%1} }\n"
               "function done(i) { switch (i) {\n%2} return false }\n"
               "}\n")
        .arg(acts, dones)
        .toUtf8();
}

// A device chosen in the device menu.
Step choose(const char* name, const QString& serial)
{
    return {name, "screen().hamburgerButton.selectDevice(adapterRow('" + serial + "'))",
            "AdapterListModel.currentItem && AdapterListModel.currentItem.serial === '" + serial + "'"};
}

// The steps to a link of the popup at `url`, and its click.
std::vector<Step> popupLink(const QString& url, const QString& button, const char* clicked)
{
    const QString page = QStringLiteral("window.popupLoader.item.currentPage");
    return {{"the popup shows", "closeNotices(); window.popupLoader.showPopup('" + url + "')",
             "window.popupLoader.item && " + page + " && " + button + " !== null"},
            {clicked, button + ".clicked()", "hooks.openerRan()"}};
}

// What a user does in the window to open `address`, up to the opener's start; nothing for an
// address the window does not open.
std::vector<Step> openingSteps(const QString& address)
{
    const QString policies = QStringLiteral("qrc:///qml/Wizards/DataUsePolicies/DataUsePolicies.qml");
    const auto policyLink = [](const char* name) {
        return "hooks.child(window.popupLoader.item.currentPage, '" + QString::fromLatin1(name) + "')";
    };
    if (address == QLatin1String("support-page"))
        // The locked enclosure's overview, "Unlock with Pellum.": the suite is not installed.
        return {choose("the locked enclosure is chosen in the device menu", kTwoBaySerial),
                {"its overview shows", "closeNotices(); sidebar().openPageOverview()",
                 "page() && page().objectName === 'pageOverviewDeviceEncrypted'"},
                {"\"Unlock with Pellum.\" is clicked", "hooks.child(page(), 'lockedBand').link.clicked()",
                 "hooks.openerRan()"}};
    if (address == QLatin1String("registration-page"))
        return {choose("the controller enclosure is chosen in the device menu", kControllerSerial),
                {"its settings show", "closeNotices(); sidebar().openPageDeviceSettings()",
                 "page() && page().objectName === 'pageSettings'"},
                {"\"Register your device\" is clicked", "hooks.child(page(), 'registerLink').clicked()",
                 "hooks.openerRan()"}};
    if (address == QLatin1String("user-manual"))
        return {{"the help button is clicked",
                 "closeNotices(); hooks.child(screen(), 'helpButton').children[0].clicked(null)", "hooks.openerRan()"}};
    if (address == QLatin1String("low-power-manual"))
        // The controller enclosure is idle.
        return {
            choose("the controller enclosure is chosen in the device menu", kControllerSerial),
            {"its idle overview shows", "closeNotices(); sidebar().openPageOverview()",
             "page() && page().objectName === 'pageOverviewLowPower'"},
            {"\"More info.\" is clicked", "hooks.child(page(), 'lowPowerBand').link.clicked()", "hooks.openerRan()"}};
    if (address == QLatin1String("terms-and-conditions"))
        return popupLink(policies, policyLink("termsAndConditionsLink"), "\"Terms and Conditions\" is clicked");
    if (address == QLatin1String("licence-agreement"))
        return popupLink(policies, policyLink("eulaLink"), "\"End User License Agreement\" is clicked");
    if (address == QLatin1String("privacy-statement"))
        return popupLink(policies, policyLink("privacyStatementLink"), "\"Privacy Statement\" is clicked");
    if (address == QLatin1String("software-legal-notices"))
        return {{"the licence details show",
                 "closeNotices(); window.popupLoader.showPopup('qrc:///qml/Wizards/LicenseDetails/LicenseDetails.qml')",
                 "!!window.popupLoader.item && !!window.popupLoader.item.currentPage"},
                {"\"Software Legal Notices\" is clicked", "window.popupLoader.item.currentPage.leftButtonClicked()",
                 "hooks.openerRan()"}};
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    Q_UNUSED(startupRoutinesRegistered);
    if (StoreOwnership::runsOnBehalfOfAnotherUser())
        QtCodeSources::closeToTheUser();
    QCoreApplication::setSetuidAllowed(true);
    auto app = std::make_unique<QtSingleApplication>(QStringLiteral("Tarnwell"), argc, argv);
    tw::test::answerStartupQuestionsAndNotices();
    Hooks hooks;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->rootContext()->setContextProperty(QStringLiteral("hooks"), &hooks);
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine->rootObjects().isEmpty())
        return 1;
    QObject* window = engine->rootObjects().first();
    engine->rootContext()->setContextProperty(QStringLiteral("window"), window);

    const QStringList arguments = QCoreApplication::arguments();
    const int open = arguments.indexOf(QStringLiteral("--open"));
    std::vector<Step> openSteps;
    if (open >= 0) {
        const std::vector<Step> opening = openingSteps(arguments.value(open + 1));
        if (opening.empty()) {
            std::fprintf(stderr, "no address of the window: %s\n", qPrintable(arguments.value(open + 1)));
            return 1;
        }
        openSteps = {{"the window starts over the machine", "",
                      "window.screenLoader.item !== null && adapterRow('" + kTwoBaySerial +
                          "') >= 0 && window.screenLoader.status === Loader.Ready && "
                          "screen().hamburgerButton !== undefined"},
                     {"the notices of the start are closed", "closeNotices()", "!window.popupLoader.item"}};
        openSteps.insert(openSteps.end(), opening.begin(), opening.end());
        openSteps.push_back({"the window is closed", "window.close()", "false"});
    }
    const std::vector<Step> windowSteps{
        {"the window starts over the machine", "",
         "window.screenLoader.item !== null && adapterRow('" + kTwoBaySerial +
             "') >= 0 && PackageVDListModel.count >= 1 && "
             "window.screenLoader.status === Loader.Ready && screen().hamburgerButton !== undefined"},
        {"the notices of the start are closed", "closeNotices()", "!window.popupLoader.item"},
        {"the two-bay enclosure is chosen in the device menu",
         "screen().hamburgerButton.selectDevice(adapterRow('" + kTwoBaySerial + "'))",
         "AdapterListModel.currentItem && AdapterListModel.currentItem.serial === '" + kTwoBaySerial + "'"},
        {"the controller enclosure is chosen again",
         "screen().hamburgerButton.selectDevice(adapterRow('" + kControllerSerial + "'))",
         "AdapterListModel.currentItem && AdapterListModel.currentItem.serial === '" + kControllerSerial +
             "' && screen() !== null"},
        {"the window is pictured", "closeNotices()", "hooks.keepPicture(window)"},
        {"the application settings open", "closeNotices(); sidebar().openPageApplicationSettings()",
         "page() && page().objectName === 'pageApplicationSettings'"},
        {"usage data is switched on", "page().setTelemetry(true)", "Manager.telemetryEnabled"},
        {"another language is chosen",
         "hooks.mark = LanguageListModel.currentIndex;"
         "page().chooseLanguage((page().languageProxy.currentIndex + 1) % page().languageBox.count)",
         "LanguageListModel.currentIndex !== hooks.mark"},
        {"the controller logs a new event",
         "hooks.mark = EventListModel.count; hooks.postDiskEvent();"
         "NotificationReceiver.fetchAllEvents()",
         "EventListModel.count > hooks.mark"},
        {"the notifications open", "closeNotices(); sidebar().openPageNotification()",
         "page() && page().fileDialog !== undefined"},
        {"the log download's file dialog opens", "page().fileDialog.open()", "hooks.fileDialogShown()"},
        {"the file dialog is closed", "page().fileDialog.close()", "!hooks.fileDialogShown()"},
        {"the log is saved in the user's home", "hooks.mark = page().events.downloadLog(hooks.home() + '/events.log')",
         "hooks.mark === true"},
        {"a log the user may not write where he chose is named in the window",
         "page().saveLog(hooks.home() + '/../not-his.log')",
         "window.wizardLoader.item !== null && window.wizardLoader.item.objectName === 'eventsLogNotSavedNotice'"},
        {"the notice is closed", "window.wizardLoader.item.closeWizard()", "window.wizardLoader.item === null"},
        {"the window is closed", "window.close()", "false"},
    };
    // With "--sign-in <name> <password>", a user who is no administrator first signs in with an
    // administrator's name and password, through the sign-in screen and its dialog.
    const int signIn = arguments.indexOf(QStringLiteral("--sign-in"));
    std::vector<Step> signedInSteps;
    if (signIn >= 0) {
        const QString page = QStringLiteral("window.wizardLoader.item.currentPage");
        signedInSteps = {
            {"the sign-in screen shows", "",
             "window.screenLoader.item !== null && window.screenLoader.status === Loader.Ready && "
             "String(window.screenLoader.source) === window.screenLoginUrl"},
            {"the sign-in dialog opens", "closeNotices(); screen().signInButton.clicked()",
             "window.wizardLoader.item && " + page + " && " + page + ".userInput !== undefined"},
            {"an administrator signs in",
             page + ".userInput.text = '" + arguments.value(signIn + 1) + "'; " + page + ".passwordInput.text = '" +
                 arguments.value(signIn + 2) + "'; " + page + ".signIn()",
             "String(window.screenLoader.source) === window.screenIndexUrl"},
        };
        signedInSteps.insert(signedInSteps.end(), windowSteps.begin(), windowSteps.end());
    }
    const std::vector<Step>& steps = open >= 0 ? openSteps : signIn >= 0 ? signedInSteps : windowSteps;

    QQmlComponent component(engine.get());
    component.setData(stepsObject(steps), QUrl(QStringLiteral("qrc:/qml/ElevatedWindowDriverSteps.qml")));
    std::unique_ptr<QObject> driver(component.create());
    if (!driver) {
        std::fprintf(stderr, "the steps do not load: %s\n", qPrintable(component.errorString()));
        return 1;
    }

    // One step at a time: its action, then its condition looked at every 50 ms. The program runs on
    // the real clock, so a step that never takes is let go after a bound far above what a busy
    // machine needs; the bound only ends a hung run, it measures nothing.
    size_t current = 0;
    bool acted = false;
    QElapsedTimer spent;
    QElapsedTimer sinceActed;
    QTimer ticker;
    int outcome = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (current >= steps.size())
            return;
        const Step& step = steps[current];
        const QVariant index(static_cast<int>(current));
        if (!acted || (step.again && sinceActed.elapsed() >= 1000)) {
            if (!acted)
                spent.start();
            acted = true;
            sinceActed.start();
            QMetaObject::invokeMethod(driver.get(), "act", Q_ARG(QVariant, index));
        }
        QVariant done;
        QMetaObject::invokeMethod(driver.get(), "done", Q_RETURN_ARG(QVariant, done), Q_ARG(QVariant, index));
        if (done.toBool()) {
            std::fprintf(stderr, "done: %s\n", step.name);
            ++current;
            acted = false;
        } else if (spent.elapsed() > 60000) {
            QVariant state;
            QMetaObject::invokeMethod(driver.get(), "state", Q_RETURN_ARG(QVariant, state));
            std::fprintf(stderr, "not done in time: %s (%s)\n", step.name, qPrintable(state.toString()));
            outcome = 2;
            current = steps.size();
            QCoreApplication::exit(2);
        }
    });
    // The last step ends the program by itself, as the window's closing ends it.
    QObject::connect(qobject_cast<QQuickWindow*>(window), &QWindow::visibleChanged, [&](bool visible) {
        if (!visible && current + 1 == steps.size()) {
            std::fprintf(stderr, "done: %s\n", steps.back().name);
        }
    });
    ticker.start(50);
    const int result = app->exec();
    ticker.stop();
    driver.reset();
    engine.reset();
    app.reset();
    return outcome ? outcome : result;
}

#include "ElevatedWindowDriver.moc"
