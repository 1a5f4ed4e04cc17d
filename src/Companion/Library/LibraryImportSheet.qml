import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import Nolvar.DesignSystem
import Nolvar.Companion.Library

// Brings a CSV file into the dictionary or the snippets: the file is read and parsed in the
// background, a summary shows what is ready and why rows were skipped, and only "Import" writes.
LibrarySheet {
    id: sheet

    // "dictionary" or "snippets".
    property string target: "dictionary"
    property bool picking: false
    readonly property LibraryImportModel importer: LibraryImportModel {
        target: sheet.target
        onFinished: sheet.dismiss()
    }
    readonly property color hintColor: target === "snippets" ? Nolvar.violet : Nolvar.blue

    function pickFile() {
        if (picking)
            return
        picking = true
        fileDialog.open()
    }

    objectName: "importSheet"
    width: 600
    height: Math.min(540, maximumHeight)

    LibraryFileFolder { id: fileFolder }

    LibraryFileDialog {
        id: fileDialog
        objectName: "importFileDialog"
        title: qsTr("Choose CSV file to import")
        fileMode: FileDialog.OpenFile
        currentFolder: fileFolder.folder
        nameFilters: [qsTr("CSV or text files (*.csv *.txt)"), qsTr("All files (*)")]
        onAccepted: {
            sheet.picking = false
            fileFolder.remember(selectedFile)
            sheet.importer.readAndParse(selectedFile)
        }
        onRejected: sheet.picking = false
    }

    component PlainButton: AbstractButton {
        FocusRing { control: parent }
        id: plain
        property color textColor: Theme.fg2
        property font textFont: Theme.sans(13, Font.Medium)
        contentItem: Text { text: plain.text; color: plain.textColor; font: plain.textFont }
        background: null
    }
    component CounterPill: Rectangle {
        id: pill
        property int value
        property string label
        property color tint
        width: pillColumn.implicitWidth + 28
        height: pillColumn.implicitHeight + 16
        radius: 10
        color: LibraryPresentation.faded(tint, 0.08)
        border.width: 1
        border.color: LibraryPresentation.faded(tint, 0.22)
        Column {
            id: pillColumn
            x: 14; y: 8
            spacing: 2
            // Read as one: the count with what it counts.
            Accessible.role: Accessible.StaticText
            Accessible.name: pill.value + " " + pill.label
            Text { text: pill.value; color: Nolvar.text; font: Nolvar.tracked(Nolvar.sans(24, Font.DemiBold), -0.4, false) }
            Text { text: pill.label; color: LibraryPresentation.faded(pill.tint, 0.9); font: Nolvar.tracked(Theme.mono(9, Font.DemiBold), 1.2, true) }
        }
    }

    // Shorter than its rows in a small window: they scroll then, the close button with them.
    contentItem: Flickable {
        // Clipped only while it scrolls: a focus ring at a field's edge stays whole otherwise.
        clip: contentHeight > height
        contentHeight: importColumn.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        Column {
            id: importColumn
            padding: 24
            spacing: 16

            readonly property real innerWidth: sheet.width - 48

            // Header
            Item {
                width: parent.innerWidth
                height: titleText.implicitHeight
                HeadingText {
                    id: titleText
                    text: sheet.importer.title
                    color: Theme.fg
                    font: Nolvar.tracked(Theme.sans(20, Font.DemiBold), -0.4, false)
                }
                PlainButton {
                    objectName: "importClose"
                    anchors.right: parent.right
                    text: qsTr("Close")
                    onClicked: sheet.dismiss()
                }
            }

            // Format hint
            Column {
                width: parent.innerWidth
                spacing: 6
                Row {
                    spacing: 6
                    SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: "doc.text"; color: sheet.hintColor }
                    HeadingText { text: qsTr("CSV FORMAT"); color: Theme.fg3; font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.4, false) }
                }
                Rectangle {
                    width: parent.width
                    height: code.implicitHeight + 16
                    radius: 8
                    color: LibraryPresentation.faded(sheet.hintColor, 0.06)
                    border.width: 1
                    border.color: LibraryPresentation.faded(sheet.hintColor, 0.22)
                    Column {
                        id: code
                        x: 10; y: 8
                        spacing: 2
                        ReadText { text: sheet.importer.sampleHeader; color: sheet.hintColor; font: Theme.mono(11, Font.DemiBold); textFormat: Text.PlainText }
                        ReadText { text: sheet.importer.sampleRow; color: Theme.fg2; font: Theme.mono(11, Font.Normal); textFormat: Text.PlainText }
                    }
                }
                ReadText {
                    width: parent.width
                    // Said without the markup that sets the quotes in code type.
                    Accessible.name: text.replace(/<[^>]*>/g, "")
                    text: qsTr("First row is the header. Up to %1 rows per import. Multi-line cells supported with <code>\"…\"</code> quotes.").arg(sheet.importer.rowCap)
                    textFormat: Text.StyledText
                    color: Theme.fg3
                    font: Theme.sans(11, Font.Normal)
                    wrapMode: Text.Wrap
                }
            }

            // Picker
            Rectangle {
                objectName: "filePicker"
                visible: sheet.importer.stage === "empty"
                width: parent.innerWidth
                height: pickerColumn.implicitHeight + 56
                radius: 14
                color: Theme.surface
                border.width: 1
                border.color: LibraryPresentation.faded(sheet.hintColor, 0.25)
                Column {
                    id: pickerColumn
                    anchors.centerIn: parent
                    spacing: 14
                    SymbolIcon { anchors.horizontalCenter: parent.horizontalCenter; width: 36; height: 36; symbol: "tray.and.arrow.down.fill"; color: LibraryPresentation.faded(sheet.hintColor, 0.85) }
                    ReadText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Drop a CSV here or pick one"); color: Theme.fg; font: Theme.sans(15, Font.DemiBold) }
                    ReadText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, 360)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("We’ll show you a summary before anything lands in your library.")
                        color: Theme.fg3
                        font: Theme.sans(12, Font.Normal)
                    }
                    GradientPill {
                        objectName: "chooseFile"
                        anchors.horizontalCenter: parent.horizontalCenter
                        compact: true
                        text: qsTr("Choose file…")
                        onClicked: sheet.pickFile()
                    }
                }
            }

            // Parsing
            Row {
                visible: sheet.importer.stage === "parsing"
                spacing: 10
                BusyIndicator { width: 20; height: 20; running: parent.visible }
                ReadText { text: qsTr("Parsing %1…").arg(sheet.importer.filename); color: Theme.fg2; font: Theme.sans(13, Font.Normal) }
            }

            // Summary
            Column {
                objectName: "parsedSummary"
                visible: sheet.importer.stage === "parsed"
                width: parent.innerWidth
                spacing: 12
                Item {
                    width: parent.width
                    height: 18
                    Row {
                        spacing: 6
                        SymbolIcon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: "checkmark.seal.fill"; color: Nolvar.violet }
                        ReadText { text: sheet.importer.filename; color: Theme.fg; font: Theme.sans(12, Font.DemiBold) }
                    }
                    Rectangle {
                        objectName: "capBadge"
                        visible: sheet.importer.truncated
                        anchors.right: parent.right
                        width: capText.implicitWidth + 12
                        height: capText.implicitHeight + 4
                        radius: height / 2
                        color: LibraryPresentation.faded(Nolvar.pink, 0.12)
                        ReadText { id: capText; anchors.centerIn: parent; text: qsTr("CAP: %1 ROWS").arg(sheet.importer.rowCap); color: Nolvar.pink; font: Nolvar.tracked(Theme.mono(9, Font.DemiBold), 1, false) }
                    }
                }
                Row {
                    spacing: 14
                    CounterPill { objectName: "readyCount"; value: sheet.importer.ready; label: qsTr("ready to import"); tint: Nolvar.violet }
                    CounterPill { objectName: "skippedCount"; value: sheet.importer.skipped; label: qsTr("skipped"); tint: sheet.importer.skipped > 0 ? Nolvar.pink : Theme.fg3 }
                }
                // Rows that read well but are there already: what "Import" then does, said before it.
                ReadText {
                    objectName: "alreadyThereNote"
                    visible: text.length > 0
                    width: parent.width
                    text: sheet.importer.alreadyThereNote
                    color: Theme.fg2
                    font: Theme.sans(12, Font.Normal)
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Column {
                    visible: sheet.importer.skipped > 0
                    width: parent.width
                    spacing: 6
                    HeadingText { text: qsTr("WHY SOME ROWS WERE SKIPPED"); color: Theme.fg3; font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.2, false) }
                    Rectangle {
                        width: parent.width
                        height: Math.min(140, reasons.contentHeight + 16)
                        radius: 8
                        color: LibraryPresentation.faded(Nolvar.pink, 0.06)
                        border.width: 1
                        border.color: LibraryPresentation.faded(Nolvar.pink, 0.2)
                        ListView {
                            id: reasons
                            objectName: "skipReasons"
                            anchors.fill: parent
                            anchors.margins: 8
                            clip: true
                            spacing: 3
                            model: sheet.importer.shownErrors
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                            delegate: Row {
                                required property var modelData
                                spacing: 6
                                Accessible.role: Accessible.StaticText
                                Accessible.name: lineText.text + ": " + modelData.reason
                                Text { id: lineText; text: qsTr("line %1").arg(modelData.line); color: LibraryPresentation.faded(Nolvar.pink, 0.85); font: Theme.mono(10, Font.DemiBold) }
                                Text { text: modelData.reason; color: Theme.fg2; font: Theme.sans(11, Font.Normal); textFormat: Text.PlainText }
                            }
                            footer: ReadText {
                                objectName: "moreReasons"
                                visible: sheet.importer.moreErrors > 0
                                height: visible ? implicitHeight : 0
                                text: qsTr("… and %1 more").arg(sheet.importer.moreErrors)
                                color: Theme.fg3
                                font: Theme.mono(10, Font.Normal)
                            }
                        }
                    }
                }
            }
            Item {
                visible: sheet.importer.stage === "parsed"
                width: parent.innerWidth
                height: importButton.implicitHeight
                PlainButton {
                    objectName: "pickAnother"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Pick another")
                    textFont: Theme.sans(12, Font.Medium)
                    onClicked: sheet.pickFile()
                }
                Row {
                    anchors.right: parent.right
                    spacing: 8
                    PlainButton {
                        objectName: "importCancel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Cancel")
                        onClicked: sheet.dismiss()
                    }
                    AbstractButton {
                        FocusRing { control: parent }
                        id: importButton
                        objectName: "importButton"
                        enabled: sheet.importer.canImport
                        opacity: enabled ? 1 : 0.4
                        leftPadding: 20; rightPadding: 20; topPadding: 8; bottomPadding: 8
                        text: enabled ? qsTr("Import") : qsTr("Nothing to import")
                        onClicked: sheet.importer.performImport()
                        contentItem: Text { text: importButton.text; color: "white"; font: Theme.sans(14, Font.DemiBold) }
                        background: GradientFill { radius: height / 2; gradient: Theme.gradient }
                    }
                }
            }

            // Unreadable file, or a failed save
            Rectangle {
                objectName: "parseError"
                visible: sheet.importer.stage === "parseError"
                width: parent.innerWidth
                height: errorColumn.implicitHeight + 24
                radius: 10
                color: LibraryPresentation.faded(Nolvar.pink, 0.08)
                border.width: 1
                border.color: LibraryPresentation.faded(Nolvar.pink, 0.3)
                Column {
                    id: errorColumn
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 8
                    Row {
                        spacing: 6
                        SymbolIcon { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; symbol: "exclamationmark.triangle.fill"; color: Nolvar.pink }
                        ReadText { text: sheet.importer.filename; color: Theme.fg; font: Theme.sans(12, Font.DemiBold) }
                    }
                    ReadText {
                        objectName: "parseErrorMessage"
                        width: parent.width
                        text: sheet.importer.message
                        color: Theme.fg2
                        font: Theme.sans(13, Font.Normal)
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
            Item {
                visible: sheet.importer.stage === "parseError"
                width: parent.innerWidth
                height: tryAgain.implicitHeight
                PlainButton {
                    id: tryAgain
                    objectName: "tryAgain"
                    anchors.right: parent.right
                    text: qsTr("Try again")
                    textColor: Nolvar.violet
                    textFont: Theme.sans(13, Font.DemiBold)
                    onClicked: sheet.pickFile()
                }
            }
        }
    }
}
