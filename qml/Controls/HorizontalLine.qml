import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../Styles"

Rectangle {
    height: 1
    color: AppStyle.grey60
    Layout.fillWidth: true
    Layout.columnSpan: 2
}
