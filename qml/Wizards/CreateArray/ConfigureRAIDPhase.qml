import QtQuick 2.15
import QtQuick.Layouts 1.15
import KelvorQml 2.10
import "../"
import "../../Controls"
import "../../Styles"

ButtonsWizardPage {
    id: page
    objectName: "configureRAIDPhase"

    readonly property alias nameInput: nameInput
    readonly property alias autoFormatSwitch: autoFormatSwitch
    readonly property alias spareSwitch: spareSwitch
    readonly property alias spareCombo: spareCombo
    readonly property alias pdCacheSwitch: pdCacheSwitch
    readonly property alias stripeCombo: stripeCombo
    readonly property alias initCombo: initCombo
    readonly property alias initExplanation: initExplanation
    readonly property bool isRAID0: wizard.createArrayCommand.raid === EnumTypes.RAID_0

    readonly property int explanationWidth: 440

    bodyHeight: grid.implicitHeight
    bodyWidth: 640
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: nameInput.state !== "error"

    onActivatingPage: {
        wizard.title = qsTr("Configure RAID")
        wizard.progress = 2 / 3
    }
    onActivePage: nameInput.forceActiveFocus()
    onLeftButtonClicked: {
        wizard.pop()
        if (!wizard.isArrayOptimized())
            wizard.pop()
    }
    onRightButtonClicked: next()

    function next() {
        if (nameInput.state === "error")
            return
        if (nameInput.text.trim().length === 0) {
            nameInput.redHighlight = true
            return
        }
        if (PackageVDListModel.checkUnique(wizard.createArrayCommand.name)) {
            wizard.push(Qt.resolvedUrl("SummaryPhase.qml"))
        } else {
            wizard.push(Qt.resolvedUrl("ArrayNameAlreadyExistsWarning.qml"))
            nameInput.text = wizard.defaultArrayName()
        }
    }

    function initExplanationFor(initType) {
        switch (initType) {
        case EnumTypes.Init_None:
            return qsTr("No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.")
        case EnumTypes.Init_Quick:
            return qsTr("Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.")
        case EnumTypes.Init_ForeGround:
            return qsTr("Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.")
        case EnumTypes.Init_BackGround:
            return qsTr("Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array's capacity.")
        }
        return qsTr("Initialize the array to optimize data handling.")
    }

    function takeSpareChoice() {
        if (!spareSwitch.checked || spareCombo.currentIndex < 0)
            return
        var text = spareCombo.currentText
        var number = parseInt(text.replace(/\D+/g, " ").trim(), 10)
        wizard.createArrayCommand.spare = true
        wizard.createArrayCommand.spareDiskID = isNaN(number) ? -1 : number
        wizard.spareDiskText = text
        wizard.spareDisksModel.lastIndex = spareCombo.currentIndex
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: 2
        columnSpacing: 20
        rowSpacing: 12

        Label { text: qsTr("Array name"); font.family: AppFonts.latoBold; textFormat: Text.PlainText }
        Input {
            id: nameInput
            Layout.fillWidth: true
            text: wizard.defaultArrayName()
            focus: true
            validator: RegExpValidator {
                regExp: /[A-Za-z0-9\s!@#$%^&*\\|<>();:"',.\/?+=_\-\[\]{}~`]{1,15}/
            }
            onTextChanged: {
                redHighlight = false
                wizard.createArrayCommand.name = text
            }
            Component.onCompleted: wizard.createArrayCommand.name = text
        }

        Label { text: qsTr("Auto format"); font.family: AppFonts.latoBold; textFormat: Text.PlainText }
        Switch {
            id: autoFormatSwitch
            checked: wizard.autoFormatFeature && wizard.autoFormatEnabled
            enabled: wizard.autoFormatFeature
            onUserCheckedChanged: wizard.autoFormatEnabled = checked
        }
        Item { width: 1; height: 1 }
        Label {
            // A fixed width keeps wrapped text from feeding the row height back into the layout.
            Layout.preferredWidth: page.explanationWidth
            textFormat: Text.PlainText
            font.pixelSize: AppStyle.smallFontSize
            text: qsTr("Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.")
        }

        Label { text: qsTr("Spare drive"); font.family: AppFonts.latoBold; textFormat: Text.PlainText }
        Row {
            spacing: 20
            Switch {
                id: spareSwitch
                enabled: spareCombo.count > 0 && !page.isRAID0
                checked: wizard.createArrayCommand.spare
                onUserCheckedChanged: {
                    if (checked)
                        page.takeSpareChoice()
                    else
                        wizard.resetSpareSettings()
                }
            }
            ComboBox {
                id: spareCombo
                visible: spareSwitch.checked
                model: wizard.spareDisksModel
                textRole: "text"
                onVisibleChanged: if (visible) page.takeSpareChoice()
                onCurrentIndexChanged: page.takeSpareChoice()
                Component.onCompleted: {
                    wizard.prepareSpareModel()
                    currentIndex = wizard.spareDisksModel.count > 0 ? wizard.spareDisksModel.lastIndex : 0
                }
            }
        }

        Label { text: qsTr("Disk cache"); font.family: AppFonts.latoBold; textFormat: Text.PlainText }
        Switch {
            id: pdCacheSwitch
            checked: wizard.pdCacheIdx === 1
            onUserCheckedChanged: wizard.pdCacheIdx = checked ? 1 : 0
        }
        Item { width: 1; height: 1 }
        Label {
            Layout.preferredWidth: page.explanationWidth
            textFormat: Text.RichText
            font.pixelSize: AppStyle.smallFontSize
            text: qsTr("<b>%1: </b>%2<br><b>%3: </b>%4").arg(qsTr("Optimize performance (default)"))
                  .arg(qsTr("Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data."))
                  .arg(qsTr("Optimize protection"))
                  .arg(qsTr("To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected."))
        }

        Label { text: qsTr("Stripe size"); font.family: AppFonts.latoBold; textFormat: Text.PlainText }
        ComboBox {
            id: stripeCombo
            model: wizard.stripeSizesModel
            textRole: "text"
            onCurrentIndexChanged: {
                if (currentIndex < 0)
                    return
                wizard.stripeSizeIdx = currentIndex
                wizard.stripeSizeText = wizard.stripeSizesModel.get(currentIndex).text
            }
            Component.onCompleted: {
                var initial = RangeModel.stripeSizeDescription(wizard.isItSequoiaDevice ? EnumTypes.StripeSize_128
                                                                                       : EnumTypes.StripeSize_256)
                var found = find(initial)
                if (found >= 0)
                    currentIndex = found
            }
        }
        Item { width: 1; height: 1 }
        Label {
            Layout.preferredWidth: page.explanationWidth
            textFormat: Text.PlainText
            font.pixelSize: AppStyle.smallFontSize
            text: qsTr("Use a large stripe size for big files (e.g. video)\nUse a small stripe size for smaller files (e.g. databases)")
        }

        Label { text: qsTr("Initialization"); font.family: AppFonts.latoBold; textFormat: Text.PlainText }
        ComboBox {
            id: initCombo
            model: wizard.initTypesModel
            textRole: "text"
            enabled: !page.isRAID0
            property bool chosen: false
            onCurrentIndexChanged: {
                if (currentIndex < 0)
                    return
                chosen = true
                wizard.initTypeIdx = currentIndex
                wizard.initText = wizard.initTypesModel.get(currentIndex).text
            }
            Component.onCompleted: {
                var initial = RangeModel.initDescription(page.isRAID0 ? EnumTypes.Init_Quick : EnumTypes.Init_BackGround)
                var found = find(initial)
                if (found >= 0)
                    currentIndex = found
            }
        }
        Item { width: 1; height: 1 }
        Label {
            id: initExplanation
            Layout.preferredWidth: page.explanationWidth
            textFormat: Text.PlainText
            font.pixelSize: AppStyle.smallFontSize
            text: initCombo.chosen ? page.initExplanationFor(wizard.createArrayCommand.initType)
                                   : qsTr("Initialize the array to optimize data handling.")
        }
    }
}
