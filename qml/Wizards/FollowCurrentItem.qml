import QtQuick 2.15

// A wizard opened for one row of a list makes that row current and closes once the current item
// goes away or becomes another one. Without a row it neither refreshes nor closes by itself.
QtObject {
    id: follower

    property var listModel: null
    property int modelIndex: -1
    property bool remembered: false
    property var rememberedId
    readonly property var currentItem: listModel ? listModel.currentItem : null
    readonly property var currentId: currentItem ? currentItem.id : undefined

    signal lost

    function start() {
        if (modelIndex === -1 || !listModel)
            return
        listModel.extendItem(modelIndex)
        if (currentItem) {
            rememberedId = currentItem.id
            remembered = true
        }
    }
    function check() {
        if (remembered && (!currentItem || currentItem.id !== rememberedId))
            lost()
    }

    onCurrentItemChanged: check()
    onCurrentIdChanged: check()
}
