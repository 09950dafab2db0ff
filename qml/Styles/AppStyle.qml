pragma Singleton
import QtQuick 2.15
import KelvorQml 2.10

// The look of the whole interface: colours, four-state colour schemes, icons, font sizes and
// window and dialog geometry.
QtObject {
    // Colours
    readonly property color sidebarTextColor: "#666666"
    readonly property color headerTextColor: "#666666"
    readonly property color highlightedLinkBlue: "#00B7FF"
    readonly property color blueRegular: "#00a1dd"
    readonly property color bluePressed: "#0063A7"
    readonly property color blueHovered: "#6EC4E7"
    readonly property color blueDisabled: "#80d0ee"
    readonly property color greenRegular: "#88CC00"
    readonly property color greenPressed: "#70B000"
    readonly property color greenHovered: "#93D118"
    readonly property color greenDisabled: "#C4E77A"
    readonly property color greenDarkSpecial: "#006060"
    readonly property color greyRegular: "#999999"
    readonly property color greyPressed: "#666666"
    readonly property color greyHovered: "#BBBBBB"
    readonly property color greyDisabled: "#CCCCCC"
    readonly property color grey13: "#222222"
    readonly property color grey30: "#4C4C4C"
    readonly property color grey40: "#666666"
    readonly property color grey60: "#999999"
    readonly property color grey70: "#B3B3B3"
    readonly property color grey76blue: "#ADB3C1"
    readonly property color grey86: "#DDDDDD"
    readonly property color grey90: "#E6E6E6"
    readonly property color grey93: "#EEEEEE"
    readonly property color grey95: "#F1F1F1"
    readonly property color transparent: "transparent"
    readonly property color yellowRegular: "#FFBB22"
    readonly property color yellowRegularBright: "#FFDE7E"
    readonly property color orangeRegular: "#E69138"
    readonly property color redRegular: "#EE4444"
    readonly property color redPressed: "#A63030"
    readonly property color redHovered: "#FF8080"
    readonly property color redDisabled: "#F6A2A1"
    readonly property color redHighlightError: "#E63E30"
    readonly property color black: "#000000"
    readonly property color white: "#FFFFFF"

    // Colour schemes: a control looks up the colour of its state ("static", "pressed", "hovered"
    // or "disabled").
    readonly property var blueScheme: ({ "static": blueRegular, "pressed": bluePressed,
                                         "hovered": blueHovered, "disabled": blueDisabled })
    readonly property var greenScheme: ({ "static": greenRegular, "pressed": greenPressed,
                                          "hovered": greenHovered, "disabled": greenDisabled })
    readonly property var greyScheme: ({ "static": greyRegular, "pressed": greyPressed,
                                         "hovered": greyHovered, "disabled": greyDisabled })
    readonly property var redScheme: ({ "static": redRegular, "pressed": redPressed,
                                        "hovered": redHovered, "disabled": redDisabled })
    readonly property var grayTextScheme: ({ "static": grey13, "pressed": grey13,
                                             "hovered": grey13, "disabled": greyDisabled })

    // Icons
    readonly property string iconFolder: "qrc:///resources/icons/"
    readonly property string arraySimpleIcon: iconFolder + "Array_simple.svg"
    readonly property string arrayWSpareIcon: iconFolder + "Array_w_spare.svg"
    readonly property string calendarIcon: iconFolder + "Calendar.svg"
    readonly property string checkBoxIcon: iconFolder + "check.svg"
    readonly property string closeIcon: iconFolder + "Close.svg"
    readonly property string disableSoundIcon: iconFolder + "disable_sound.svg"
    readonly property string downBlackIcon: iconFolder + "down_black.svg"
    readonly property string downBlueIcon: iconFolder + "down_blue.svg"
    readonly property string driveIcon: iconFolder + "Drive.svg"
    readonly property string driveSpareIcon: iconFolder + "Drive_spare.png"
    readonly property string editIcon: iconFolder + "Edit.svg"
    readonly property string editDisabledIcon: iconFolder + "EditDisabled.svg"
    readonly property string emailIcon: iconFolder + "Email.svg"
    readonly property string hamburgerIcon: iconFolder + "Hamburger_menu.svg"
    readonly property string helpIcon: iconFolder + "Help.svg"
    readonly property string identifyIcon: iconFolder + "Identify.svg"
    readonly property string infoIcon: iconFolder + "Info.svg"
    readonly property string infoWhiteIcon: iconFolder + "Info_White.svg"
    readonly property string jobCancelIcon: iconFolder + "job_cancel.svg"
    readonly property string jobDoneIcon: iconFolder + "job_done.svg"
    readonly property string jobPauseIcon: iconFolder + "job_pause.svg"
    readonly property string jobPlayIcon: iconFolder + "job_play.svg"
    readonly property string jobRetryIcon: iconFolder + "job_retry.svg"
    readonly property string loadingIcon: iconFolder + "preloader.gif"
    readonly property string logOffIcon: iconFolder + "Log_off.svg"
    readonly property string noDeviceIcon: iconFolder + "No_device.svg"
    readonly property string lowPowerDeviceIcon: iconFolder + "LowPowerDevice.svg"
    readonly property string deviceEncryptedIcon: iconFolder + "DeviceEncrypted.svg"
    readonly property string notifErrorIcon: iconFolder + "Notif_error.svg"
    readonly property string notifErrorWhiteIcon: iconFolder + "Notif_error_White.svg"
    readonly property string notificationIcon: iconFolder + "Notifications.svg"
    readonly property string notifWarningBlackIcon: iconFolder + "Notif_warning_black.svg"
    readonly property string notifWarningIcon: iconFolder + "Notif_warning.svg"
    readonly property string notifWarningWhiteIcon: iconFolder + "Notif_warning_White.svg"
    readonly property string okIcon: iconFolder + "OK.svg"
    readonly property string rescanIcon: iconFolder + "Rescan.svg"
    readonly property string rightGreyIcon: iconFolder + "right_grey.svg"
    readonly property string shutdownIcon: iconFolder + "shutdown.svg"
    readonly property string sidebarArrow: iconFolder + "sidebar_arrow_15x15.png"
    readonly property string sidebarOverviewIcon: iconFolder + "SidebarOverview.svg"
    readonly property string sidebarSettingsIcon: iconFolder + "Settings.svg"
    readonly property string sidebarApplicationSettingsIcon: iconFolder + "SidebarApplicationSettings.svg"
    readonly property string sidebarNotificationsIcon: iconFolder + "SidebarNotifications.svg"
    readonly property string sidebarUpdatesIcon: iconFolder + "Updates.svg"
    readonly property string spareIcon: iconFolder + "Spare.svg"
    readonly property string upBlackIcon: iconFolder + "up_black.svg"
    readonly property string updatesIcon: iconFolder + "Updates.svg"
    readonly property var sidebarManagementIcons: [sidebarSettingsIcon, sidebarApplicationSettingsIcon,
                                                   sidebarNotificationsIcon, sidebarUpdatesIcon]

    readonly property string userManualUrl: "https://www.kelvor.com/support/twl"

    // Sizes
    readonly property int extraLargeFontSize: 32
    readonly property int largeFontSize: 20
    readonly property int regularFontSize: 16
    readonly property int smallFontSize: 14
    readonly property int smallerThanSmallFontSize: 12
    readonly property int lineHeight: 32
    readonly property int screenHeaderHeight: 70
    readonly property int screenStatusBarHeight: 40
    readonly property int modalWizardDefaultWidth: 500
    readonly property int modalWizardDefaultHMargins: 25
    readonly property int modalWizardDefaultTopMargin: 25
    readonly property int modalWizardDefaultBottomMargin: 40
    readonly property int modalWizardMinimumTopMargin: 10
    readonly property int modalWizardMinimumBottomMargin: 10
    readonly property int modalWizardHeaderHeight: 70
    readonly property int modalWizardFooterHeight: 70
    readonly property int popupItemWidth: 190
    readonly property int popupItemHeight: 40
    readonly property int popupItemSpacing: 8
    readonly property int popupItemTotalH: popupItemHeight + popupItemSpacing
    readonly property int popupGlowWidth: 6

    // Window sizes. The Mac size is the smallest usable height of a 13.3-inch laptop screen (640)
    // less the dock (64) and 40 more.
    readonly property size xgaSize: Qt.size(1024, 800)
    readonly property size vgaSize: Qt.size(800, 480)
    readonly property size macSize: Qt.size(960, 536)
    readonly property bool isMacOS: PlatformInfo.os === "osx"
    readonly property int applicationWindowDefaultWidth: isMacOS ? macSize.width : xgaSize.width
    readonly property int applicationWindowDefaultHeight: isMacOS ? macSize.height : xgaSize.height
    readonly property int applicationWindowMinimumWidth: isMacOS ? macSize.width : vgaSize.width
    readonly property int applicationWindowMinimumHeight: isMacOS ? macSize.height : vgaSize.height
}
