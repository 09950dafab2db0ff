import QtQuick 2.15
import KelvorQml 2.10
import "../Styles"

// The severity of an event as an icon: info, warning or error.
Item {
    property int severityType: EnumTypes.EvtSeverity_Undefined
    property bool useWhiteSchema: false

    implicitWidth: 18
    implicitHeight: 18
    visible: severityType !== EnumTypes.EvtSeverity_Undefined

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(width, height)
        source: {
            if (severityType <= EnumTypes.EvtSeverity_Info)
                return useWhiteSchema ? AppStyle.infoWhiteIcon : AppStyle.infoIcon
            if (severityType <= EnumTypes.EvtSeverity_Warning)
                return useWhiteSchema ? AppStyle.notifWarningWhiteIcon : AppStyle.notifWarningIcon
            return useWhiteSchema ? AppStyle.notifErrorWhiteIcon : AppStyle.notifErrorIcon
        }
    }
}
