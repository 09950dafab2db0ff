pragma Singleton
import QtQuick 2.15

// The Lato faces the interface uses, loaded once from the resources; controls take the family
// names from here.
Item {
    readonly property string latoBlack: black.name
    readonly property string latoBold: bold.name
    readonly property string latoLight: light.name
    readonly property string latoRegular: regular.name

    readonly property string fontFolder: "qrc:///resources/fonts/"

    FontLoader { id: black; source: fontFolder + "Lato-Black.ttf" }
    FontLoader { id: bold; source: fontFolder + "Lato-Bold.ttf" }
    FontLoader { id: light; source: fontFolder + "Lato-Light.ttf" }
    FontLoader { id: regular; source: fontFolder + "Lato-Regular.ttf" }
}
