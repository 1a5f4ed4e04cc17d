import QtQuick
import QtQuick.Dialogs
import QtQuick.Window
import Nolvar.Companion.Library

// The save dialog of a library page's CSV export: it opens in the folder of the last file chosen,
// suggests the day's file name, confirms with "Export" and writes the file there, asking first
// where the dialog drawn in the window would replace a file.
Item {
    id: root

    required property LibraryExport exporter
    property string title

    function save(file) {
        folder.remember(file)
        exporter.write(file)
    }

    function open() {
        exporter.prepare()
        dialog.selectedFile = dialog.currentFolder + "/" + exporter.suggestedName()
        dialog.open()
    }

    LibraryFileDialog {
        id: dialog
        objectName: "exportFileDialog"
        title: root.title
        // Known only once the page is on screen, later than the dialog is made.
        parentWindow: root.Window.window
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Export")
        currentFolder: folder.folder
        nameFilters: [qsTr("CSV files (*.csv)"), qsTr("Text files (*.txt)")]
        onAccepted: {
            const file = LibraryFileChooser.chosenFile(selectedFile)
            if (drawn && LibraryFileChooser.holdsFile(file))
                replaceSheet.ask(file)
            else
                root.save(file)
        }
    }
    LibraryReplaceSheet {
        id: replaceSheet
        onReplaceChosen: file => root.save(file)
        // Back to the dialog, in the folder of the file kept, to choose another name there: left
        // with a typed name's bare path the drawn dialog opens in the program's working folder.
        onKeepChosen: {
            dialog.selectedFile = replaceSheet.file
            dialog.open()
        }
    }
    LibraryFileFolder { id: folder }
}
