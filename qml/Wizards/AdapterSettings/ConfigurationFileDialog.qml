import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import KelvorQml 2.10

// The system's file dialog for saving the device's settings to a file or applying a file's
// settings to the device; it unloads itself from its loader when done.
Platform.FileDialog {
    id: dialog

    property var loader: null
    property string deviceDescription: ""
    property var saveRestoreSettingsManager: null

    folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
    nameFilters: [qsTr("%1 (*.cfg)").arg(qsTr("Kelvor configuration files (*.cfg)")),
                  qsTr("%1 (*.*)").arg(qsTr("All files"))]
    defaultSuffix: "cfg"

    function loadConfig() {
        title = qsTr("Load a file")
        fileMode = Platform.FileDialog.OpenFile
        open()
    }
    function saveConfig() {
        title = qsTr("Save a file")
        fileMode = Platform.FileDialog.SaveFile
        open()
    }
    function unload() {
        if (!loader) {
            LogUI.error("Loader property is NULL!")
            return
        }
        loader.sourceComponent = undefined
        loader.source = ""
    }
    function handleAccepted(url) {
        if (!saveRestoreSettingsManager) {
            LogUI.error("saveRestoreSettingsManager is not defined!")
            unload()
            return
        }
        if (fileMode === Platform.FileDialog.OpenFile) {
            if (!saveRestoreSettingsManager.checkFile(url))
                showWizard("qrc:///qml/Wizards/AdapterSettings/BrokenAdapterSettingsFile.qml")
            else if (!saveRestoreSettingsManager.verifySettings(url))
                showWizard("qrc:///qml/Wizards/AdapterSettings/WrongAdapterSettingsFile.qml",
                           deviceDescription !== "" ? { deviceDescription: deviceDescription } : {})
            else
                saveRestoreSettingsManager.restoreAll(url)
        } else {
            saveRestoreSettingsManager.saveAll(url)
        }
        unload()
    }

    onAccepted: handleAccepted(file)
    onRejected: unload()
}
