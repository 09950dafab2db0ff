#pragma once
// The back-end singletons the array wizards use, as QML stand-ins from this folder's resources,
// over the real vocabulary, range model and command types.

#include "../QmlTestTypes.h"

#include <app/StartupRoutines.h>
#include <vocabulary/RangeModel.h>

#include <QUrl>
#include <QtQml>

inline void registerWizardTestTypes()
{
    Q_INIT_RESOURCE(wizardfakes);
    registerInterfaceTestTypes();
    Startup::registerCommandTypes();
    qmlRegisterSingletonType<Models::RangeModel>(
        "KelvorQml", 2, 10, "RangeModel", [](QQmlEngine*, QJSEngine*) -> QObject* { return new Models::RangeModel; });
    const char* singletons[] = {"App",         "AdapterListModel",     "PackageVDListModel",
                                "PDListModel", "NotificationReceiver", "DiskFormatter"};
    for (const char* name : singletons)
        qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/wizardfakes/%1.qml").arg(QLatin1String(name))), "KelvorQml",
                                 2, 10, name);
    const char* types[] = {"PackageVDItemManageFunctionHelper", "ModifyArrayWizardProxyModel"};
    for (const char* name : types)
        qmlRegisterType(QUrl(QStringLiteral("qrc:/wizardfakes/%1.qml").arg(QLatin1String(name))), "KelvorQml", 2, 10,
                        name);
}
