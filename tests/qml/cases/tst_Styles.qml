import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Styles"
import "qrc:/qml/Controls"

Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: testCase
        name: "Styles"
        when: windowShown

        Component {
            id: statusComponent
            StatusIcon {}
        }
        Component {
            id: linkComponent
            LinkItem {
                x: 300
                y: 300
                text: "Details"
            }
        }
        Component {
            id: buttonComponent
            PushButton {
                caption: "Apply"
            }
        }

        function cleanup() {
            PlatformInfo.os = "unknown"
        }

        function test_windowSizeFollowsPlatform_data() {
            return [
                { tag: "mac", os: "osx", defaultSize: [960, 536], minimumSize: [960, 536] },
                { tag: "other", os: "unknown", defaultSize: [1024, 800], minimumSize: [800, 480] }
            ]
        }
        function test_windowSizeFollowsPlatform(data) {
            PlatformInfo.os = data.os
            compare(AppStyle.applicationWindowDefaultWidth, data.defaultSize[0])
            compare(AppStyle.applicationWindowDefaultHeight, data.defaultSize[1])
            compare(AppStyle.applicationWindowMinimumWidth, data.minimumSize[0])
            compare(AppStyle.applicationWindowMinimumHeight, data.minimumSize[1])
        }

        // Every face of the family loads from the resources and names a Lato family.
        function test_fontsLoadFromResources() {
            var faces = ["latoBlack", "latoBlackItalic", "latoBold", "latoBoldItalic", "latoHairline",
                         "latoHairlineItalic", "latoItalic", "latoLight", "latoLightItalic", "latoRegular"]
            tryVerify(function () {
                return faces.every(function (face) { return AppFonts[face] !== "" })
            }, 5000, "every face loaded")
            compare(AppFonts.latoRegular, "Lato")
            for (var i = 0; i < faces.length; ++i)
                compare(AppFonts[faces[i]].indexOf("Lato"), 0, faces[i])
        }

        function test_disabledButtonTakesSchemeDisabledColour_data() {
            return [
                { tag: "blue", scheme: AppStyle.blueScheme },
                { tag: "green", scheme: AppStyle.greenScheme },
                { tag: "grey", scheme: AppStyle.greyScheme },
                { tag: "red", scheme: AppStyle.redScheme }
            ]
        }
        function test_disabledButtonTakesSchemeDisabledColour(data) {
            var button = createTemporaryObject(buttonComponent, root, { colorScheme: data.scheme })
            compare(button.state, "static")
            verify(Qt.colorEqual(button.color, data.scheme["static"]))
            button.enabled = false
            compare(button.state, "disabled")
            verify(Qt.colorEqual(button.color, data.scheme["disabled"]))
        }

        function test_buttonPressedStateAndWidth() {
            var button = createTemporaryObject(buttonComponent, root, { x: 10, y: 10 })
            var clicks = 0
            button.clicked.connect(function () { ++clicks })
            mousePress(button, 5, 5)
            compare(button.state, "pressed")
            verify(Qt.colorEqual(button.color, AppStyle.bluePressed))
            mouseRelease(button, 5, 5)
            compare(clicks, 1)
            compare(button.implicitWidth, button.label.implicitWidth + 28)
        }

        function test_statusIconBySeverity_data() {
            return [
                { tag: "undefined is hidden", severity: EnumTypes.EvtSeverity_Undefined, visible: false },
                { tag: "unknown", severity: EnumTypes.EvtSeverity_Unknown, icon: AppStyle.infoIcon },
                { tag: "info", severity: EnumTypes.EvtSeverity_Info, icon: AppStyle.infoIcon },
                { tag: "warning", severity: EnumTypes.EvtSeverity_Warning, icon: AppStyle.notifWarningIcon },
                { tag: "minor", severity: EnumTypes.EvtSeverity_Minor, icon: AppStyle.notifErrorIcon },
                { tag: "critical", severity: EnumTypes.EvtSeverity_Critical, icon: AppStyle.notifErrorIcon },
                { tag: "white warning", severity: EnumTypes.EvtSeverity_Warning, white: true,
                  icon: AppStyle.notifWarningWhiteIcon },
                { tag: "white error", severity: EnumTypes.EvtSeverity_Major, white: true, icon: AppStyle.notifErrorWhiteIcon }
            ]
        }
        function test_statusIconBySeverity(data) {
            var status = createTemporaryObject(statusComponent, root,
                                               { severityType: data.severity, useWhiteSchema: !!data.white })
            compare(status.visible, data.visible !== false)
            if (data.icon)
                compare(String(status.children[0].source), data.icon)
        }

        function test_linkClickAreaReachesBeyondTheText() {
            var link = createTemporaryObject(linkComponent, root)
            var clicks = 0
            link.clicked.connect(function () { ++clicks })
            mouseClick(link, -4, -4)
            mouseClick(link, link.width + 4, link.height + 4)
            compare(clicks, 2)
            mouseClick(link, -7, link.height / 2)
            compare(clicks, 2)
            link.enabled = false
            mouseClick(link, 2, 2)
            compare(clicks, 2)
            verify(Qt.colorEqual(link.color, AppStyle.grey30))
        }

        function test_iconsAndRenderedImagesExist() {
            var names = ["arraySimpleIcon", "closeIcon", "checkBoxIcon", "driveSpareIcon", "sidebarArrow", "loadingIcon",
                         "notifWarningIcon", "infoWhiteIcon", "downBlueIcon", "editIcon", "updatesIcon"]
            for (var i = 0; i < names.length; ++i) {
                var image = createTemporaryQmlObject("import QtQuick 2.15; Image { source: \"" + AppStyle[names[i]] + "\" }",
                                                     testCase)
                tryCompare(image, "status", Image.Ready, 1000, names[i])
                verify(image.implicitWidth > 0, names[i])
            }
            compare(AppStyle.sidebarManagementIcons.length, 4)
        }
    }
}
