#pragma once
// The application object's calls that the overview makes, over the real back end: requests go to
// the bridge, a full refresh asks the device list again (its current device then refreshes the
// array and disk lists, as the application wires them).

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/AbstractCommand.h>
#include <models/AdapterListModel.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>

#include <QObject>
#include <QtQml>

class BackEndApp : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE int execCommand(Commands::AbstractCommand* command)
    {
        return command ? static_cast<int>(Bridge::sendCommand(command)) : 1;
    }
    Q_INVOKABLE bool fetchAll()
    {
        Models::AdapterListModel::instance()->fetchAll();
        return true;
    }

    /** Registers the device list and this object for QML, wires the lists and reads the devices. */
    static void start()
    {
        qmlRegisterSingletonType<Models::AdapterListModel>("KelvorQml", 2, 10, "AdapterListModel",
                                                           &Models::AdapterListModel::qmlInstance);
        qmlRegisterSingletonType<BackEndApp>("KelvorQml", 2, 10, "App",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new BackEndApp; });
        auto* adapters = Models::AdapterListModel::instance();
        QObject::connect(adapters, &Models::AdapterListModel::currentItemChanged, [] {
            Models::PackageVDListModel::instance()->fetchAll();
            Models::PDListModel::instance()->fetchAll();
        });
        adapters->fetchAll();
    }
};
