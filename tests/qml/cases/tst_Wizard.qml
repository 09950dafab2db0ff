import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Wizards"

Item {
    id: root
    width: 800
    height: 600

    Loader { id: wizardLoader; anchors.fill: parent }

    Component {
        id: buttonsPage
        ButtonsWizardPage {
            leftButton.caption: "Cancel"
            rightButton.caption: "Continue"
        }
    }
    Component {
        id: plainPage
        WizardPage {}
    }
    Component {
        id: checkBoxPage
        CheckBoxWizardPage {
            leftButton.text: "Do not show again"
            rightButton.caption: "OK"
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "Wizard"
        when: windowShown

        function cleanup() {
            wizardLoader.sourceComponent = undefined
        }

        function showWizard(page, pageProps, wizardProps) {
            var props = wizardProps || {}
            wizardLoader.sourceComponent = undefined
            wizardLoader.setSource("qrc:/qml/Wizards/Wizard.qml", Object.assign({ initPage: page, title: "Test" }, props))
            var w = wizardLoader.item
            verify(w.currentPage !== null)
            for (var key in pageProps)
                w.currentPage[key] = pageProps[key]
            return w
        }

        function test_pageSizes_data() {
            // Window 800 by 600; header 70.
            return [
                { tag: "buttons page taller than the room is clamped and scrolls", page: buttonsPage,
                  body: { bodyHeight: 2000 }, width: 550, height: 530, scrolls: true },
                { tag: "buttons page that fits shrinks the window", page: buttonsPage,
                  body: { bodyHeight: 100 }, width: 550, height: 235, scrolls: false },
                { tag: "buttons page wider than the window", page: buttonsPage,
                  body: { bodyWidth: 900, bodyHeight: 100 }, width: 800, height: 235, scrolls: false },
                { tag: "plain page is clamped", page: plainPage,
                  body: { bodyHeight: 2000 }, width: 550, height: 530, scrolls: undefined },
                { tag: "plain page keeps a wide body", page: plainPage,
                  body: { bodyWidth: 900, bodyHeight: 50 }, width: 950, height: 70, scrolls: undefined },
                { tag: "check box page", page: checkBoxPage,
                  body: { bodyHeight: 10 }, width: 550, height: 145, scrolls: false }
            ]
        }
        function test_pageSizes(data) {
            var wizard = showWizard(data.page, data.body)
            var page = wizard.currentPage
            compare(page.implicitWidth, data.width)
            compare(page.implicitHeight, data.height)
            compare(wizard.window.width, data.width)
            compare(wizard.window.height, data.height + 70)
            if (data.scrolls !== undefined) {
                compare(page.scrolls, data.scrolls)
                compare(page.flickable.interactive, data.scrolls)
            }
        }

        function test_closing_data() {
            return [
                { tag: "overlay", custom: false, closeImage: false, closes: true },
                { tag: "close image", custom: false, closeImage: true, closes: true },
                { tag: "overlay, custom handler", custom: true, closeImage: false, closes: false },
                { tag: "close image, custom handler", custom: true, closeImage: true, closes: false }
            ]
        }
        function test_closing(data) {
            var wizard = showWizard(buttonsPage, { bodyHeight: 100 }, { useCustomCloseEventHandler: data.custom })
            var order = []
            wizard.lostFocus.connect(function () { order.push("lostFocus") })
            wizard.closeClicked.connect(function () { order.push("closeClicked") })
            wizard.wizardClosing.connect(function () { order.push("wizardClosing") })
            if (data.closeImage)
                mouseClick(wizard.closeImage)
            else
                mouseClick(wizard, 5, 5)
            compare(order, [data.closeImage ? "closeClicked" : "lostFocus", "wizardClosing"])
            compare(wizardLoader.item === null, data.closes)
        }

        function test_clickInsideTheWindowDoesNotClose() {
            var wizard = showWizard(plainPage, { bodyHeight: 100 })
            mouseClick(wizard.window, wizard.window.width / 2, 40)
            verify(wizardLoader.item !== null)
        }

        function test_pushAndPopWithPageSignals() {
            var wizard = showWizard(buttonsPage, { bodyHeight: 300 })
            var first = wizard.currentPage
            compare(first.wizard, wizard)
            var deactivating = spyComponent.createObject(root, { target: first, signalName: "deactivatingPage" })
            var active = spyComponent.createObject(root, { target: first, signalName: "activePage" })
            var second = wizard.push(Qt.resolvedUrl("WizardTestPage.qml"))
            compare(wizard.currentPage.objectName, "pushedPage")
            compare(wizard.currentPage.wizard, wizard)
            compare(wizard.window.height, 135 + 120 + 70, "the window follows the current page")
            compare(deactivating.count, 1)
            wizard.pop()
            compare(wizard.currentPage, first)
            compare(active.count, 1)
            compare(wizard.window.height, 135 + 300 + 70)
            deactivating.destroy()
            active.destroy()
        }

        function test_popTakesOnlyTheTopPage() {
            var wizard = showWizard(buttonsPage, { bodyHeight: 300 })
            var first = wizard.currentPage
            var second = wizard.push(Qt.resolvedUrl("WizardTestPage.qml"))
            wizard.push(Qt.resolvedUrl("WizardTestPage.qml"))
            compare(wizard.stack.depth, 3)
            wizard.pop()
            compare(wizard.stack.depth, 2)
            compare(wizard.currentPage, second)
            wizard.pop(first)
            compare(wizard.currentPage, first)
        }

        function test_footerSignals() {
            var wizard = showWizard(buttonsPage, { bodyHeight: 100 })
            var page = wizard.currentPage
            var left = spyComponent.createObject(root, { target: page, signalName: "leftButtonClicked" })
            var right = spyComponent.createObject(root, { target: page, signalName: "rightButtonClicked" })
            mouseClick(page.leftButton)
            mouseClick(page.rightButton)
            mouseClick(page.rightButton)
            compare(left.count, 1)
            compare(right.count, 2)
            verify(page.leftButton.width >= 120)
            left.destroy()
            right.destroy()

            wizard = showWizard(checkBoxPage, { bodyHeight: 100 })
            page = wizard.currentPage
            var on = spyComponent.createObject(root, { target: page, signalName: "checkBoxClickEnabled" })
            var off = spyComponent.createObject(root, { target: page, signalName: "checkBoxClickDisabled" })
            mouseClick(page.leftButton, 10, page.leftButton.height / 2)
            mouseClick(page.leftButton, 10, page.leftButton.height / 2)
            compare(on.count, 1)
            compare(off.count, 1)
            on.destroy()
            off.destroy()
        }

        function test_progressUnderline() {
            var wizard = showWizard(plainPage, { bodyHeight: 100 }, { progress: 1 })
            compare(wizard.progressBar.width, wizard.underline.width, "a final page shows the full line")
            wizard.progress = 0.5
            compare(wizard.progressBar.width, wizard.underline.width / 2)
            wizard.progress = 3
            compare(wizard.progressBar.width, wizard.underline.width)
        }

        function test_withoutInitPageNothingIsShown() {
            wizardLoader.setSource("qrc:/qml/Wizards/Wizard.qml", {})
            compare(wizardLoader.item.currentPage, null)
            verify(!wizardLoader.item.window.visible)
        }
    }
}
