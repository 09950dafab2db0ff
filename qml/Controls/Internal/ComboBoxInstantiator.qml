import QtQuick 2.15

// The entries of a combo box with the current one.
DropDownInstantiator {
    id: combo

    property int currentIndex: -1
    property string currentText: ""

    function updateCurrentText() {
        var object = currentIndex >= 0 && currentIndex < count ? objectAt(currentIndex) : null
        currentText = object ? object.text : ""
    }
    // First index whose text is exactly `text`, or -1.
    function find(text) {
        for (var i = 0; i < count; ++i) {
            var object = objectAt(i)
            if (object && object.text === text)
                return i
        }
        return -1
    }

    onCurrentIndexChanged: updateCurrentText()
    onModelChanged: updateCurrentText()
    onObjectAdded: object.textChanged.connect(updateCurrentText)
    onObjectsChanged: updateCurrentText()
    Component.onCompleted: {
        if (currentIndex === -1 && count > 0)
            currentIndex = 0
        updateCurrentText()
    }
}
