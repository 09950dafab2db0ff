import QtQuick 2.15
import KelvorQml 2.10
import "Styles"
import "Controls"
import "ViewSettings"
import "Utils"
import "OverviewRules.js" as OverviewRules

// The navigation of the main screen: the overview, the arrays with their disks, the spares, the free
// disks and the management pages, each opened in the main screen's page loader. It also decides which
// overview page stands for "overview" and switches to it by itself when the device's state changes.
Item {
    id: sidebar

    property Loader pageLoader: null
    property bool isDriverInstallerPopupActive: false

    readonly property string pageOverviewRescanUrl: "qrc:///qml/PageOverviewRescan.qml"
    readonly property string pageOverviewDeviceEncryptedUrl: "qrc:///qml/PageOverviewDeviceEncrypted.qml"
    readonly property string pageOverviewLowPowerUrl: "qrc:///qml/PageOverviewLowPower.qml"
    readonly property string pageOverviewFirmwareOutOfDateUrl: "qrc:/qml/PageOverviewFirmwareOutOfDate.qml"
    readonly property string pageOverviewUrl: "qrc:///qml/PageOverview.qml"
    readonly property string pageOverviewEmptyUrl: "qrc:///qml/PageOverviewEmpty.qml"
    readonly property string pageArrayUrl: "qrc:///qml/PageArray.qml"
    readonly property string pageDiskUrl: "qrc:///qml/PageDisk.qml"
    readonly property string pageSettingsUrl: "qrc:///qml/PageSettings.qml"
    readonly property string pageApplicationSettingsUrl: "qrc:///qml/PageApplicationSettings.qml"
    readonly property string pageNotificationsUrl: "qrc:///qml/PageNotifications.qml"
    readonly property string pageUpdatesUrl: "qrc:///qml/PageUpdates.qml"
    readonly property var overviewPageUrls: [pageOverviewRescanUrl, pageOverviewDeviceEncryptedUrl, pageOverviewLowPowerUrl,
                                             pageOverviewFirmwareOutOfDateUrl, pageOverviewUrl, pageOverviewEmptyUrl]
    readonly property var managementPageUrls: [pageSettingsUrl, pageApplicationSettingsUrl, pageNotificationsUrl,
                                               pageUpdatesUrl]

    readonly property bool deviceConnected: AdapterListModel.count > 0
    readonly property var adapterItem: AdapterListModel.currentItem
    readonly property bool bivaneDevice: ViewSettings.isBivaneDevice
    readonly property bool idle: adapterItem ? adapterItem.lowPowerMode : false
    readonly property bool locked: adapterItem ? adapterItem.encrypted : false
    readonly property bool firmwareOutOfDate: ActualVersionHelper.raidFirmwareOutOfDate
                                              || ActualVersionHelper.systemFirmwareOutOfDate
    readonly property int arrayCount: PackageVDListModel.count
    // What the page loader shows now.
    readonly property string shownPage: pageLoader ? normalUrl(pageLoader.source) : ""
    readonly property bool storageGroupsVisible: deviceConnected && !bivaneDevice && !firmwareOutOfDate

    function normalUrl(url) {
        return String(url).replace(/^qrc:\/\/\//, "qrc:/")
    }
    function shows(url) {
        return shownPage !== "" && shownPage === normalUrl(url)
    }
    function showsOverview() {
        for (var i = 0; i < overviewPageUrls.length; ++i) {
            if (shows(overviewPageUrls[i]))
                return true
        }
        return false
    }

    // The overview page for the device's state, in order of precedence.
    function overviewPageFor(connected, isLocked, isIdle, outOfDate, arrays) {
        return OverviewRules.choosePage(connected, isLocked, isIdle, outOfDate, arrays)
    }
    // A disk's caption in its entry; an array's dedicated spare says so.
    function diskCaption(diskId, dedicatedSpare) {
        return dedicatedSpare ? qsTr("Disk %1 (spare)").arg(diskId) : qsTr("Disk %1").arg(diskId)
    }
    function globalSparesHeader(spareCount) {
        return spareCount > 1 ? qsTr("GLOBAL SPARES") : qsTr("GLOBAL SPARE")
    }
    // A disk's number from its row of a disk filter. Disk rows have a role named "model" (the drive's
    // model name), which hides the delegate's model object, so disk roles are read through the filter.
    function diskIdAt(proxy, row) {
        // A row being removed has no disk any more.
        if (row < 0 || row >= proxy.count)
            return -1
        return proxy.get(row, "id")
    }
    function holdsDisk(proxy, diskId) {
        for (var row = 0; row < proxy.count; ++row) {
            if (diskIdAt(proxy, row) === diskId)
                return true
        }
        return false
    }
    // Which management rows show: device settings and notifications need a device with current
    // firmware; application settings and updates are always there.
    function managementRowVisible(row, connected, outOfDate) {
        return row === 1 || row === 3 || (connected && !outOfDate)
    }

    function openPageOverview() {
        if (!pageLoader)
            return
        var url = overviewPageFor(deviceConnected, locked, idle, firmwareOutOfDate, arrayCount)
        if (!shows(url))
            pageLoader.setSource(url)
    }
    function rowShown(url, index) {
        return shows(url) && pageLoader.item && pageLoader.item.modelIndex === index
    }
    function openPageArray(index, forceReOpenPage) {
        if (!pageLoader)
            return
        var reload = !rowShown(pageArrayUrl, index)
        arraysGroup.expanded = true
        if (reload || forceReOpenPage)
            pageLoader.setSource(pageArrayUrl, { modelIndex: index })
    }
    function openDiskPage(group, index, forceReOpenPage) {
        if (!pageLoader)
            return
        var reload = !rowShown(pageDiskUrl, index)
        group.expanded = true
        if (reload || forceReOpenPage)
            pageLoader.setSource(pageDiskUrl, { modelIndex: index })
    }
    function openPageGlobalSpare(index, forceReOpenPage) { openDiskPage(globalSpareGroup, index, forceReOpenPage) }
    function openPageAssignedDisk(index, forceReOpenPage) { openDiskPage(arraysGroup, index, forceReOpenPage) }
    function openPageFreeDisk(index, forceReOpenPage) { openDiskPage(freeDisksGroup, index, forceReOpenPage) }
    function openManagementPage(row, forceReOpenPage) {
        if (!pageLoader)
            return
        if (row < 0 || row >= managementPageUrls.length) {
            console.warn("Can't determine managementSidebarButtonComponent index and page loader source!")
            return
        }
        managementGroup.expanded = true
        if (!shows(managementPageUrls[row]) || forceReOpenPage)
            pageLoader.setSource(managementPageUrls[row])
        if (flick.contentHeight > flick.height)
            flick.contentY = flick.contentHeight - flick.height
    }
    function openPageDeviceSettings(forceReOpenPage) { openManagementPage(0, forceReOpenPage) }
    function openPageApplicationSettings(forceReOpenPage) { openManagementPage(1, forceReOpenPage) }
    function openPageNotification(forceReOpenPage) { openManagementPage(2, forceReOpenPage) }
    function openPageUpdates(forceReOpenPage) { openManagementPage(3, forceReOpenPage) }

    // The overview follows the device: a change of state replaces whatever page is shown.
    onArrayCountChanged: openPageOverview()
    onFirmwareOutOfDateChanged: openPageOverview()
    onIdleChanged: openPageOverview()
    onLockedChanged: openPageOverview()
    Connections {
        target: AdapterListModel
        function onNewAdapterSelected() { sidebar.openPageOverview() }
    }

    // As wide as its widest entry in the language in force, the names of arrays included.
    implicitWidth: {
        var widest = 0
        for (var i = 0; i < column.children.length; ++i) {
            var entry = column.children[i]
            if (entry.visible)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: flick.width
            spacing: 8

            SidebarButton {
                id: bivaneArrayButton
                objectName: "bivaneArrayButton"
                width: parent.width
                visible: sidebar.bivaneDevice
                icon: AppStyle.driveIcon
                caption: PackageVDListModel.currentItem ? PackageVDListModel.currentItem.name : "Array"
                selected: sidebar.shows(sidebar.pageArrayUrl)
                          || (sidebar.showsOverview() && !sidebar.shows(sidebar.pageOverviewRescanUrl))
                onClicked: sidebar.openPageOverview()
            }
            SidebarButton {
                id: overviewButton
                objectName: "overviewButton"
                width: parent.width
                visible: !sidebar.bivaneDevice
                icon: AppStyle.sidebarOverviewIcon
                caption: qsTr("OVERVIEW")
                selected: sidebar.showsOverview()
                onClicked: sidebar.openPageOverview()
            }
            Separator { visible: true }

            SidebarGroupItem {
                id: arraysGroup
                objectName: "arraysGroup"
                width: parent.width
                visible: sidebar.storageGroupsVisible
                headerCaption: qsTr("ARRAYS")
                contentModel: PackageVDListModel
                delegate: SidebarGroupItemSelectable {
                    id: arrayEntry
                    readonly property int arrayId: model.id
                    width: parent ? parent.width : 0
                    icon: AppStyle.arraySimpleIcon
                    caption: model.name
                    selected: sidebar.shows(sidebar.pageArrayUrl) && PackageVDListModel.currentItem !== null
                              && PackageVDListModel.currentItem.id === arrayId
                    // The array opens when the page shows one of its disks, whether its rows are made or not.
                    readonly property bool showsOwnDisk: sidebar.shows(sidebar.pageDiskUrl) && PDListModel.currentItem !== null
                                                         && sidebar.holdsDisk(arrayDisks, PDListModel.currentItem.id)
                    onShowsOwnDiskChanged: if (showsOwnDisk) expanded = true
                    Component.onCompleted: expanded = showsOwnDisk
                    onClicked: sidebar.openPageArray(index)
                    contentModel: ArrayTemplatePDFilterProxyModel {
                        id: arrayDisks
                        packageVDID: model.id
                        targetDisks: model.targetDisks
                        disks: model.disks
                        spareDisks: model.spareDisks
                    }
                    delegate: SidebarButton {
                        readonly property int diskId: sidebar.diskIdAt(arrayDisks, index)
                        // The row's own role, so that the caption follows a disk that becomes or
                        // stops being the array's spare (a call of get() is read only once).
                        readonly property bool isSpare: isDedicatedSpare === true
                        width: parent ? parent.width : 0
                        icon: AppStyle.driveIcon
                        caption: sidebar.diskCaption(diskId, isSpare)
                        selected: sidebar.shows(sidebar.pageDiskUrl) && PDListModel.currentItem !== null
                                  && PDListModel.currentItem.id === diskId
                        onClicked: sidebar.openPageAssignedDisk(arrayDisks.mapToSource(index))
                    }
                }
            }
            Separator { visible: arraysGroup.visible }

            SidebarGroupItem {
                id: globalSpareGroup
                objectName: "globalSpareGroup"
                width: parent.width
                visible: sidebar.storageGroupsVisible
                headerCaption: sidebar.globalSparesHeader(globalSpares.count)
                contentModel: GlobalSpareProxyModel { id: globalSpares }
                delegate: SidebarButton {
                    readonly property int diskId: sidebar.diskIdAt(globalSpares, index)
                    width: parent ? parent.width : 0
                    icon: AppStyle.spareIcon
                    caption: sidebar.diskCaption(diskId, false)
                    selected: sidebar.shows(sidebar.pageDiskUrl) && PDListModel.currentItem !== null
                              && PDListModel.currentItem.id === diskId
                    onClicked: sidebar.openPageGlobalSpare(globalSpares.mapToSource(index))
                }
            }
            Separator { visible: globalSpareGroup.visible }

            SidebarGroupItem {
                id: freeDisksGroup
                objectName: "freeDisksGroup"
                width: parent.width
                visible: sidebar.storageGroupsVisible
                headerCaption: qsTr("AVAILABLE DISKS")
                contentModel: FreePDFilterProxyModel { id: freeDisks }
                delegate: SidebarButton {
                    readonly property int diskId: sidebar.diskIdAt(freeDisks, index)
                    width: parent ? parent.width : 0
                    icon: AppStyle.driveIcon
                    caption: sidebar.diskCaption(diskId, false)
                    selected: sidebar.shows(sidebar.pageDiskUrl) && PDListModel.currentItem !== null
                              && PDListModel.currentItem.id === diskId
                    onClicked: sidebar.openPageFreeDisk(freeDisks.mapToSource(index))
                }
            }
            Separator { visible: freeDisksGroup.visible }

            SidebarGroupItem {
                id: managementGroup
                objectName: "managementGroup"
                width: parent.width
                headerCaption: qsTr("MANAGEMENT")
                expanded: true
                contentModel: [qsTr("Device settings"), qsTr("App settings"), qsTr("Notifications"), qsTr("Updates")]
                delegate: SidebarButton {
                    objectName: "managementRow" + index
                    width: parent ? parent.width : 0
                    visible: sidebar.managementRowVisible(index, sidebar.deviceConnected, sidebar.firmwareOutOfDate)
                    height: visible ? implicitHeight : 0
                    icon: AppStyle.sidebarManagementIcons[index]
                    caption: modelData
                    selected: sidebar.shows(sidebar.managementPageUrls[index])
                    onClicked: sidebar.openManagementPage(index)
                }
            }
            Separator { visible: true }
        }
    }

    component Separator: Item {
        width: column.width
        height: visible ? 1 : 0
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            color: AppStyle.grey90
        }
    }
}
