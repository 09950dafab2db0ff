.pragma library

// The integer of the first run of decimal digits in a text ("Disk 12 (spare)" gives 12), or NaN.
function getIntFromString(str) {
    var match = /\d+/.exec(String(str))
    return match ? parseInt(match[0], 10) : NaN
}

// Whether `item` is `ancestor` or lies inside it.
function contains(ancestor, item) {
    if (!ancestor)
        return false
    for (var p = item; p; p = p.parent) {
        if (p === ancestor)
            return true
    }
    return false
}

// The first tab stop inside `scope`, or null when it has none.
function firstTabStop(scope) {
    if (!scope)
        return null
    var first = scope.nextItemInFocusChain(true)
    return first && first !== scope && contains(scope, first) ? first : null
}
