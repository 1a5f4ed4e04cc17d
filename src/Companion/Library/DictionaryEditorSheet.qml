import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Library

// Teaches the dictionary a new word, or edits or deletes one entry. Saving writes through a store
// context of the sheet's own; a failure keeps the sheet open with what was typed and says why.
LibrarySheet {
    id: sheet

    // Empty to teach a new word; an entry's id to edit it.
    property string entryId
    readonly property DictionaryEditorModel editor: DictionaryEditorModel {
        entryId: sheet.entryId
        onDone: sheet.dismiss()
    }
    readonly property color tint: editor.category.length > 0 ? LibraryPresentation.categoryColor(editor.category) : Nolvar.violet

    objectName: "editorSheet"
    width: 480
    // Never taller than the window: the fields between the title and the buttons scroll then.
    height: Math.min(maximumHeight, editor.advancedExpanded ? 700 : 560)
    Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    onOpened: if (!editor.editMode) focusDelay.start()
    // The caret goes to the first field once the sheet has settled.
    Timer { id: focusDelay; interval: 60; onTriggered: termColumn.input.forceActiveFocus() }

    component FieldColumn: Column {
        id: fieldColumn
        property string label
        property alias placeholder: input.placeholderText
        property alias text: input.text
        property alias input: input
        property bool monospaced: false
        property string inputName
        signal edited(string text)
        spacing: 6
        Text {
            text: fieldColumn.label
            color: Theme.fg3
            font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.2, false)
        }
        NolvarTextField {
            id: input
            objectName: fieldColumn.inputName
            Accessible.name: fieldColumn.label
            width: fieldColumn.width
            onTextEdited: fieldColumn.edited(text)
            font: fieldColumn.monospaced ? Nolvar.mono(14, Font.Normal) : Nolvar.sans(14, Font.DemiBold)
        }
    }
    component Chip: AbstractButton {
        FocusRing { control: parent }
        id: chip
        property string raw
        property bool selected: false
        property color tint: Theme.fg3
        objectName: "editorCategory:" + (raw.length > 0 ? raw : "none")
        // One category of several, or none: read as a radio button in its state. Bound, not
        // constant, so that it holds (ControlAccessibility.h).
        readonly property int accessibleRole: Accessible.RadioButton
        Accessible.role: accessibleRole
        Accessible.checked: selected
        hoverEnabled: true
        leftPadding: 10; rightPadding: 10; topPadding: 6; bottomPadding: 6
        contentItem: Row {
            spacing: 5
            SymbolIcon {
                visible: chip.raw.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10
                symbol: LibraryPresentation.categoryIcon(chip.raw)
                color: chip.tint
            }
            Text {
                text: chip.text
                color: chip.selected ? Nolvar.text : Theme.fg2
                font: Nolvar.sans(12, Font.DemiBold)
            }
        }
        background: Rectangle {
            radius: height / 2
            color: chip.selected ? LibraryPresentation.faded(chip.tint, 0.16) : (chip.hovered ? Theme.surface2 : Theme.surface)
            border.width: 1
            border.color: chip.selected ? LibraryPresentation.faded(chip.tint, 0.45) : Nolvar.hairline
        }
    }

    // Title and Cancel stay at the top and the buttons at the bottom; what lies between scrolls
    // when the window is too short for all of it.
    contentItem: Item {
        Column {
            id: fixedTop
            x: 24; y: 24
            width: sheet.width - 48
            // Header
            Item {
                width: parent.width
                height: headerText.implicitHeight
                Column {
                    id: headerText
                    spacing: 2
                    HeadingText {
                        objectName: "editorTitle"
                        text: sheet.editor.editMode ? qsTr("Edit word") : qsTr("Teach Nolvar a word")
                        color: Theme.fg
                        font: Nolvar.tracked(Nolvar.sans(20, Font.DemiBold), -0.4, false)
                    }
                    ReadText {
                        text: qsTr("Tell Nolvar what to write when it hears something.")
                        color: Theme.fg3
                        font: Nolvar.sans(12, Font.Normal)
                    }
                }
                AbstractButton {
                    FocusRing { control: parent }
                    objectName: "editorCancel"
                    anchors.right: parent.right
                    text: qsTr("Cancel")
                    contentItem: Text { text: parent.text; color: Theme.fg2; font: Nolvar.sans(13, Font.Normal) }
                    background: null
                    onClicked: sheet.dismiss()
                }
            }
        }
        Flickable {
            anchors.top: fixedTop.bottom
            anchors.topMargin: 16
            anchors.bottom: fixedBottom.top
            anchors.bottomMargin: 16
            width: parent.width
            clip: true
            contentHeight: column.implicitHeight
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: column
                x: 24
                width: sheet.width - 48
                spacing: 16

                // Preview of the rule
                Rectangle {
                    readonly property bool complete: sheet.editor.term.length > 0 && sheet.editor.replacement.length > 0
                    width: parent.width
                    height: preview.implicitHeight + 24
                    radius: 12
                    color: LibraryPresentation.faded(sheet.tint, complete ? 0.1 : 0.05)
                    border.width: 1
                    border.color: LibraryPresentation.faded(sheet.tint, complete ? 0.35 : 0.18)
                    Column {
                        id: preview
                        x: 14; y: 12
                        width: parent.width - 28
                        spacing: 8
                        Row {
                            spacing: 6
                            SymbolIcon { width: 11; height: 11; symbol: "waveform"; color: sheet.tint }
                            ReadText {
                                text: qsTr("WHEN NOLVAR HEARS")
                                color: Theme.fg3
                                font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4, false)
                            }
                        }
                        Row {
                            spacing: 10
                            ReadText {
                                objectName: "previewHeard"
                                text: "\u201C" + (sheet.editor.term.length > 0 ? sheet.editor.term : qsTr("what you say")) + "\u201D"
                                color: sheet.editor.term.length > 0 ? Nolvar.text : LibraryPresentation.faded(Theme.fg3, 0.7)
                                font: Nolvar.mono(17, Font.Normal)
                                elide: Text.ElideRight
                                width: Math.min(implicitWidth, preview.width * 0.45)
                            }
                            SymbolIcon { width: 12; height: 12; anchors.verticalCenter: parent.verticalCenter; symbol: "arrow.right"; color: sheet.tint }
                            ReadText {
                                text: "\u201C" + (sheet.editor.replacement.length > 0 ? sheet.editor.replacement : qsTr("what Nolvar writes")) + "\u201D"
                                color: sheet.editor.replacement.length > 0 ? Nolvar.text : LibraryPresentation.faded(Theme.fg3, 0.7)
                                font: Nolvar.sans(17, Font.DemiBold)
                                elide: Text.ElideRight
                                width: Math.min(implicitWidth, preview.width * 0.45)
                            }
                        }
                    }
                }

                // The pair
                Row {
                    width: parent.width
                    spacing: 12
                    FieldColumn {
                        id: termColumn
                        width: (parent.width - 56) / 2
                        label: qsTr("WHAT NOLVAR HEARS")
                        placeholder: qsTr("acme")
                        monospaced: true
                        text: sheet.editor.term
                        inputName: "editorTerm"
                        onEdited: (text) => sheet.editor.term = text
                    }
                    Column {
                        Item { width: 32; height: 18 }
                        Item {
                            width: 32; height: 32
                            SymbolIcon { anchors.centerIn: parent; width: 13; height: 13; symbol: "arrow.right"; color: Nolvar.violet }
                        }
                    }
                    FieldColumn {
                        width: (parent.width - 56) / 2
                        label: qsTr("WHAT IT WRITES")
                        placeholder: qsTr("Acme")
                        text: sheet.editor.replacement
                        inputName: "editorReplacement"
                        onEdited: (text) => sheet.editor.replacement = text
                    }
                }

                // Category
                Column {
                    width: parent.width
                    spacing: 8
                    HeadingText {
                        text: qsTr("CATEGORY")
                        color: Theme.fg3
                        font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4, false)
                    }
                    Flow {
                        width: parent.width
                        spacing: 6
                        Chip {
                            raw: ""
                            text: qsTr("None")
                            selected: sheet.editor.category.length === 0
                            onClicked: sheet.editor.category = ""
                        }
                        Repeater {
                            model: LibraryPresentation.categories
                            Chip {
                                required property string modelData
                                raw: modelData
                                text: LibraryPresentation.categoryName(modelData)
                                tint: LibraryPresentation.categoryColor(modelData)
                                selected: sheet.editor.category === modelData
                                onClicked: sheet.editor.category = modelData
                            }
                        }
                    }
                }

                // Advanced
                Column {
                    width: parent.width
                    spacing: 10
                    AbstractButton {
                        FocusRing { control: parent }
                        objectName: "editorAdvanced"
                        // Read as a disclosure, open or closed (ControlAccessibility.h).
                        readonly property bool expanded: sheet.editor.advancedExpanded
                        Accessible.name: qsTr("ADVANCED")
                        Accessible.description: advancedHint.text
                        width: parent.width
                        onClicked: sheet.editor.advancedExpanded = !sheet.editor.advancedExpanded
                        background: null
                        contentItem: Row {
                            spacing: 6
                            SymbolIcon {
                                width: 9; height: 9
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: sheet.editor.advancedExpanded ? "chevron.down" : "chevron.right"
                                color: Theme.fg3
                            }
                            Text { text: qsTr("ADVANCED"); color: Theme.fg3; font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4, false) }
                            Text { id: advancedHint; text: qsTr("pronunciation hint \u00B7 spelling variants"); color: LibraryPresentation.faded(Theme.fg3, 0.7); font: Nolvar.sans(11, Font.Normal) }
                        }
                    }
                    Column {
                        visible: sheet.editor.advancedExpanded
                        x: 16
                        width: parent.width - 16
                        spacing: 12
                        Repeater {
                            model: [
                                { key: "soundsLike", label: qsTr("SOUNDS LIKE"), icon: "waveform", placeholder: qsTr("ak-mee"),
                                  hint: qsTr("If speech recognition mis-hears the term \u2014 type how it sounds.") },
                                { key: "aliases", label: qsTr("ALIASES"), icon: "text.badge.plus", placeholder: qsTr("Antropik, Антропик"),
                                  hint: qsTr("Comma-separated. Other spellings that should map here.") }
                            ]
                            Column {
                                required property var modelData
                                width: parent.width
                                spacing: 4
                                Row {
                                    spacing: 5
                                    SymbolIcon { width: 9; height: 9; symbol: modelData.icon; color: Theme.fg3 }
                                    Text { text: modelData.label; color: Theme.fg3; font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 1.2, false) }
                                }
                                NolvarTextField {
                                    objectName: "editor:" + modelData.key
                                    Accessible.name: modelData.label
                                    width: parent.width
                                    text: sheet.editor[modelData.key]
                                    onTextEdited: sheet.editor[modelData.key] = text
                                    placeholderText: modelData.placeholder
                                    font: Nolvar.sans(13, Font.Normal)
                                }
                                // Read after the field: a text field's description is its
                                // placeholder, whatever the view gives it.
                                ReadText { text: modelData.hint; color: LibraryPresentation.faded(Theme.fg3, 0.8); font: Nolvar.sans(10, Font.Normal) }
                            }
                        }
                    }
                }
            }
        }
        Column {
            id: fixedBottom
            x: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: sheet.width - 48
            spacing: 16
            // Why the last save failed
            ReadText {
                objectName: "editorError"
                visible: sheet.editor.errorMessage.length > 0
                width: parent.width
                text: sheet.editor.errorMessage
                color: Nolvar.pink
                font: Nolvar.sans(12, Font.Normal)
                wrapMode: Text.Wrap
            }

            // Footer
            Item {
                width: parent.width
                height: saveButton.implicitHeight
                LibraryDeleteButton {
                    objectName: "editorDelete"
                    visible: sheet.editor.editMode
                    anchors.verticalCenter: parent.verticalCenter
                    onConfirmed: sheet.editor.remove()
                }
                AbstractButton {
                    FocusRing { control: parent }
                    id: saveButton
                    objectName: "editorSave"
                    Accessible.name: saveButton.enabled ? qsTr("Save word") : qsTr("Fill both fields")
                    anchors.right: parent.right
                    enabled: sheet.editor.canSave
                    hoverEnabled: true
                    leftPadding: 18; rightPadding: 18; topPadding: 9; bottomPadding: 9
                    onClicked: sheet.editor.save()
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon {
                            visible: saveButton.enabled
                            width: 11; height: 11
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "checkmark"
                            color: "white"
                        }
                        Text {
                            text: saveButton.enabled ? qsTr("Save word") : qsTr("Fill both fields")
                            color: saveButton.enabled ? "white" : Theme.fg3
                            font: Nolvar.sans(14, Font.DemiBold)
                        }
                    }
                    background: Item {
                        GradientFill {
                            anchors.fill: parent
                            visible: saveButton.enabled
                            radius: height / 2
                            gradient: Theme.gradient
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: !saveButton.enabled
                            radius: height / 2
                            color: Theme.surface2
                            border.width: 1
                            border.color: Theme.rule
                        }
                    }
                }
            }
        }
    }

}
