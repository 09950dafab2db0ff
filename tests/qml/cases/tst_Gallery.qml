import QtQuick 2.15
import QtTest 1.2

TestCase {
    name: "Gallery"

    // The gallery is only looked at by eye; this keeps it loading as the controls change.
    function test_galleryLoads() {
        var component = Qt.createComponent("qrc:/gallery/Gallery.qml")
        compare(component.status, Component.Ready, component.errorString())
        var gallery = component.createObject(null, { visible: false })
        verify(gallery !== null)
        gallery.destroy()
    }
}
