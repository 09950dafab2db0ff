.pragma library
.import KelvorQml 2.10 as Kelvor

// What a device's arrays and disks say of it, as it reports them now: "serious" when an array lost
// its data, "warning" when one lost its redundancy or a disk is past its SMART thresholds, else
// "ok". The status bar and the device menu judge every device by this one rule.
// `arrayStatuses` holds VDStatusType codes, `disksPastThresholds` one flag per disk.
function stateOf(arrayStatuses, disksPastThresholds) {
    var E = Kelvor.EnumTypes
    var degraded = false
    for (var i = 0; i < arrayStatuses.length; ++i) {
        // Codes from a list model's roles never compare strictly equal to a number.
        var status = Number(arrayStatuses[i])
        if (status === E.VDStatus_Offline)
            return "serious"
        degraded = degraded || status === E.VDStatus_Degrade || status === E.VDStatus_PartiallyOptimal
    }
    for (var d = 0; d < disksPastThresholds.length; ++d)
        degraded = degraded || disksPastThresholds[d] === true
    return degraded ? "warning" : "ok"
}

// What the status bar's light says of the current device: a critical temperature (from its
// enclosure's events) or an array that lost its data (`storageState`, from stateOf) is "serious",
// any other alert of its enclosure or lost redundancy "warning", else "ok". A device that does
// not answer is "notAnswering" whatever it said before: what it said then may no longer hold.
// `alerts` holds the flags temperatureWarning, temperatureCritical, fanError and psuError.
function hardwareState(answering, storageState, alerts) {
    if (answering === false)
        return "notAnswering"
    if (alerts.temperatureCritical || storageState === "serious")
        return "serious"
    if (alerts.temperatureWarning || alerts.fanError || alerts.psuError || storageState === "warning")
        return "warning"
    return "ok"
}
