// Qt Quick Test main for the storage drawings and the background-job list: the list models and the
// event poller are stand-ins, the QML files come from the program's resources, and the English
// translation is installed so that the plural job texts resolve.

#include "QmlWarningWatch.h"
#include "../QmlTestTypes.h"
#include "StorageTestTypes.h"

#include <vocabulary/RangeModel.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtQuickTest>

namespace {

template <typename T> void registerFake(const char* name)
{
    qmlRegisterSingletonType<T>("KelvorQml", 2, 10, name, [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
}

} // namespace

class StorageViewsSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/translations/en_US.qm")))
            QCoreApplication::installTranslator(translator);
        registerInterfaceTestTypes();
        registerFake<Models::RangeModel>("RangeModel");
        registerFake<TestAdapterListModel>("AdapterListModel");
        registerFake<TestListModel>("PackageVDListModel");
        registerFake<TestListModel>("PDListModel");
        registerFake<TestBackgroundTaskListModel>("BackgroundTaskListModel");
        registerFake<TestNotificationReceiver>("NotificationReceiver");
        qmlRegisterType<TestListModel>("StorageTests", 1, 0, "TestListModel");
        qmlRegisterSingletonType<IconPixels>("StorageTests", 1, 0, "IconPixels",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new IconPixels; });
    }
};

TW_QUICK_TEST_MAIN_WITH_SETUP(storage_views, StorageViewsSetup)

#include "StorageViewsTest.moc"
