.pragma library
.import QtQuick 2.15 as Quick

// Whether a window whose scene graph runs on `api` (an item's GraphicsInfo.api) draws shader
// effects (tints, shadows, glows): the software renderer draws none, and an item without a window
// yet knows no graphics at all.
function drawn(api) {
    return api !== Quick.GraphicsInfo.Software && api !== Quick.GraphicsInfo.Unknown
}
