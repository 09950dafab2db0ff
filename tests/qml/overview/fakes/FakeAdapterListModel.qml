pragma Singleton
import QtQuick 2.15

QtObject {
    property int count: 0
    property var currentItem: null
}
