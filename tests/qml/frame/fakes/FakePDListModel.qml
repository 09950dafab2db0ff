pragma Singleton
import QtQuick 2.15

ListModel {
    property QtObject currentItem: null
}
