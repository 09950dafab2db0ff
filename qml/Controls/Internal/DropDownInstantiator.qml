import QtQuick 2.15
import QtQml.Models 2.15
import KelvorQml 2.10

// One object per model entry with the entry's text, visibility and enabled state. Without a
// textRole the text role is worked out from the model's first entry.
Instantiator {
    id: instantiator

    property string textRole: ""
    // Entries that are components to load have no text.
    property bool componentEntries: false
    readonly property string effectiveTextRole: textRole !== "" ? textRole : guessedTextRole
    property string guessedTextRole: ""
    readonly property var objects: objectList
    property var objectList: []

    function firstEntry() {
        if (!model)
            return undefined
        if (typeof model.get === "function")
            return model.count > 0 ? model.get(0) : undefined
        if (Array.isArray(model))
            return model.length > 0 ? model[0] : undefined
        return undefined
    }

    function guessTextRole() {
        if (textRole !== "" || componentEntries)
            return ""
        var first = firstEntry()
        if (first === undefined || first === null || typeof first !== "object")
            return ""
        var candidates = []
        for (var role in first) {
            var value = first[role]
            if (value === undefined || value === null || value === "" || typeof value === "function")
                continue
            if (role === "objectName" || role === "objectNameChanged")
                continue
            if (role === "text")
                return "text"
            candidates.push(role)
        }
        if (candidates.length === 1)
            return candidates[0]
        if (candidates.length > 1)
            LogUI.warn("No suitable 'textRole' found for control")
        return ""
    }

    // The roles of a model row come first, so the text follows changes of the row.
    function textOf(entry, roles) {
        var role = effectiveTextRole
        if (role !== "" && roles && roles[role] !== undefined && roles[role] !== null)
            return String(roles[role])
        if (entry !== undefined && entry !== null && typeof entry === "object")
            return role !== "" && entry[role] !== undefined && entry[role] !== null ? String(entry[role]) : ""
        if (entry !== undefined && entry !== null)
            return String(entry)
        return ""
    }

    function refreshObjects() {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(objectAt(i))
        objectList = list
    }

    onModelChanged: guessedTextRole = guessTextRole()
    onTextRoleChanged: guessedTextRole = guessTextRole()
    onComponentEntriesChanged: guessedTextRole = guessTextRole()
    Component.onCompleted: guessedTextRole = guessTextRole()
    onObjectAdded: refreshObjects()
    onObjectRemoved: refreshObjects()

    delegate: QtObject {
        readonly property var entry: model.modelData
        readonly property string text: instantiator.textOf(entry, model)
        readonly property bool visible: model.visible !== undefined ? !!model.visible
                                        : (entry && typeof entry === "object" && entry.visible !== undefined) ? !!entry.visible : true
        readonly property bool enabled: model.enabled !== undefined ? !!model.enabled
                                        : (entry && typeof entry === "object" && entry.enabled !== undefined) ? !!entry.enabled : true
        readonly property int index: model.index
    }
}
