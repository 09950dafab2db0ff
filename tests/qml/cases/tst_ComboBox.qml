import QtQuick 2.15
import QtTest 1.2
import KelvorQml 2.10
import "qrc:/qml/Controls"

Item {
    id: root
    width: 800
    height: 600

    Loader { id: wizardLoader; anchors.fill: parent }

    ListModel {
        id: levels
        ListElement { text: "RAID 0"; level: 0 }
        ListElement { text: "RAID 1"; level: 1 }
        ListElement { text: "RAID 5"; level: 5 }
    }
    ListModel {
        id: oneRole
        ListElement { name: "Alpha" }
        ListElement { name: "Beta" }
    }
    ListModel {
        id: twoRoles
        ListElement { name: "Alpha"; label: "A" }
    }
    ListModel {
        id: flagged
        ListElement { text: "Shown"; visible: true; enabled: true }
        ListElement { text: "Hidden"; visible: false; enabled: true }
        ListElement { text: "Greyed"; visible: true; enabled: false }
    }

    Component {
        id: comboComponent
        ComboBox {
            x: 100
            y: 100
        }
    }
    Component {
        id: menuComponent
        DropDownMenu {
            x: 100
            y: 100
            text: "Actions"
        }
    }
    Component {
        id: emptyComponent
        Item {}
    }
    Component {
        id: rowA
        Rectangle { objectName: "rowA"; implicitWidth: 120; implicitHeight: 40; color: "orange" }
    }
    Component {
        id: rowB
        Rectangle { objectName: "rowB"; implicitWidth: 120; implicitHeight: 40; color: "teal" }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function init() {
            LogUI.clear()
        }

        function test_textRole_data() {
            return [
                { tag: "role named text wins", model: levels, current: "RAID 0" },
                { tag: "the one role", model: oneRole, current: "Alpha" },
                { tag: "strings as they are", model: ["one", "two"], current: "one" },
                { tag: "numbers as they are", model: [10, 20], current: "10" },
                { tag: "objects in an array", model: [{ label: "first" }, { label: "second" }], current: "first" },
                { tag: "explicit role", model: twoRoles, textRole: "label", current: "A" }
            ]
        }
        function test_textRole(data) {
            var props = { model: data.model }
            if (data.textRole)
                props.textRole = data.textRole
            var combo = createTemporaryObject(comboComponent, root, props)
            compare(combo.currentIndex, 0, "an index of -1 becomes the first entry")
            compare(combo.currentText, data.current)
            compare(LogUI.warnings.length, 0)
        }

        function test_severalRolesWithoutTextAreReported() {
            var combo = createTemporaryObject(comboComponent, root, { model: twoRoles })
            compare(LogUI.warnings.indexOf("No suitable 'textRole' found for control") >= 0, true)
            compare(combo.currentText, "")
        }

        function test_currentTextFollowsIndexAndModel() {
            var model = createTemporaryQmlObject("import QtQuick 2.15; ListModel { ListElement { text: \"a\" } ListElement { text: \"b\" } }", root)
            var combo = createTemporaryObject(comboComponent, root, { model: model })
            combo.currentIndex = 1
            compare(combo.currentText, "b")
            model.setProperty(1, "text", "bee")
            compare(combo.currentText, "bee")
            combo.currentIndex = 5
            compare(combo.currentText, "")
            compare(combo.find("a"), 0)
            compare(combo.find("bee"), 1)
            compare(combo.find("A"), -1)
        }

        function test_emptyModelHasNoArrowAndOpensAnEmptyList() {
            var combo = createTemporaryObject(comboComponent, root, { model: [] })
            compare(combo.currentIndex, -1)
            verify(!combo.arrow.visible)
            mouseClick(combo)
            verify(combo.dropDown.showing)
            compare(combo.list.view.count, 0)
        }

        function test_clickingARowSelectsItAndCloses() {
            var combo = createTemporaryObject(comboComponent, root, { model: levels })
            var activated = spyComponent.createObject(root, { target: combo, signalName: "activated" })
            mouseClick(combo)
            verify(combo.dropDown.showing)
            var row = combo.list.view.itemAtIndex(2)
            mouseClick(row)
            compare(combo.currentIndex, 2)
            compare(combo.currentText, "RAID 5")
            verify(!combo.dropDown.showing)
            // The current row again still reports the choice.
            mouseClick(combo)
            mouseClick(combo.list.view.itemAtIndex(2))
            compare(activated.count, 2)
            compare(activated.signalArguments[1][0], 2)
            activated.destroy()
        }

        function test_secondClickCloses() {
            var combo = createTemporaryObject(comboComponent, root, { model: levels })
            mouseClick(combo)
            verify(combo.dropDown.showing)
            mouseClick(combo)
            verify(!combo.dropDown.showing)
        }

        function test_hiddenAndDisabledRows() {
            var combo = createTemporaryObject(comboComponent, root, { model: flagged })
            mouseClick(combo)
            var hidden = combo.list.view.itemAtIndex(1)
            compare(hidden.height, 0)
            var greyed = combo.list.view.itemAtIndex(2)
            compare(greyed.item.state, "disabled")
            mouseClick(greyed)
            compare(combo.currentIndex, 0)
        }

        function test_openingAWizardClosesTheList() {
            var combo = createTemporaryObject(comboComponent, root, { model: levels })
            mouseClick(combo)
            verify(combo.dropDown.showing)
            wizardLoader.sourceComponent = emptyComponent
            verify(!combo.dropDown.showing)
            wizardLoader.sourceComponent = undefined
        }

        function test_firstLetterScrollsToTheEntry() {
            var names = []
            for (var i = 0; i < 30; ++i)
                names.push(String.fromCharCode(65 + Math.floor(i / 3)) + "-" + i)
            var combo = createTemporaryObject(comboComponent, root, { model: names, y: 400 })
            mouseClick(combo)
            verify(combo.list.height < combo.list.view.contentHeight, "the list is cut to the window")
            keyClick(Qt.Key_C)
            compare(combo.list.view.contentY, 6 * 40)
            keyClick(Qt.Key_J)
            compare(combo.list.view.contentY, combo.list.view.contentHeight - combo.list.view.height,
                    "scrolling stops at the end")
            combo.list.scrollToIndex(-1)
            compare(combo.list.view.contentY, 0)
        }

        function test_menuClosesThenReportsTheAction() {
            var menu = createTemporaryObject(menuComponent, root, { model: ["Rename", "Delete"] })
            var seen = []
            menu.clicked.connect(function (index) { seen.push([index, menu.dropDown.showing]) })
            mouseClick(menu)
            verify(menu.dropDown.showing)
            mouseClick(menu.list.view.itemAtIndex(1))
            compare(seen, [[1, false]])
            compare(menu.currentIndex, 0, "a menu keeps no choice")
            compare(menu.list.view.itemAtIndex(0).item.state, "regular")
        }

        function test_componentRowsAreLoaded() {
            var combo = createTemporaryObject(comboComponent, root, {
                model: [rowA, rowB], delegateIsComponentLoader: true, staticText: "Pick"
            })
            compare(LogUI.warnings.length, 0)
            mouseClick(combo)
            var second = combo.list.view.itemAtIndex(1)
            compare(second.item.item.objectName, "rowB")
        }

        function test_disabledMenuDoesNotOpen() {
            var menu = createTemporaryObject(menuComponent, root, { model: ["Rename"], enabled: false })
            mouseClick(menu)
            verify(!menu.dropDown.showing)
        }
    }
}
