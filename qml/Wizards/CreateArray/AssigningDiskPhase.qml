import QtQuick 2.15
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "assigningDiskPhase"

    bodyHeight: content.implicitHeight
    bodyWidth: 620
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Next")

    onActivatingPage: {
        wizard.title = qsTr("Assigning disks")
        wizard.progress = 0
    }
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: wizard.push(Qt.resolvedUrl("ChooseRAIDPhase.qml"))

    //: 4 Terabytes abbreviation
    readonly property string sampleSize: qsTr("4 TB")

    ListModel { id: oddDisks }
    ListModel { id: evenDisks }
    Component.onCompleted: {
        var odd = [1, 3, 5, 7]
        for (var i = 0; i < odd.length; ++i)
            oddDisks.append({ diskID: String(odd[i]), diskSize: sampleSize, status: 1 })
        var even = [2, 4]
        for (var j = 0; j < even.length; ++j)
            evenDisks.append({ diskID: String(even[j]), diskSize: sampleSize, status: 1 })
    }

    Column {
        id: content
        width: parent.width
        spacing: 10
        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("For optimal performance, Kelvor recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.")
        }
        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.")
        }
        Label {
            textFormat: Text.PlainText
            font.family: AppFonts.latoBold
            text: qsTr("Array examples:")
        }
        SampleDiskArrayView { diskViewModel: oddDisks }
        SampleDiskArrayView { diskViewModel: evenDisks }
    }
}
