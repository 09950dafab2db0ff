pragma Singleton
import QtQuick 2.15

QtObject {
    signal newEventFound(var arg)
    signal rowsInserted(var parent, int first, int last)
}
