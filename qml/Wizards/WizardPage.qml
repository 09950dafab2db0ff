import QtQuick 2.15
import "../Styles"

// A wizard page without a footer.
WizardPageBase {
    id: page

    default property alias data: body.data
    readonly property alias body: body

    implicitWidth: paddedBodyWidth
    implicitHeight: Math.min(bodyHeight, windowHeight - AppStyle.modalWizardMinimumTopMargin
                             - AppStyle.modalWizardMinimumBottomMargin - AppStyle.modalWizardHeaderHeight)
                    + AppStyle.modalWizardMinimumTopMargin + AppStyle.modalWizardMinimumBottomMargin

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: AppStyle.modalWizardMinimumTopMargin
        anchors.bottomMargin: AppStyle.modalWizardMinimumBottomMargin
        anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
        anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
        visible: !page.bodyHidden
    }
}
