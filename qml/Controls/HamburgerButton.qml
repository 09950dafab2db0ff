import QtQuick 2.15
import QtQuick.Window 2.15
import KelvorQml 2.10
import "../Styles"
import "../Popups"
import "../Utils"
import "StorageHealthRule.js" as StorageHealthRule

// The device menu of the header: the current device's name opens a list of the connected devices,
// a rescan, and per device a sub-menu of the user requests it supports (mute, identify, sleep).
Item {
    id: hamburger

    readonly property var adapterItem: AdapterListModel.currentItem
    readonly property int deviceCount: AdapterListModel.count
    // The device row under the mouse and the one whose sub-menu is open.
    property Item hoveredRow: null
    property Item subMenuRow: null
    readonly property alias menu: menu
    readonly property alias subMenu: subMenu
    readonly property alias deviceRows: deviceRows
    readonly property alias nameLabel: nameLabel
    readonly property alias followUpDelay: followUpDelay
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

    // The current device's arrays and disks: a fault flags its row in the menu. The other devices'
    // are flagged by the same rule from what they last said, which the adapter list keeps: opening
    // the menu asks no device anything. Of a device that has said nothing yet nothing is claimed:
    // "unknown", no sign.
    StorageHealth { id: currentDeviceHealth }
    readonly property alias currentDeviceHealth: currentDeviceHealth
    function deviceHealthState(serial, current) {
        if (current)
            return currentDeviceHealth.state
        var facts = AdapterListModel.devicesStorage ? AdapterListModel.devicesStorage[serial] : undefined
        return facts ? StorageHealthRule.stateOf(facts.arrayStatuses, facts.disksPastThresholds) : "unknown"
    }
    function deviceFlagged(serial, current) {
        var state = deviceHealthState(serial, current)
        return state === "warning" || state === "serious"
    }

    implicitWidth: visibleRow.implicitWidth
    implicitHeight: visibleRow.implicitHeight
    enabled: deviceCount > 0

    // Tab reaches the device name; Space, Return, Enter and the down arrow open the menu on its
    // first row.
    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Down) {
            event.accepted = true
            if (!event.isAutoRepeat && !menu.showing) {
                toggleMenu()
                menu.moveFocus(true)
            }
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
        subMenuRow = null
        menu.close()
    }
    function rowHovered(row) {
        hoveredRow = row
        if (subMenuRow !== row)
            closeSubMenu()
        if (row && deviceHasFeatures(row.device))
            hoverDelay.restart()
    }
    function closeSubMenu() {
        hoverDelay.stop()
        subMenu.close()
        subMenuRow = null
    }
    function openSubMenu() {
        if (!hoveredRow || !hoveredRow.containsMouse || !deviceHasFeatures(hoveredRow.device))
            return
        subMenuRow = hoveredRow
        subMenu.open(hoveredRow)
    }
    // The right arrow on a device row: its sub-menu opens with the keyboard on its first row; the
    // left arrow or Escape closes it again.
    function openSubMenuByKey(row) {
        if (!deviceHasFeatures(row.device))
            return
        hoverDelay.stop()
        hoveredRow = row
        subMenuRow = row
        subMenu.open(row)
        subMenu.forceActiveFocus()
        subMenu.moveFocus(true)
    }
    function selectDevice(index) {
        closeMenus()
        AdapterListModel.extendItem(index)
        resetScreenIndex()
    }
    // The scan holds the window's thread until every device has answered, a controller that does
    // not answer for its whole time-out, so the menu is taken off the screen first: closed at
    // once, and the scan runs only after the window has swapped a frame without it. A posted call
    // or a zero-ms timer can run before the window draws again; a swapped frame is on the screen.
    // Where a render thread draws, the first frame swapped after the close may be one it took
    // from the window before the close (at most one is under way), so the scan waits for the
    // second.
    property bool scanOwed: false
    property int framesBeforeScan: 0
    function rescan() {
        closeMenus()
        menu.closeAtOnce()
        scanOwed = true
        framesBeforeScan = 2
        Window.window.update()
        scanWithoutFrames.restart()
    }
    function scanForNewDevices() {
        if (!scanOwed)
            return
        scanOwed = false
        framesBeforeScan = 0
        scanWithoutFrames.stop()
        // What App.fetchAll() reads, read now rather than on the loop's next turn: the list's
        // refresh is the scan, and it runs before the screen made anew reads the current device,
        // so a device the scan finds not answering is asked nothing more by what follows.
        AdapterListModel.fetchAll()
        PackageVDListModel.fetchAll()
        PDListModel.fetchAll()
        resetScreenIndex()
    }
    Connections {
        target: hamburger.Window.window
        enabled: hamburger.framesBeforeScan > 0
        function onFrameSwapped() {
            if (--hamburger.framesBeforeScan > 0)
                hamburger.Window.window.update()
            else
                // Not within the window's drawing: on the event loop's next turn.
                Qt.callLater(hamburger.scanForNewDevices)
        }
    }
    // A window that draws nothing (minimised, hidden) swaps no frame: the scan runs all the same.
    Timer {
        id: scanWithoutFrames
        interval: 1000
        onTriggered: hamburger.scanForNewDevices()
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
        showWizard(sleepWarningUrl, {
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
    FocusRing {
        target: hamburger
        x: visibleRow.x - distance
        y: visibleRow.y - distance
        width: visibleRow.width + 2 * distance
        height: visibleRow.height + 2 * distance
    }
    MouseArea {
        anchors.fill: visibleRow
        cursorShape: hamburger.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: hamburger.toggleMenu()
    }

    DropDown {
        id: menu
        animationEnabled: true
        triangleHOffset: visibleRow.spacing
        onClosed: hamburger.closeSubMenu()

        Column {
            width: hamburger.menuWidth
            Repeater {
                id: deviceRows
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
                    warningShown: hamburger.deviceFlagged(model.serial, selected)
                    subMenuShowing: hamburger.subMenuRow === deviceRow && subMenu.showing
                    subMenuArrowVisible: hasFeatures
                    onEntered: hamburger.rowHovered(deviceRow)
                    onClicked: hamburger.selectDevice(index)
                    onSubMenuRequested: hamburger.openSubMenuByKey(deviceRow)
                    onHasFeaturesChanged: if (!hasFeatures && hamburger.subMenuRow === deviceRow) hamburger.closeSubMenu()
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
                onContainsMouseChanged: if (containsMouse) { hamburger.hoveredRow = null; hamburger.closeSubMenu() }
                onClicked: hamburger.rescan()
            }
        }
    }

    DropDown {
        id: subMenu
        anchor: Item.Left
        closeOnOutsideClick: false
        Keys.onLeftPressed: hamburger.closeSubMenu()
        readonly property var device: hamburger.subMenuRow ? hamburger.subMenuRow.device : null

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
