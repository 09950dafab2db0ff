import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// Banners announcing new events. They stay off for a while after the area is made and after each
// switchOffTemporary() (another adapter selected), so that the events read at that moment do not
// flood the screen; internal bridge events (such as an adapter plug-out) always show.
Column {
    id: area
    objectName: "feedbackNotification"

    // "Now" in ms; replaceable so that the quiet period can be tested without waiting.
    property var now: function () { return Date.now() }
    readonly property int quietPeriod: 5000
    readonly property int bannerLifetime: 5000
    property real switchedOffUntil: 0
    readonly property alias banners: banners
    property int nextBannerKey: 0

    function switchOffTemporary() {
        switchedOffUntil = now() + quietPeriod
    }
    function bannersOn() {
        return now() >= switchedOffUntil
    }
    // Shows a banner for the event when it qualifies; answers whether it did.
    function showEvent(item) {
        if (!item || !item.description)
            return false
        if (item.evtClass === EnumTypes.EvtClass_INTERNAL_FORCE_UPDATE)
            return false
        if (item.evtClass !== EnumTypes.EvtClass_INTERNAL_BRIDGE && !bannersOn())
            return false
        banners.append({ key: nextBannerKey++, description: item.description, severity: item.evtSeverity })
        return true
    }
    function removeBanner(key) {
        for (var i = 0; i < banners.count; ++i) {
            if (banners.get(i).key === key) {
                banners.remove(i)
                return
            }
        }
    }
    function bannerColor(severity) {
        if (severity <= EnumTypes.EvtSeverity_Info)
            return AppStyle.blueRegular
        if (severity <= EnumTypes.EvtSeverity_Warning)
            return AppStyle.yellowRegular
        return AppStyle.redRegular
    }

    spacing: 6
    Component.onCompleted: switchOffTemporary()

    Connections {
        target: EventListModel
        function onNewEventFound(arg) { area.showEvent(arg) }
    }

    ListModel { id: banners }

    Repeater {
        model: banners
        delegate: Rectangle {
            id: banner
            objectName: "banner" + index
            readonly property int key: model.key
            readonly property alias lifetime: lifetime
            readonly property alias descriptionItem: descriptionText
            readonly property alias closeButton: closeIcon
            width: Math.min(600, Math.max(300, descriptionText.implicitWidth + 100))
            height: 46
            radius: 4
            color: area.bannerColor(model.severity)

            Timer {
                id: lifetime
                interval: area.bannerLifetime
                running: true
                onTriggered: area.removeBanner(banner.key)
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (typeof sidebar !== "undefined" && sidebar)
                        sidebar.openPageNotification()
                }
            }
            StatusIcon {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                severityType: model.severity
                useWhiteSchema: true
            }
            Text {
                id: descriptionText
                anchors.left: icon.right
                anchors.leftMargin: 10
                anchors.right: closeIcon.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
                text: model.description
                color: AppStyle.white
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
            }
            Image {
                id: closeIcon
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: AppStyle.closeIcon
                sourceSize: Qt.size(width, height)
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    cursorShape: Qt.PointingHandCursor
                    onClicked: area.removeBanner(banner.key)
                }
            }
        }
    }
}
