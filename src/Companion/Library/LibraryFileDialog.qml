import QtQuick
import QtQuick.Dialogs
import Nolvar.DesignSystem
import Nolvar.Companion.Library

// A file dialog of the library: the desktop's own chooser where the file-chooser portal runs, else
// the dialog drawn inside the window, dressed in the app's dark look and kept inside the window
// whatever its size. The stock drawn dialog is light and sized for a larger window.
FileDialog {
    id: dialog

    // Whether the dialog open last was drawn inside the window rather than the desktop's.
    property bool drawn: false
    // The room the drawn dialog leaves free round it inside the window.
    readonly property int windowMargin: 24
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
        if (!visible)
            return
        const popup = LibraryFileChooser.inWindowDialog(dialog)
        drawn = popup !== null
        dress(popup)
    }

    function dress(popup) {
        if (!popup || !parentWindow)
            return
        popup.width = Math.min(760, parentWindow.width - 2 * windowMargin)
        popup.height = Math.min(560, parentWindow.height - 2 * windowMargin)
        popup.font = Theme.sans(13, Font.Normal)
        // Each part of the stock dialog keeps the palette it was made with, so every one is
        // painted; what it makes later (rows, a list's popup) takes the colours from its parent.
        paint(popup)
        if (popup.background)
            paint(popup.background.parent)
        translateLabels(popup.footer)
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
