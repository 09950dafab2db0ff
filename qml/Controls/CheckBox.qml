import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import "../Styles"

QC1.CheckBox {
    id: box

    property var indicatorColorScheme: AppStyle.blueScheme
    property color indicatorBorderColor: AppStyle.grey90
    property var titleColorScheme: AppStyle.grayTextScheme

    state: !enabled ? "disabled" : hovered ? "hovered" : "static"
    states: [State { name: "disabled" }, State { name: "hovered" }, State { name: "static" }]

    style: BrandelCheckBoxStyle {
        indicatorColorScheme: box.indicatorColorScheme
        indicatorBorderColor: box.indicatorBorderColor
        titleColorScheme: box.titleColorScheme
    }
}
