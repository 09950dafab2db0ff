import QtQuick 2.15

// Opens the application settings page once the main screen has its sidebar.
Item {
    property var window
    // As the window was started: whether usage data may be sent.
    property string consent

    Timer {
        interval: 200
        repeat: true
        running: true
        onTriggered: {
            if (!window || !window.sidebar)
                return
            window.mailServerCheckDelay.running = false
            window.sidebar.openPageApplicationSettings()
            running = false
        }
    }
}
