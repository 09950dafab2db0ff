import QtQuick 2.15
import "../Styles"
import "../Popups"

// A time field; a click lists the quarter hours of a day to pick from.
Input {
    id: picker

    property date selectedTime: new Date(2000, 0, 1, 0, 0)
    readonly property int stepMinutes: 15
    readonly property var times: quarterHours()
    readonly property alias dropDown: dropDown
    readonly property alias timeList: timeList

    function quarterHours() {
        var list = []
        for (var minutes = 0; minutes < 24 * 60; minutes += stepMinutes)
            list.push(new Date(2000, 0, 1, Math.floor(minutes / 60), minutes % 60))
        return list
    }
    function format(time) {
        return Qt.formatTime(time, Qt.locale().timeFormat(Locale.ShortFormat))
    }
    function pick(index) {
        if (index < 0 || index >= times.length)
            return
        selectedTime = times[index]
        dropDown.close()
    }
    function openList() {
        dropDown.open(picker, 0, 10)
        var current = selectedTime.getHours() * 4 + Math.floor(selectedTime.getMinutes() / stepMinutes)
        timeList.positionViewAtIndex(current, ListView.Beginning)
    }

    width: 100
    readOnly: true
    horizontalAlignment: Text.AlignHCenter
    text: format(selectedTime)

    Keys.onReturnPressed: dropDown.close()
    Keys.onEnterPressed: dropDown.close()
    onActiveFocusChanged: {
        if (!activeFocus && dropDown.showing && !dropDown.activeFocus)
            dropDown.close()
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            picker.forceActiveFocus()
            if (dropDown.showing)
                dropDown.close()
            else
                picker.openList()
        }
    }

    DropDown {
        id: dropDown
        anchor: Item.BottomLeft
        showPointer: false
        Item {
            implicitWidth: 110
            implicitHeight: 190
            ListView {
                id: timeList
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: picker.times
                delegate: Item {
                    width: ListView.view.width
                    height: 36
                    LinkItem {
                        anchors.centerIn: parent
                        text: picker.format(modelData)
                        font.pixelSize: AppStyle.smallFontSize
                        onClicked: picker.pick(index)
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 20
                        height: 1
                        color: AppStyle.greyDisabled
                    }
                }
            }
            ScrollBar {
                target: timeList
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.top: parent.top
            }
        }
    }
}
