// Qt Quick Test main for the array wizards over the real program back end and the simulated demo
// machine (chosen by the test's environment): the start-up routines register every type, as in
// the program.

#include "QmlWarningWatch.h"

#include <app/StartupRoutines.h>

#include <QLocale>
#include <QtQuickTest>

namespace {
const bool startupRoutinesRegistered = (Startup::registerStartupRoutines(), true);
}

class WizardsOverDemoSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Q_UNUSED(startupRoutinesRegistered);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_wizards_over_demo, WizardsOverDemoSetup)

#include "WizardsOverDemoTest.moc"
