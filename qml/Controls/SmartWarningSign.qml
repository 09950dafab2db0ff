import QtQuick 2.15
import "../Styles"
import "SmartWarningRule.js" as SmartWarningRule

// The sign of a disk past its SMART thresholds, which is expected to fail: every place that shows
// the disk carries it, so a warning never points at nothing.
Image {
    id: sign

    property bool thresholdsExceeded: false
    // A missing disk answers nothing that could be trusted.
    property bool offline: false

    objectName: "smartWarning"
    width: 20
    height: 20
    visible: SmartWarningRule.shown(thresholdsExceeded, offline)
    source: AppStyle.notifWarningIcon
    sourceSize: Qt.size(width, height)
}
