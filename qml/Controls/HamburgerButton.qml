import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"
import "../Popups"
import "../Utils"

// The device menu of the header: the current device's name opens a list of the connected devices,
// a rescan, and per device a sub-menu of the user requests it supports (mute, identify, sleep).
Item {
    id: hamburger

    readonly property var adapterItem: AdapterListModel.currentItem
    readonly property int deviceCount: AdapterListModel.count
    implicitWidth: visibleRow.implicitWidth
    implicitHeight: visibleRow.implicitHeight
    enabled: deviceCount > 0

    QtObject {
        id: d
        objectName: "menuState"
        // The device row under the mouse and the one whose sub-menu is open.
        property Item hoveredRow: null
        property Item subMenuRow: null
        readonly property string sleepWarningUrl: "qrc:///qml/Wizards/Warnings/SleepModeWarning.qml"

        // The menu is as wide as its widest row asks.
        readonly property real menuWidth: {
            var widest = Math.max(AppStyle.popupItemWidth, rescanRow.implicitWidth)
            for (var i = 0; i < deviceRows.count; ++i) {
                var row = deviceRows.itemAt(i)
                if (row)
                    widest = Math.max(widest, row.implicitWidth)
            }
            return widest
        }
    }

    function deviceRowText(name, postfix) {
        return postfix > 1 ? name + " (" + postfix + ")" : name
    }
    function deviceHasFeatures(device) {
        return !!device && !device.lowPowerMode
                && !!(device.supportMute || device.supportIdentify || device.supportLowPowerMode)
    }
    // Where the menu hangs under the visible row: right-aligned when the row is as wide as the menu,
    // centred when at least half as wide, else left-aligned.
    function menuAnchorFor(rowWidth, menuWidth) {
        if (rowWidth >= menuWidth)
            return Item.BottomRight
        if (rowWidth >= menuWidth / 2)
            return Item.Bottom
        return Item.BottomLeft
    }

    function toggleMenu() {
        if (menu.showing) {
            closeMenus()
            return
        }
        if (!enabled)
            return
        deviceRows.populated = true
        menu.anchor = menuAnchorFor(visibleRow.width, menu.contentWidth)
        menu.open(arrow)
        menu.forceActiveFocus()
    }
    function closeMenus() {
        hoverDelay.stop()
        subMenu.close()
        d.subMenuRow = null
        menu.close()
    }
    function rowHovered(row) {
        d.hoveredRow = row
        if (d.subMenuRow !== row)
            closeSubMenu()
        if (row && deviceHasFeatures(row.device))
            hoverDelay.restart()
    }
    function closeSubMenu() {
        hoverDelay.stop()
        subMenu.close()
        d.subMenuRow = null
    }
    function openSubMenu() {
        if (!d.hoveredRow || !d.hoveredRow.containsMouse || !deviceHasFeatures(d.hoveredRow.device))
            return
        d.subMenuRow = d.hoveredRow
        subMenu.open(d.hoveredRow)
    }
    function selectDevice(index) {
        closeMenus()
        AdapterListModel.extendItem(index)
        resetScreenIndex()
    }
    function rescan() {
        closeMenus()
        App.fetchAll()
        resetScreenIndex()
    }

    // A user request to device `serial`, sent to it even when another device is current.
    function sendUserRequest(serial, oemId, oemValue, executesImmediately) {
        oemCommand.oemID = oemId
        oemCommand.oemValue = oemValue
        App.hardExecCommand(oemCommand, serial)
        NotificationReceiver.fetchAllEvents()
        if (oemValue === EnumTypes.OEMValue_UserReqLowPower && !executesImmediately) {
            // The device goes to sleep a while after it answered; look again once it has.
            AdapterListModel.fetchAll()
            followUpDelay.restart()
        } else {
            App.fetchAll()
        }
    }
    function mute(device) {
        closeMenus()
        sendUserRequest(device.serial, 0, EnumTypes.OEMValue_UserReqBuzzOff, device.supportOEMCommandImmediatelyExecuting)
    }
    function identify(device) {
        closeMenus()
        sendUserRequest(device.serial, 1, EnumTypes.OEMValue_UserReqIdentify, device.supportOEMCommandImmediatelyExecuting)
    }
    function sleep(device) {
        closeMenus()
        var serial = device.serial
        var immediate = device.supportOEMCommandImmediatelyExecuting
        showWizard(d.sleepWarningUrl, {
                       adapterDescription: device.subDeviceDescription,
                       callback: function () {
                           hamburger.sendUserRequest(serial, 0, EnumTypes.OEMValue_UserReqLowPower, immediate)
                       }
                   })
    }

    onEnabledChanged: if (!enabled) closeMenus()
    Component.onDestruction: closeMenus()

    OEMCommand {
        id: oemCommand
        oemType: EnumTypes.OEM_UserRequest
    }
    DelayTimer {
        id: followUpDelay
        objectName: "followUpDelay"
        timeout: 3000
        callback: function () {
            NotificationReceiver.fetchAllEvents()
            App.fetchAll()
            resetScreenIndex()
        }
    }
    Timer {
        id: hoverDelay
        interval: 250
        onTriggered: hamburger.openSubMenu()
    }

    Row {
        id: visibleRow
        spacing: 10
        Text {
            id: nameLabel
            objectName: "nameLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: hamburger.adapterItem ? hamburger.adapterItem.subDeviceCurrentName : qsTr("No Device")
            textFormat: Text.PlainText
            font.family: AppFonts.latoBlack
            font.pixelSize: 26
            color: hamburger.deviceCount > 0 ? AppStyle.headerTextColor : AppStyle.greyRegular
        }
        Image {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: AppStyle.rightGreyIcon
            sourceSize: Qt.size(20, 20)
            rotation: 90
            visible: hamburger.deviceCount > 0
        }
    }
    MouseArea {
        anchors.fill: visibleRow
        cursorShape: hamburger.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: hamburger.toggleMenu()
    }

    DropDown {
        id: menu
        objectName: "deviceMenu"
        animationEnabled: true
        triangleHOffset: visibleRow.spacing
        onClosed: hamburger.closeSubMenu()

        Column {
            width: d.menuWidth
            Repeater {
                id: deviceRows
                objectName: "deviceRows"
                // Rows are made when the menu first opens, not with the main screen.
                property bool populated: false
                model: populated ? AdapterListModel : null
                delegate: HamburgerSubMenuButton {
                    id: deviceRow
                    // The row's device as the sub-menu needs it.
                    readonly property var device: ({
                        serial: model.serial,
                        subDeviceDescription: model.subDeviceDescription,
                        lowPowerMode: model.lowPowerMode,
                        supportMute: model.supportMute,
                        supportIdentify: model.supportIdentify,
                        supportLowPowerMode: model.supportLowPowerMode,
                        supportOEMCommandImmediatelyExecuting: model.supportOEMCommandImmediatelyExecuting
                    })
                    readonly property bool hasFeatures: hamburger.deviceHasFeatures(device)
                    width: parent.width
                    isFirst: index === 0
                    text: hamburger.deviceRowText(model.subDeviceCurrentName, model.subDeviceCurrentNamePostfix)
                    icon: AppStyle.arraySimpleIcon
                    overlayColor: AppStyle.grey40
                    selected: hamburger.adapterItem !== null && hamburger.adapterItem.serial === model.serial
                    subMenuShowing: d.subMenuRow === deviceRow && subMenu.showing
                    subMenuArrowVisible: hasFeatures
                    onEntered: hamburger.rowHovered(deviceRow)
                    onClicked: hamburger.selectDevice(index)
                    onHasFeaturesChanged: if (!hasFeatures && d.subMenuRow === deviceRow) hamburger.closeSubMenu()
                }
            }
            Item {
                width: parent.width
                height: 1 + 2 * 10
                visible: hamburger.deviceCount > 0
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width - 20
                    height: 1
                    color: AppStyle.greyDisabled
                }
            }
            HamburgerMenuButton {
                id: rescanRow
                objectName: "rescanRow"
                width: parent.width
                isLast: true
                icon: AppStyle.rescanIcon
                text: qsTr("Scan for new devices")
                onContainsMouseChanged: if (containsMouse) { d.hoveredRow = null; hamburger.closeSubMenu() }
                onClicked: hamburger.rescan()
            }
        }
    }

    DropDown {
        id: subMenu
        objectName: "featureMenu"
        anchor: Item.Left
        closeOnOutsideClick: false
        readonly property var device: d.subMenuRow ? d.subMenuRow.device : null

        Column {
            width: Math.max(AppStyle.popupItemWidth, muteRow.implicitWidth, identifyRow.implicitWidth,
                            sleepRow.implicitWidth)
            HamburgerMenuButton {
                id: muteRow
                objectName: "muteRow"
                width: parent.width
                isFirst: true
                visible: subMenu.device !== null && subMenu.device.supportMute
                icon: AppStyle.disableSoundIcon
                text: qsTr("Mute on/off")
                onClicked: hamburger.mute(subMenu.device)
            }
            HamburgerMenuButton {
                id: identifyRow
                objectName: "identifyRow"
                width: parent.width
                // The first and the last of the rows that show are rounded.
                isFirst: !muteRow.visible
                isLast: !sleepRow.visible
                visible: subMenu.device !== null && subMenu.device.supportIdentify
                icon: AppStyle.identifyIcon
                text: qsTr("Identify")
                onClicked: hamburger.identify(subMenu.device)
            }
            HamburgerMenuButton {
                id: sleepRow
                objectName: "sleepRow"
                width: parent.width
                isLast: true
                visible: subMenu.device !== null && subMenu.device.supportLowPowerMode
                icon: AppStyle.shutdownIcon
                text: qsTr("Sleep")
                onClicked: hamburger.sleep(subMenu.device)
            }
        }
    }
}
