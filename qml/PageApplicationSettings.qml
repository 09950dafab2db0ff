import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import Telemetry 2.10
import "Styles"
import "Controls"

// The interface language, whether usage information is sent, and the version with the framework's
// licence note.
ScrollablePage {
    id: page
    objectName: "pageApplicationSettings"

    readonly property alias languageProxy: languageProxy
    readonly property alias languageBox: languageBox
    readonly property alias telemetrySwitch: telemetrySwitch

    bodyWidth: Math.max(header.implicitWidth + 40, grid.implicitWidth + 40)
    bodyHeight: header.implicitHeight + grid.implicitHeight + 28

    // A picked language is switched to and the whole screen is rebuilt in it, even when it was
    // the current one already.
    function chooseLanguage(index) {
        languageProxy.currentIndex = index
        languageBox.currentIndex = Qt.binding(function () { return languageProxy.currentIndex })
        resetScreenIndex()
        sidebar.openPageApplicationSettings()
    }
    function setTelemetry(enabled) {
        Manager.telemetryEnabled = enabled
        telemetrySwitch.checked = Qt.binding(function () { return Manager.telemetryEnabled })
    }

    LanguageSortingProxyModel {
        id: languageProxy
        sourceModel: LanguageListModel
    }
    SettingsManager {
        id: settingsManager
    }

    PageHeaderItem {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        text: qsTr("App Settings")
        leftButton.visible: false
        rightButton.visible: false
    }

    GridLayout {
        id: grid
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        columns: 2
        rowSpacing: 20
        columnSpacing: 25

        Text {
            text: qsTr("Language")
            color: AppStyle.grey13
            font.family: AppFonts.latoBold
            font.pixelSize: AppStyle.regularFontSize
            font.weight: Font.DemiBold
        }
        ComboBox {
            id: languageBox
            objectName: "languageBox"
            Layout.minimumWidth: 200
            model: languageProxy
            textRole: "languageName"
            titleColorScheme: AppStyle.grayTextScheme
            delegateHorizontalAlignment: Text.AlignLeft
            currentIndex: languageProxy.currentIndex
            onActivated: page.chooseLanguage(index)
        }
        Line {}
        Text {
            text: qsTr("Send usage information")
            color: AppStyle.grey13
            font.family: AppFonts.latoBold
            font.pixelSize: AppStyle.regularFontSize
            font.weight: Font.DemiBold
        }
        Switch {
            id: telemetrySwitch
            objectName: "telemetrySwitch"
            checked: Manager.telemetryEnabled
            onUserCheckedChanged: page.setTelemetry(checked)
        }
        SmallNote {
            Layout.columnSpan: 2
            textFormat: Text.StyledText
            text: "%1<br>%2".arg(qsTr("Help Kelvor improve your user experience."))
                            .arg(qsTr("Anonymous usage data is reported when you are connected to the internet."))
        }
        Line {}
        Text {
            text: qsTr("Version")
            color: AppStyle.grey13
            font.family: AppFonts.latoBold
            font.pixelSize: AppStyle.regularFontSize
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "version"
            text: App.version || ""
            color: AppStyle.grey13
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
        }
        Row {
            Layout.columnSpan: 2
            spacing: 10
            SmallNote {
                text: qsTr("Tarnwell is built with Qt framework under LGPL v.3 license.")
            }
            LinkItem {
                objectName: "licenseDetailsLink"
                text: qsTr("License details")
                onClicked: popupLoader.showPopup("qrc:///qml/Wizards/LicenseDetails/LicenseDetails.qml")
            }
        }
        SmallNote {
            Layout.columnSpan: 2
            text: "Copyright (C) The Qt Company Ltd. and other contributors."
        }
        Item {
            Layout.columnSpan: 2
            Layout.fillHeight: true
        }
    }

    component SmallNote: Text {
        color: AppStyle.greyRegular
        font.family: AppFonts.latoBold
        font.pixelSize: AppStyle.smallFontSize
        font.weight: Font.Medium
        textFormat: Text.PlainText
    }
    component Line: Rectangle {
        Layout.columnSpan: 2
        Layout.fillWidth: true
        height: 1
        color: AppStyle.grey90
    }
}
