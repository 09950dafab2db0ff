// A look at the settings pages and the settings wizards in the real program's window: starts the
// program's main window over the selected machine (TARNWELL_MACHINE), opens each page and wizard
// in turn through the window's own functions, and saves a picture of each into the folder given.
//   tw_settings_tour OUT_FOLDER

#include "app/StartupRoutines.h"

#include "StartupQuestions.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);

} // namespace

int main(int argc, char** argv)
{
    Q_UNUSED(startupRoutinesRegistered);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tw_settings_tour OUT_FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;

    tw::test::answerStartupQuestions();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;

    // Each step: what to run in the main window's scope, then the picture's name. The schedule
    // wizard gets its codes as numbers: background initialisation 16 once (0), check only 4
    // monthly (3).
    const std::vector<std::pair<QString, QString>> steps = {
        {QStringLiteral("for (var i = 0; i < 20 && popupLoader.item; ++i) popupLoader.closePopup(); "
                        "sidebar.openPageDeviceSettings(true)"),
         QStringLiteral("device-settings")},
        // A change made through the page goes to the device, which then reports it back.
        {QStringLiteral("var page = sidebar.pageLoader.item; page.sliders[0].sliderValue = 180; "
                        "page.sliderMoved(page.sliders[0])"),
         QStringLiteral("device-settings-applied")},
        {QStringLiteral("sidebar.pageLoader.item.restoreDefaults()"), QStringLiteral("device-settings-defaults")},
        {QStringLiteral("var page = sidebar.pageLoader.item; "
                        "page.flickable.contentY = page.bodyHeight - page.height"),
         QStringLiteral("device-settings-lower")},
        {QStringLiteral("showWizard('qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml')"),
         QStringLiteral("device-details")},
        {QStringLiteral("wizardLoader.sourceComponent = undefined; "
                        "popupLoader.showPopup('qrc:///qml/Wizards/AdapterSettings/NotOptimalSlidersSetting.qml')"),
         QStringLiteral("sliders-warning")},
        {QStringLiteral("popupLoader.closePopup(); "
                        "popupLoader.showPopup('qrc:///qml/Wizards/AdapterSettings/"
                        "SMARTPollingReducePerformanceWarning.qml')"),
         QStringLiteral("smart-warning")},
        {QStringLiteral("popupLoader.closePopup(); sidebar.openPageApplicationSettings(true)"),
         QStringLiteral("application-settings")},
        {QStringLiteral("popupLoader.showPopup('qrc:///qml/Wizards/LicenseDetails/LicenseDetails.qml')"),
         QStringLiteral("licence-details")},
        {QStringLiteral("popupLoader.closePopup(); sidebar.openPageOverview(); "
                        "showWizard('qrc:///qml/Wizards/Schedule/ScheduleWizard.qml', "
                        "{ modelIndex: 0, vdBGAType: 16, notForToday: true, "
                        "scheduleType: 0 })"),
         QStringLiteral("schedule-run-once")},
        {QStringLiteral("showWizard('qrc:///qml/Wizards/Schedule/ScheduleWizard.qml', "
                        "{ modelIndex: 0, vdBGAType: 4, scheduleType: 3 })"),
         QStringLiteral("schedule-monthly")},
    };

    int next = -1;
    QTimer timer;
    timer.setInterval(1500);
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        if (next >= 0) {
            const QString file = out.filePath(steps[next].second + QStringLiteral(".png"));
            if (!window->grabWindow().save(file))
                std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        }
        if (++next >= static_cast<int>(steps.size())) {
            app.quit();
            return;
        }
        QQmlExpression step(engine.rootContext(), window, steps[next].first);
        step.evaluate();
        if (step.hasError())
            std::fprintf(stderr, "%s: %s\n", qPrintable(steps[next].first), qPrintable(step.error().toString()));
    });
    // The start-up notices come first (the delayed ones 4 s after the main screen); the tour closes
    // them and begins.
    QTimer::singleShot(6000, &timer, [&timer]() { timer.start(); });
    return app.exec();
}
