import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import KelvorQml 2.10
import "qrc:/qml/Controls"
import "qrc:/qml/Popups"

Item {
    id: root
    width: 800
    height: 600

    // The main window's loaders that pop-ups close themselves on.
    Loader { id: wizardLoader; anchors.fill: parent }
    Loader { id: popupLoader; anchors.fill: parent }
    Loader { id: topPopupLoader; anchors.fill: parent }

    Rectangle {
        id: caller
        width: 40
        height: 20
    }

    Component {
        id: dropDownComponent
        DropDown {
            Rectangle {
                implicitWidth: 200
                implicitHeight: 100
            }
        }
    }
    Component {
        id: emptyComponent
        Item {}
    }

    TestCase {
        name: "DropDown"
        when: windowShown

        function frameRect(dropDown) {
            var r = dropDown.frameRect
            return { x: r.x, y: r.y, w: r.width, h: r.height }
        }

        function test_placementByAnchor_data() {
            // Caller at (300, 200), 40 by 20; content 200 by 100; the pointer adds 10 below the
            // caller for bottom anchors.
            return [
                { tag: "bottom left", anchor: Item.BottomLeft, x: 300, y: 220, h: 110 },
                { tag: "bottom right", anchor: Item.BottomRight, x: 140, y: 220, h: 110 },
                { tag: "bottom alone centres", anchor: Item.Bottom, x: 220, y: 220, h: 110 },
                { tag: "top right opens above", anchor: Item.TopRight, x: 140, y: 100, h: 100 },
                { tag: "top left opens above", anchor: Item.TopLeft, x: 300, y: 100, h: 100 },
                { tag: "left alone opens beside", anchor: Item.Left, x: 340, y: 160, h: 100 },
                { tag: "centre", anchor: Item.Center, x: 220, y: 160, h: 100 }
            ]
        }
        function test_placementByAnchor(data) {
            caller.x = 300
            caller.y = 200
            var dropDown = createTemporaryObject(dropDownComponent, root, { anchor: data.anchor })
            dropDown.open(caller)
            var frame = frameRect(dropDown)
            compare(frame.x, data.x)
            compare(frame.y, data.y)
            compare(frame.h, data.h)
            verify(dropDown.showing)
        }

        function test_keepsInsideWindowWithMargin_data() {
            return [
                { tag: "right edge", callerX: 760, callerY: 100, anchor: Item.BottomLeft, right: -16 },
                { tag: "bottom edge", callerX: 100, callerY: 560, anchor: Item.BottomLeft, bottom: -16 }
            ]
        }
        function test_keepsInsideWindowWithMargin(data) {
            caller.x = data.callerX
            caller.y = data.callerY
            var dropDown = createTemporaryObject(dropDownComponent, root, { anchor: data.anchor })
            dropDown.open(caller, 0, 0)
            var frame = frameRect(dropDown)
            // Margins from the window's right and bottom edges.
            if (data.right !== undefined)
                compare(frame.x + frame.w, dropDown.parent.width + data.right)
            if (data.bottom !== undefined)
                compare(frame.y + frame.h, dropDown.parent.height + data.bottom)
        }

        function test_offsetsAreAdded() {
            caller.x = 100
            caller.y = 100
            var dropDown = createTemporaryObject(dropDownComponent, root, { anchor: Item.BottomLeft })
            dropDown.open(caller, 7, 3)
            compare(frameRect(dropDown).x, 107)
            compare(frameRect(dropDown).y, 123)
        }

        function test_closingEvents_data() {
            return [
                { tag: "click outside", act: function (dropDown) { mouseClick(root, 5, 5) } },
                { tag: "anchor change", act: function (dropDown) { dropDown.anchor = Item.TopLeft } },
                { tag: "window resize", act: function (dropDown) { root.Window.window.width += 20 } },
                { tag: "wizard shown", act: function (dropDown) { wizardLoader.sourceComponent = emptyComponent } },
                { tag: "popup shown", act: function (dropDown) { popupLoader.sourceComponent = emptyComponent } },
                { tag: "top popup shown", act: function (dropDown) { topPopupLoader.sourceComponent = emptyComponent } }
            ]
        }
        function test_closingEvents(data) {
            caller.x = 100
            caller.y = 100
            var dropDown = createTemporaryObject(dropDownComponent, root, { anchor: Item.BottomLeft })
            var closed = signalSpy.createObject(root, { target: dropDown, signalName: "closed" })
            dropDown.open(caller)
            data.act(dropDown)
            tryVerify(function () { return !dropDown.showing })
            compare(closed.count, 1)
            wizardLoader.sourceComponent = undefined
            popupLoader.sourceComponent = undefined
            topPopupLoader.sourceComponent = undefined
            closed.destroy()
        }

        function test_clickInsideKeepsItOpen() {
            caller.x = 100
            caller.y = 100
            var dropDown = createTemporaryObject(dropDownComponent, root, { anchor: Item.BottomLeft })
            dropDown.open(caller)
            mouseClick(dropDown.frame, 50, 50)
            verify(dropDown.showing)
        }

        function test_closeHandsFocusBack() {
            caller.x = 100
            caller.y = 100
            var field = createTemporaryQmlObject("import QtQuick 2.15; TextInput { width: 50; height: 20 }", root)
            field.forceActiveFocus()
            var dropDown = createTemporaryObject(dropDownComponent, root, { anchor: Item.BottomLeft })
            dropDown.open(caller)
            dropDown.forceActiveFocus()
            verify(!field.activeFocus)
            dropDown.close()
            verify(field.activeFocus)
        }

        function test_reopensWhenContentGrows() {
            caller.x = 700
            caller.y = 100
            var dropDown = createTemporaryObject(dropDownComponent, root, { anchor: Item.BottomLeft })
            dropDown.open(caller)
            dropDown.frame.contentHolder.children[0].implicitWidth = 300
            var frame = frameRect(dropDown)
            compare(frame.w, 300)
            compare(frame.x + frame.w, dropDown.parent.width - 16)
            verify(dropDown.showing)
        }

        function test_animatedOpenAndClose() {
            caller.x = 100
            caller.y = 100
            var dropDown = createTemporaryObject(dropDownComponent, root, { anchor: Item.BottomLeft, animationEnabled: true })
            dropDown.open(caller)
            verify(dropDown.visible)
            verify(dropDown.opacity < 1, "fades in")
            verify(dropDown.heightFactor < 1, "grows")
            compare(frameRect(dropDown).h, 110, "the frame has its full size; only the shown part grows")
            dropDown.close()
            verify(!dropDown.showing)
            verify(dropDown.visible, "still fading out")
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }
    }
}
