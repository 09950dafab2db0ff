import QtQuick 2.15
import QtQuick.Controls 1.4 as QC1
import "../Styles"

// What every wizard page shares: its wizard, the body size it asks for, the room the main window
// leaves it, and the signals of its place on the wizard's stack.
Item {
    id: page

    property Item wizard: null
    property real bodyWidth: AppStyle.modalWizardDefaultWidth
    property real bodyHeight: 0
    // The main window's size; the wizard fills it.
    readonly property real windowWidth: wizard ? wizard.width : (parent ? parent.width : 0)
    readonly property real windowHeight: wizard ? wizard.height : (parent ? parent.height : 0)
    readonly property real paddedBodyWidth: Math.max(bodyWidth, AppStyle.modalWizardDefaultWidth)
                                            + 2 * AppStyle.modalWizardDefaultHMargins
    readonly property bool bodyHidden: wizard ? wizard.animationRunning : false

    signal activatingPage
    signal activePage
    signal deactivatingPage

    clip: true

    QC1.Stack.onStatusChanged: {
        if (QC1.Stack.status === QC1.Stack.Activating)
            activatingPage()
        else if (QC1.Stack.status === QC1.Stack.Active)
            activePage()
        else if (QC1.Stack.status === QC1.Stack.Deactivating)
            deactivatingPage()
    }
}
