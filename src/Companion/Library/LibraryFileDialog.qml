import QtQuick
import QtQuick.Dialogs
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Library

// A file dialog of the library: the desktop's own chooser where the file-chooser portal runs, else
// the dialog drawn inside the window, dressed in the app's dark look and kept inside the window
// whatever its size, above the band the island covers as the window's sheets are. The stock drawn
// dialog is light, sized for a larger window and centred in all of it.
FileDialog {
    id: dialog

    // Whether the dialog open last was drawn inside the window rather than the desktop's.
    property bool drawn: false
    // The drawn dialog while it is open, else null.
    property var shownPopup: null
    // The room the drawn dialog leaves free round it inside the window.
    readonly property int windowMargin: 24
    // The band along the window's bottom edge that the island draws over: a click meant for the
    // dialog's buttons there would reach the island's instead.
    readonly property real keptClear: parentWindow ? parentWindow.BottomClearance.height : 0
    // The drawn dialog's palette in the app's colours.
    readonly property var colours: ({
        window: Nolvar.surface,
        windowText: Nolvar.text,
        base: Nolvar.ink,
        alternateBase: Nolvar.panel,
        text: Nolvar.text,
        button: Nolvar.panel,
        buttonText: Nolvar.text,
        brightText: Nolvar.text,
        light: Nolvar.surface,
        midlight: Qt.lighter(Nolvar.panel, 1.3),
        mid: Qt.lighter(Nolvar.panel, 1.8),
        dark: Qt.lighter(Nolvar.panel, 2.2),
        shadow: "black",
        highlight: Nolvar.violet,
        highlightedText: Nolvar.text,
        placeholderText: Nolvar.textMute,
        link: Nolvar.pink,
        linkVisited: Nolvar.violet,
        toolTipBase: Nolvar.panel,
        toolTipText: Nolvar.text
    })

    acceptLabel: fileMode === FileDialog.SaveFile ? qsTr("Save") : qsTr("Open")
    rejectLabel: qsTr("Cancel")
    options: LibraryFileChooser.desktopChooser ? 0 : FileDialog.DontUseNativeDialog
    onVisibleChanged: {
        if (!visible) {
            shownPopup = null
            return
        }
        const popup = LibraryFileChooser.inWindowDialog(dialog)
        drawn = popup !== null
        shownPopup = popup
        if (popup) {
            focusReturn.takeFrom(focusBefore)
            closing.target = popup
        }
        dress(popup)
    }
    // The drawn dialog hands the keyboard back, once it has gone, to what opened it: the last
    // control that held it before, as the dialog takes it before it says it is open.
    readonly property FocusReturn focusReturn: FocusReturn {}
    property Item focusBefore: null
    function giveFocusBack() {
        if (closing.target && parentWindow)
            focusReturn.give(parentWindow, closing.target.parent,
                             closing.target.background ? closing.target.background.parent : null)
    }
    readonly property Connections focusWatch: Connections {
        target: dialog.parentWindow
        // Controls only: a menu that closes leaves the keyboard on the window for a moment.
        function onActiveFocusItemChanged() {
            const item = dialog.parentWindow.activeFocusItem
            if (item && (item.activeFocusOnTab || item.menu) && !LibraryFileChooser.inWindowDialog(dialog))
                dialog.focusBefore = item
        }
    }
    readonly property Connections closing: Connections {
        target: null
        // Once the dialog has answered: what its answer runs may move the keyboard first.
        function onClosed() { Qt.callLater(dialog.giveFocusBack) }
    }
    // The ring round the current row while the list holds the keyboard: the stock rows draw none.
    readonly property FocusRing rowRing: FocusRing {
        objectName: "fileRowFocusRing"
        readonly property Item list: dialog.shownPopup ? dialog.shownPopup.contentItem : null
        control: list
        // Round the whole list while it has no row, an empty folder.
        parent: list ? (list.currentItem || list) : null
        shown: parent !== null && list.activeFocus
        anchors.margins: 2
        shapeRadius: 4
    }
    // Return in the file's name saves, as in the desktop's own dialogs: the stock field only takes
    // the name in, and it does so after this hears the key, so the save waits its turn.
    readonly property Connections nameEntry: Connections {
        target: null
        function onAccepted() { Qt.callLater(dialog.saveTypedName) }
    }
    function saveTypedName() {
        const save = shownPopup ? findUnder(shownPopup.footer, item => item.checkable !== undefined && item.text === acceptLabel) : null
        if (save && save.enabled && save.visible)
            save.clicked()
    }
    // The first item under `item`, in the order of its children, that `wanted` takes.
    function findUnder(item, wanted) {
        const children = item ? item.children || [] : []
        for (let i = 0; i < children.length; ++i) {
            if (wanted(children[i]))
                return children[i]
            const below = findUnder(children[i], wanted)
            if (below)
                return below
        }
        return null
    }
    // The island's band grows and shrinks as it shows an answer or a caption, and the window may be
    // resized, while the dialog is open.
    onKeptClearChanged: place(shownPopup)
    Connections {
        target: dialog.shownPopup ? dialog.parentWindow : null
        function onWidthChanged() { dialog.place(dialog.shownPopup) }
        function onHeightChanged() { dialog.place(dialog.shownPopup) }
    }

    // Centred in the part of the window above the band, never taller than that part; Qt centres it
    // in the whole window each time it opens.
    function place(popup) {
        if (!popup || !parentWindow)
            return
        const room = Math.max(0, parentWindow.height - keptClear)
        popup.anchors.centerIn = null
        popup.width = Math.min(760, parentWindow.width - 2 * windowMargin)
        popup.height = Math.max(0, Math.min(560, room - 2 * windowMargin))
        popup.x = Math.round((parentWindow.width - popup.width) / 2)
        popup.y = Math.max(windowMargin, Math.round((room - popup.height) / 2))
    }

    function dress(popup) {
        if (!popup || !parentWindow)
            return
        place(popup)
        popup.font = Theme.sans(13, Font.Normal)
        // Each part of the stock dialog keeps the palette it was made with, so every one is
        // painted; what it makes later (rows, a list's popup) takes the colours from its parent.
        paint(popup)
        if (popup.background)
            paint(popup.background.parent)
        translateLabels(popup.footer)
        nameEntry.target = findUnder(popup.footer, item => item.objectName === "fileNameTextField")
        LibraryFileChooser.takeFileList(popup)
    }

    function paint(target) {
        if (!target)
            return
        if (target.palette) {
            for (const role in colours)
                target.palette[role] = colours[role]
            for (const role of ["windowText", "text", "buttonText", "placeholderText"])
                target.palette.disabled[role] = Nolvar.textMute
        }
        // The folder bar's frame is drawn white whatever the palette, and its separators in the
        // button colour.
        if (target.upButton !== undefined && target.background) {
            target.background.color = Nolvar.ink
            target.background.border.color = Theme.rule
            target.palette.button = Nolvar.textMute
            LibraryFileChooser.nameControl(target.upButton, qsTr("Up one folder"))
        }
        // Its two text fields: the file's name, and the folder's path that the folder bar edits.
        if (target.echoMode !== undefined)
            LibraryFileChooser.nameControl(target, target.objectName === "fileNameTextField" ? qsTr("File name") : qsTr("Folder"))
        if (target.popup) {
            paint(target.popup)
            if (target.popup.background)
                paint(target.popup.background.parent)
        }
        const children = target.children || []
        for (let i = 0; i < children.length; ++i)
            paint(children[i])
    }

    // The drawn dialog's own labels come in English only.
    function translateLabels(item) {
        const texts = {
            "File name": qsTr("File name"),
            "Filter": qsTr("Filter")
        }
        if (item.text !== undefined && texts[item.text] !== undefined)
            item.text = texts[item.text]
        for (let i = 0; i < item.children.length; ++i)
            translateLabels(item.children[i])
    }
}
