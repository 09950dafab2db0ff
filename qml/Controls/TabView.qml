import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import QtQuick.Controls.Styles 1.4
import "../Styles"

// Tabs drawn as a folder: the selected tab is framed and open towards the content.
QC1.TabView {
    id: view

    readonly property Item currentTab: count > 0 && currentIndex >= 0 ? getTab(currentIndex) : null
    readonly property int tabBarHeight: 36

    implicitWidth: currentTab && currentTab.item ? currentTab.item.implicitWidth + currentTab.anchors.leftMargin
                                                   + currentTab.anchors.rightMargin : 0
    implicitHeight: (currentTab && currentTab.item ? currentTab.item.implicitHeight + currentTab.anchors.topMargin
                                                     + currentTab.anchors.bottomMargin : 0) + tabBarHeight

    style: TabViewStyle {
        frameOverlap: 1
        frame: Rectangle { color: AppStyle.transparent }
        tabBar: Item {
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppStyle.grey60
            }
        }
        tab: Item {
            implicitWidth: styleData.enabled ? tabTitle.implicitWidth + 26 : 0
            implicitHeight: view.tabBarHeight
            visible: styleData.enabled
            Rectangle {
                anchors.fill: parent
                visible: styleData.selected
                radius: 4
                color: AppStyle.white
                border.width: 1
                border.color: AppStyle.grey60
                // The white lower edge joins the selected tab to its content.
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 1
                    anchors.bottomMargin: -1
                    height: 5
                    color: AppStyle.white
                }
            }
            Text {
                id: tabTitle
                anchors.centerIn: parent
                text: styleData.title
                color: styleData.selected ? AppStyle.grey13 : AppStyle.blueRegular
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
                font.bold: styleData.selected
            }
        }
    }
}
