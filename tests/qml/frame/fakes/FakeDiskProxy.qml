import QtQuick 2.15

// A disk or array filter of the sidebar and the pages: rows the test sets, mapped one to one onto
// the list it filters.
ListModel {
    property int packageVDID: -1
    property string targetRole: ""
    property var targetDisks: []
    property var disks: []
    property var spareDisks: []
    function mapToSource(row) { return row }
}
