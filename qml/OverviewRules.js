.pragma library
.import KelvorQml 2.10 as Kelvor

// The decisions of the overview pages, kept apart from their layout so that each can be checked
// on its own.

var rescanPage = "qrc:///qml/PageOverviewRescan.qml"
var encryptedPage = "qrc:///qml/PageOverviewDeviceEncrypted.qml"
var lowPowerPage = "qrc:///qml/PageOverviewLowPower.qml"
var firmwareOutOfDatePage = "qrc:/qml/PageOverviewFirmwareOutOfDate.qml"
var arraysPage = "qrc:///qml/PageOverview.qml"
var emptyPage = "qrc:///qml/PageOverviewEmpty.qml"

var createArrayWizard = "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml"
var modifyArrayBivaneWizard = "qrc:///qml/Wizards/ModifyArrayBivane/ModifyArrayWizardBivane.qml"

// Shares of the table width taken by the columns name, capacity, RAID, distribution and status.
var columnShares = [0.16, 0.13, 0.115, 0.32, 0.275]

// Codes from a list model's roles reach QML as wrapped enumeration values that never compare
// strictly equal to a number: every code is compared through this.
function code(value) {
    return Number(value)
}

// Which overview page stands for the device: the first matching line wins.
function choosePage(connected, locked, idle, firmwareOutOfDate, arrayCount) {
    if (!connected)
        return rescanPage
    if (locked)
        return encryptedPage
    if (idle)
        return lowPowerPage
    if (firmwareOutOfDate)
        return firmwareOutOfDatePage
    if (arrayCount > 0)
        return arraysPage
    return emptyPage
}

// Column widths in whole pixels for a table of the given width.
function columnWidths(tableWidth) {
    var widths = []
    for (var i = 0; i < columnShares.length; ++i)
        widths.push(Math.round(Math.max(0, tableWidth) * columnShares[i]))
    return widths
}

// The colour rule of an array's status, in the order of the array item's own status text: a
// running background activity explains whatever else the array reports.
function statusColorRule(row, statusText, okText) {
    var E = Kelvor.EnumTypes
    var activity = code(row.vdBGA)
    if (activity !== E.VDBGA_Undefined && activity !== E.VDBGA_None)
        return "bga"
    if (row.isBroken)
        return "broken"
    if (row.isNoProtection && statusText !== okText)
        return "noProtection"
    if (code(row.vdStatus) === E.VDStatus_FunctionalButNotInitialized)
        return "okButNotInitialized"
    return "ok"
}

function statusColor(rule, style) {
    if (rule === "broken")
        return style.redRegular
    if (rule === "noProtection")
        return style.orangeRegular
    return style.grey13
}

// An array the computer cannot mount over a USB link is drawn faded; two-bay devices mount every
// array they have.
function rowOpacity(adapter, isBivane, supportMountViaUSBConnection) {
    if (!adapter || isBivane || supportMountViaUSBConnection)
        return 1.0
    return code(adapter.adapterLinkType) === Kelvor.EnumTypes.AdapterLink_USB ? 0.4 : 1.0
}

// Creating an array needs at least two free disks; two-bay devices always offer "Modify".
function createButtonVisible(isBivane, freeDiskCount) {
    return isBivane || freeDiskCount > 1
}

function createButtonEnabled(freeDiskCount) {
    return freeDiskCount > 1
}

// The wizard behind the create (or, on two-bay devices, modify) button; nothing without a device.
function createWizardUrl(adapter, isBivane) {
    if (!adapter)
        return ""
    return isBivane ? modifyArrayBivaneWizard : createArrayWizard
}

function isTwoBayIdleText(model) {
    var E = Kelvor.EnumTypes
    var subDevice = code(model)
    return subDevice === E.SubDevice_Kelvor_Alder || subDevice === E.SubDevice_Kelvor_Birch
        || subDevice === E.SubDevice_Kelvor_Cedar || subDevice === E.SubDevice_Kelvor_CedarDCv2
        || subDevice === E.SubDevice_Kelvor_CedarDCv2PID0x1101
}

// The model family's manual page on the idle state; empty for models that have none.
function lowPowerManualUrl(subDevice) {
    var E = Kelvor.EnumTypes
    switch (code(subDevice)) {
    case E.SubDevice_Kelvor_Pentvane:
    case E.SubDevice_Kelvor_Hexvane:
    case E.SubDevice_Kelvor_Octvane:
    case E.SubDevice_Kelvor_Dodvane:
        return "https://www.kelvor.com/support/manuals/multibay/power-saving"
    case E.SubDevice_Kelvor_Birch:
    case E.SubDevice_Kelvor_Cedar:
    case E.SubDevice_Kelvor_CedarDCv2:
    case E.SubDevice_Kelvor_CedarDCv2PID0x1101:
        return "https://www.kelvor.com/support/manuals/birch-cedar/power-saving"
    case E.SubDevice_Kelvor_Alder:
        return "https://www.kelvor.com/support/manuals/alder/power-saving"
    default:
        return ""
    }
}

// Device-supplied text goes into rich text only escaped, so a name cannot bring markup (or a
// remote image) with it.
function escapeHtml(text) {
    return String(text === undefined || text === null ? "" : text)
        .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// The name of a locked device: its alias, else its model, else the given fallback.
function lockedDeviceName(adapter, fallback) {
    if (!adapter)
        return fallback
    if (adapter.alias && adapter.alias.length > 0)
        return adapter.alias
    return adapter.subDeviceDescription
}

// Opens the tool suite that unlocks the device, or its web page when it is missing or does not
// start.
function openUnlockTool(launcher) {
    if (!launcher.isInstalled)
        return launcher.openExternalURL()
    if (launcher.launch())
        return true
    return launcher.openExternalURL()
}
