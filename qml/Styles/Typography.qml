pragma Singleton
import QtQuick 2.15

// The Lato faces, loaded once from the resources; controls take the family names from here.
Item {
    readonly property string latoBlack: black.name
    readonly property string latoBlackItalic: blackItalic.name
    readonly property string latoBold: bold.name
    readonly property string latoBoldItalic: boldItalic.name
    readonly property string latoHairline: hairline.name
    readonly property string latoHairlineItalic: hairlineItalic.name
    readonly property string latoItalic: italic.name
    readonly property string latoLight: light.name
    readonly property string latoLightItalic: lightItalic.name
    readonly property string latoRegular: regular.name

    readonly property string fontFolder: "qrc:///resources/fonts/"

    FontLoader { id: black; source: fontFolder + "Lato-Black.ttf" }
    FontLoader { id: blackItalic; source: fontFolder + "Lato-BlackItalic.ttf" }
    FontLoader { id: bold; source: fontFolder + "Lato-Bold.ttf" }
    FontLoader { id: boldItalic; source: fontFolder + "Lato-BoldItalic.ttf" }
    FontLoader { id: hairline; source: fontFolder + "Lato-Hairline.ttf" }
    FontLoader { id: hairlineItalic; source: fontFolder + "Lato-HairlineItalic.ttf" }
    FontLoader { id: italic; source: fontFolder + "Lato-Italic.ttf" }
    FontLoader { id: light; source: fontFolder + "Lato-Light.ttf" }
    FontLoader { id: lightItalic; source: fontFolder + "Lato-LightItalic.ttf" }
    FontLoader { id: regular; source: fontFolder + "Lato-Regular.ttf" }
}
