// Qt Quick Test main for the interface's controls: the back-end singletons they use are stand-ins,
// the QML files come from the program's resources.

#include "QmlWarningWatch.h"
#include "QmlTestTypes.h"

#include <QLocale>
#include <QtQuickTest>

class QmlControlsSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        registerInterfaceTestTypes();
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(qml_controls, QmlControlsSetup)

#include "QmlControlsTest.moc"
