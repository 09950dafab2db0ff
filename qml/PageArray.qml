import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import KelvorQml 2.10
import "Controls"
import "Styles"
import "ViewSettings"

// One array of the selected device: its name, edited in place, and the Disks and Maintenance tabs.
// Everything follows the current array of the array list, which opening the page makes this row.
Item {
    id: page
    objectName: "pageArray"

    property int modelIndex: -1
    readonly property var currentArray: PackageVDListModel.currentItem
    readonly property alias manageFunctionHelper: manageFunctionHelper
    readonly property alias nameField: nameField
    readonly property alias tabs: tabs
    readonly property bool maintenanceTabEnabled: ViewSettings.pageArrayMaintenanceTabEnabled && currentArray !== null
                                                  && currentArray !== undefined
                                                  && currentArray.raid !== EnumTypes.RAID_0
    // Set after a refused or emptied name, until the next edit.
    property bool nameRejected: false

    // What Enter in the name field does with `text`: "unchanged", "duplicate" or "sent".
    function commitName(text) {
        var current = currentArray ? currentArray.name : ""
        if (text === current) {
            restoreName()
            return "unchanged"
        }
        if (!PackageVDListModel.checkUnique(text)) {
            LogUI.warn("PageArray packageVDNameTextEdit: non unique text")
            showWizard("qrc:///qml/Wizards/Warnings/UnableToRenameToExistingName.qml")
            restoreName()
            return "duplicate"
        }
        renameCommand.packageVDID = currentArray ? currentArray.id : -1
        renameCommand.vdCache = currentArray ? currentArray.vdCache : EnumTypes.VDCache_Undefined
        renameCommand.pdCache = currentArray ? currentArray.pdCache : EnumTypes.PDCache_Undefined
        renameCommand.name = text
        App.execCommand(renameCommand)
        return "sent"
    }
    function restoreName() {
        nameField.text = Qt.binding(function () { return page.currentArray ? page.currentArray.name : "" })
    }

    Component.onCompleted: {
        if (modelIndex !== -1)
            PackageVDListModel.extendItem(modelIndex)
    }

    PackageVDItemManageFunctionHelper {
        id: manageFunctionHelper
        packageVDID: page.currentArray ? page.currentArray.id : -1
    }

    PackageVDConfig {
        id: renameCommand
        // A rename produces no device event, so the row is read again here.
        onSuccess: {
            if (page.modelIndex !== -1)
                PackageVDListModel.extendItem(page.modelIndex)
        }
        onFinished: page.restoreName()
    }

    ManualEditableTextField {
        id: nameField
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.top: parent.top
        text: page.currentArray ? page.currentArray.name : ""
        locked: !page.currentArray || !page.currentArray.supportName
        validator: ArrayNameValidator {}
        input.redHighlight: page.nameRejected || (editing && !input.acceptableInput)
        input.borderVisibleOnFocusOnly: false
        input.borderVisible: editing
        onEditingChanged: if (editing) page.nameRejected = false
        onAccepted: page.commitName(text)
        onRejected: {
            stopEditing()
            page.restoreName()
            page.nameRejected = true
        }
    }

    TabView {
        id: tabs
        anchors.top: nameField.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        QC1.Tab {
            title: qsTr("Disks")
            PageArrayDisks { modelIndex: page.modelIndex; manageFunctionHelper: page.manageFunctionHelper }
        }
        QC1.Tab {
            title: qsTr("Maintenance")
            enabled: page.maintenanceTabEnabled
            PageArrayMaintenance { modelIndex: page.modelIndex; manageFunctionHelper: page.manageFunctionHelper }
        }
    }
}
