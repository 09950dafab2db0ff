.pragma library

// Whether a disk carries the SMART warning sign: past its thresholds, and answering (a missing
// disk answers nothing that could be trusted). The sign and every list that gathers signs judge a
// disk by this one rule.
function shown(thresholdsExceeded, offline) {
    return thresholdsExceeded === true && offline !== true
}
