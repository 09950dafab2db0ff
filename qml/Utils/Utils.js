.pragma library

// The integer of the first run of decimal digits in a text ("Disk 12 (spare)" gives 12), or NaN.
function getIntFromString(str) {
    var match = /\d+/.exec(String(str))
    return match ? parseInt(match[0], 10) : NaN
}
