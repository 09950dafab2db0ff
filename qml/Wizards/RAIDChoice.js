.pragma library

// Rules the array wizards share: the disk rows they show, the RAID rows they offer and the
// redundancy they report.

// One row per disk object of a wizard model, none selected.
function diskRows(disks) {
    var rows = []
    for (var i = 0; i < disks.length; ++i) {
        var pd = disks[i]
        rows.push({ id: pd.id, label: String(pd.id), size: pd.sizeStr, status: pd.pdStatus,
                    packageVDID: pd.packageVDID, selected: false })
    }
    return rows
}

// One row per supported level. The calculated list holds, in the same order, only the levels the
// device accepts for the chosen disks, so the two are walked in step. `offered(type)` may withhold
// an accepted level.
function raidRows(supported, calculated, offered) {
    var rows = []
    var cursor = 0
    for (var i = 0; i < supported.length; ++i) {
        var level = supported[i]
        var item = cursor < calculated.length ? calculated[cursor] : null
        var accepted = item !== null && item.type === level.type
        rows.push({ label: level.label, type: level.type, description: level.description,
                    availableSize: accepted ? item.availableSize : 0, mirrorSize: accepted ? item.mirrorSize : 0,
                    paritySize: accepted ? item.paritySize : 0,
                    enabled: accepted && (offered === undefined || offered(level.type)) })
        if (accepted)
            ++cursor
    }
    return rows
}

function redundancyText(mirror, parity) {
    if (mirror > 0 && parity > 0)
        return qsTr("Mirror, parity")
    if (mirror > 0)
        return qsTr("Mirror")
    if (parity > 0)
        return qsTr("Parity")
    return "-"
}
