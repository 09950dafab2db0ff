import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 1.4 as QC1
import KelvorQml 2.10
import "qrc:/qml/Styles"
import "qrc:/qml/Controls"
import "qrc:/qml/Popups"
import "qrc:/qml/Wizards"

// Every control in its states. "--scene open" also opens a combo box list, "--scene time" the
// time list, "--scene date" the date picker; "--scene wizard" shows a wizard with a scrolling page.
Window {
    id: mainApplicationWindow
    width: 1024
    height: 800
    visible: true
    title: "Controls gallery"
    color: AppStyle.white

    readonly property string scene: {
        var args = Qt.application.arguments
        var at = args.indexOf("--scene")
        return at >= 0 && at + 1 < args.length ? args[at + 1] : ""
    }

    Component {
        id: tallPage
        ButtonsWizardPage {
            bodyHeight: 900
            leftButton.caption: "Cancel"
            rightButton.caption: "Create"
            Column {
                width: parent.width
                spacing: 12
                Repeater {
                    model: 20
                    Label { width: parent.width; text: "Step " + (index + 1) + ": a line of the wizard's body that may wrap when it is long." }
                }
            }
        }
    }

    Item {
        id: galleryRoot
        anchors.fill: parent

        GridLayout {
            x: 20
            y: 10
            width: parent.width - 40
            columns: 2
            columnSpacing: 40
            rowSpacing: 12

            PageHeaderItem {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: "Controls"
                leftButtonCaption: "Rescan"
                rightButtonCaption: "Identify device"
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 10
                Label { text: "Label: regular text that wraps"; Layout.preferredWidth: 420 }
                RowLayout {
                    spacing: 20
                    HeadLabel { text: "HEAD LABEL" }
                    InfoLabel { text: "Info label" }
                    TableHeaderLabel { text: "Table header" }
                }
                RowLayout {
                    spacing: 20
                    LinkItem { text: "Link" }
                    LinkItem { text: "Red link"; colorScheme: AppStyle.redScheme }
                    LinkItem { text: "Disabled link"; enabled: false }
                }
                DetailLinkItem {
                    Layout.preferredWidth: 420
                    title: "Detail link"
                    description: "A description under the link"
                }
                RowLayout {
                    spacing: 10
                    PushButton { caption: "Blue" }
                    PushButton { caption: "Green"; colorScheme: AppStyle.greenScheme }
                    PushButton { caption: "Grey"; colorScheme: AppStyle.greyScheme }
                    PushButton { caption: "Red"; colorScheme: AppStyle.redScheme }
                    PushButton { caption: "Small"; smallButton: true }
                }
                RowLayout {
                    spacing: 10
                    PushButton { caption: "Disabled"; enabled: false }
                    PushButton { caption: "Disabled"; colorScheme: AppStyle.greenScheme; enabled: false }
                    PushButton { caption: "Disabled"; colorScheme: AppStyle.greyScheme; enabled: false }
                    PushButton { caption: "Disabled"; colorScheme: AppStyle.redScheme; enabled: false }
                }
                RowLayout {
                    spacing: 20
                    CheckBox { text: "Checked"; checked: true }
                    CheckBox { text: "Unchecked" }
                    CheckBox { text: "Disabled"; enabled: false; checked: true }
                }
                RowLayout {
                    spacing: 20
                    RadioButton { text: "Selected"; checked: true }
                    RadioButton { text: "Not selected" }
                    RadioButton { text: "Disabled"; enabled: false }
                }
                RowLayout {
                    spacing: 20
                    Switch { checked: true }
                    Switch { checked: false }
                    Switch { checked: true; enabled: false }
                    Switch { checked: false; enabled: false }
                }
                SliderItem {
                    textLeft: "Slow"
                    textRight: "Fast"
                    sliderMinimumValue: 0
                    sliderMaximumValue: 10
                    sliderValue: 4
                }
                HorizontalLine { Layout.preferredWidth: 420 }
                TabView {
                    Layout.preferredWidth: 420
                    Layout.preferredHeight: 90
                    QC1.Tab { title: "General"; Label { text: "Content of the first tab" } }
                    QC1.Tab { title: "Advanced"; Label { text: "Second" } }
                    QC1.Tab { title: "Hidden"; enabled: false }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 10
                Input { placeholderText: "Placeholder"; Layout.preferredWidth: 260 }
                Input { text: "Refused text"; redHighlight: true; Layout.preferredWidth: 260 }
                Input { text: "Disabled"; enabled: false; Layout.preferredWidth: 260 }
                InputFormHorizontal { text: "Name"; value: "Archive"; Layout.preferredWidth: 330 }
                ManualEditableTextField { text: "Storage 1" }
                PageSubHeaderItem {
                    Layout.preferredWidth: 420
                    text: "SECTION"
                    details.text: "Details"
                }
                PageSubHeaderItem {
                    Layout.preferredWidth: 420
                    state: "leftOriented"
                    details.text: "Show all events"
                }
                RowLayout {
                    spacing: 16
                    StatusIcon { severityType: EnumTypes.EvtSeverity_Info }
                    StatusIcon { severityType: EnumTypes.EvtSeverity_Warning }
                    StatusIcon { severityType: EnumTypes.EvtSeverity_Critical }
                    Rectangle {
                        width: 80
                        height: 24
                        color: AppStyle.grey30
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            StatusIcon { severityType: EnumTypes.EvtSeverity_Info; useWhiteSchema: true }
                            StatusIcon { severityType: EnumTypes.EvtSeverity_Warning; useWhiteSchema: true }
                            StatusIcon { severityType: EnumTypes.EvtSeverity_Critical; useWhiteSchema: true }
                        }
                    }
                    Item {
                        width: hintTarget.width + 30
                        height: 24
                        Label { id: hintTarget; text: "Hint"; anchors.verticalCenter: parent.verticalCenter }
                        HintItem { target: hintTarget; text: "An explanation" }
                    }
                }
                RowLayout {
                    spacing: 30
                    ComboBox {
                        id: levelCombo
                        model: ["RAID 0", "RAID 1", "RAID 5", "RAID 10"]
                        currentIndex: 2
                    }
                    ComboBox { model: ["Disabled"]; enabled: false }
                    DropDownMenu { text: "Actions"; model: ["Rename", "Delete"] }
                }
                RowLayout {
                    spacing: 20
                    TimePicker { id: timePicker; selectedTime: new Date(2000, 0, 1, 13, 30) }
                    LinkItem { id: dateLink; text: "Pick a date"; onClicked: datePicker.showPopup() }
                }
                Rectangle {
                    Layout.preferredWidth: 420
                    Layout.preferredHeight: 120
                    border.color: AppStyle.grey86
                    ListView {
                        id: pagedList
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        model: 40
                        delegate: Label { text: "Event " + (index + 1); height: 24 }
                    }
                }
                Paginator {
                    Layout.preferredWidth: 420
                    target: pagedList
                    Component.onCompleted: gotoPage(3)
                }
            }
        }
    }

    DatePickerPopup {
        id: datePicker
        today: new Date(2026, 11, 12)
        selectedDate: new Date(2026, 11, 20)
        monthlyMode: true
        popupX: 560
        popupY: 560
    }

    Loader { id: screenLoader; anchors.fill: parent }
    Loader { id: wizardLoader; anchors.fill: parent }
    Loader {
        id: popupLoader
        anchors.fill: parent
        function closePopup() { sourceComponent = undefined }
    }
    Loader { id: topPopupLoader; anchors.fill: parent }

    Timer {
        interval: 300
        running: true
        onTriggered: {
            if (mainApplicationWindow.scene === "open") {
                levelCombo.openList()
            } else if (mainApplicationWindow.scene === "time") {
                timePicker.openList()
            } else if (mainApplicationWindow.scene === "date") {
                datePicker.showPopup()
            } else if (mainApplicationWindow.scene === "wizard") {
                wizardLoader.setSource("qrc:/qml/Wizards/Wizard.qml",
                                       { initPage: tallPage, title: "Create array", progress: 0.4 })
            }
        }
    }
}
