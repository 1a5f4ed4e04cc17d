import QtQuick
import Nolvar.DesignSystem

// The answer's language menu, the whole of a small window of its own at the pointer: a heading,
// the user's languages with the one forced for polish checked, and automatic detection last.
// `chosen` names the entry picked; `closed` follows every way of closing it.
Item {
    id: root

    // Each: kind ("heading", "separator", "language", "automatic", "hint"), title, checked.
    required property var entries
    // The entry picked; -1 until one is.
    property int chosen: -1
    signal closed()

    width: menu.implicitWidth
    height: menu.implicitHeight

    readonly property bool shown: menu.visible

    function open() {
        menu.popup(0, 0)
    }
    // Up with nothing chosen yet starts from the last entry, as desktop menus do.
    function selectLastIfNone() {
        if (menu.currentIndex >= 0)
            return false
        for (let i = menu.count - 1; i >= 0; --i) {
            const item = menu.itemAt(i)
            if (item && item.enabled && item.checkable !== undefined) {
                menu.currentIndex = i
                return true
            }
        }
        return false
    }
    // Return picks the entry chosen with the keys.
    function triggerCurrent() {
        const item = menu.itemAt(menu.currentIndex)
        if (!item || !item.enabled || item.checkable === undefined)
            return false
        item.triggered()
        return true
    }

    // A release over a row picks it, wherever the press that began the click went.
    function triggerAt(sceneX, sceneY) {
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (!item || !item.enabled || item.checkable === undefined)
                continue
            const at = item.mapFromItem(null, sceneX, sceneY)
            if (item.contains(at)) {
                item.triggered()
                return true
            }
        }
        return false
    }

    NolvarMenu {
        id: menu
        objectName: "languageMenu"
        title: qsTr("Polish language")
        // The window is the menu's own, sized to it.
        margins: -1
        onClosed: root.closed()
    }

    Component {
        id: row
        NolvarMenuItem {
            property int entry
            onTriggered: {
                root.chosen = entry
                menu.close()
            }
        }
    }
    Component {
        id: separator
        NolvarMenuSeparator {}
    }

    Component.onCompleted: {
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            if (entry.kind === "separator") {
                menu.addItem(separator.createObject(root))
                continue
            }
            const pickable = entry.kind === "language" || entry.kind === "automatic"
            menu.addItem(row.createObject(root, {
                entry: i, text: entry.title, enabled: pickable, checkable: pickable, checked: entry.checked,
                objectName: "languageEntry:" + i }))
        }
    }
}
