// Qt Quick Test main for the array wizards and RAID selectors: the back end is made of stand-ins
// that record what the wizards ask of it.

#include "QmlWarningWatch.h"
#include "WizardTestTypes.h"

#include <QLocale>
#include <QtQuickTest>

class QmlWizardsSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        registerWizardTestTypes();
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_wizards, QmlWizardsSetup)

#include "QmlWizardsTest.moc"
