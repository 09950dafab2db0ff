// Qt Quick Test main: registers the code sets and a range model singleton as the program's start-up
// does, then runs the tst_*.qml cases.

#include "QmlWarningWatch.h"

#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QLocale>
#include <QtQml>
#include <QtQuickTest>

class VocabularyQmlSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        registerVocabularyTypes();
        qmlRegisterSingletonType<Models::RangeModel>(
            "KelvorQml", 2, 10, "RangeModel",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new Models::RangeModel; });
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(vocabulary_qml, VocabularyQmlSetup)

#include "VocabularyQmlTest.moc"
