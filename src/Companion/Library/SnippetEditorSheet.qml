import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Library

// Teaches Nolvar a new snippet, or edits or deletes one: the trigger, the expansion with its
// variables and live preview, whether it fires, its mode and the applications it is limited to.
// Nothing is written before Save; a failed save keeps the sheet open with what was typed.
LibrarySheet {
    id: sheet

    // Empty for a new snippet; a snippet's id to edit it.
    property string snippetId
    property bool variablesOpen: false
    readonly property SnippetEditorModel editor: SnippetEditorModel {
        snippetId: sheet.snippetId
        onDone: sheet.dismiss()
    }

    objectName: "snippetEditorSheet"
    width: 540
    // Taller when the fonts of this desktop need it, so Save is never out of reach; never taller
    // than the window (the content scrolls then).
    height: Math.min(maximumHeight,
                     Math.max(editor.scopeExpanded ? 820 : 620,
                              fixedTop.implicitHeight + column.implicitHeight + fixedBottom.implicitHeight + 80))
    Behavior on height { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }

    onOpened: {
        editor.recomputePreview()
        if (!editor.editMode)
            focusDelay.start()
    }
    // The caret goes to the trigger once the sheet has settled.
    Timer { id: focusDelay; interval: 60; onTriggered: triggerInput.forceActiveFocus() }

    component Caption: HeadingText {
        color: Theme.fg3
        font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.4, false)
    }
    component Capsule: AbstractButton {
        FocusRing { control: parent }
        id: capsule
        property string glyph
        property color glyphColor: Theme.fg3
        property color textColor: Theme.fg2
        property color fillColor: Theme.surface
        property color strokeColor: Theme.rule
        property string trailing
        // What the trailing mark says to a reader; an arrow that only shows the state says nothing.
        property string trailingSaid: trailing
        property color trailingColor: Theme.fg3
        Accessible.description: trailingSaid
        hoverEnabled: true
        leftPadding: 10; rightPadding: 10; topPadding: 6; bottomPadding: 6
        contentItem: Row {
            spacing: 5
            SymbolIcon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: capsule.glyph; color: capsule.glyphColor }
            Text { text: capsule.text; color: capsule.textColor; font: Theme.sans(12, Font.Medium) }
            Text { Accessible.ignored: true; visible: capsule.trailing.length > 0; text: capsule.trailing; color: capsule.trailingColor; font: Theme.mono(10, Font.DemiBold); anchors.verticalCenter: parent.verticalCenter }
        }
        background: Rectangle { radius: height / 2; color: capsule.fillColor; border.width: 1; border.color: capsule.strokeColor }
    }

    // Title and Cancel stay at the top and the buttons at the bottom; what lies between scrolls
    // when the window is too short for all of it.
    contentItem: Item {
        Column {
            id: fixedTop
            x: 24; y: 24
            width: sheet.width - 48
            // Header: title, the on/off pill and Cancel.
            Item {
                width: parent.width
                height: headerText.implicitHeight
                Column {
                    id: headerText
                    spacing: 2
                    HeadingText { objectName: "editorTitle"; text: sheet.editor.title; color: Theme.fg; font: Nolvar.tracked(Theme.sans(20, Font.DemiBold), -0.4, false) }
                    ReadText { text: qsTr("Say a short trigger — get a full block of text back."); color: Theme.fg3; font: Theme.sans(12, Font.Normal) }
                }
                Row {
                    anchors.right: parent.right
                    spacing: 12
                    AbstractButton {
                        FocusRing { control: parent }
                        id: enablePill
                        objectName: "enablePill"
                        readonly property bool isOn: sheet.editor.enabled
                        // A switch: read as a check box in its state (ControlAccessibility.h).
                        readonly property int accessibleRole: Accessible.CheckBox
                        Accessible.role: accessibleRole
                        Accessible.checked: isOn
                        Accessible.name: isOn ? qsTr("On") : qsTr("Off")
                        hoverEnabled: true
                        leftPadding: 8; rightPadding: 8; topPadding: 4; bottomPadding: 4
                        onClicked: sheet.editor.enabled = !sheet.editor.enabled
                        ToolTip.visible: hovered
                        ToolTip.text: sheet.editor.enabled ? qsTr("Click to disable (won’t fire)") : qsTr("Click to enable")
                        contentItem: Row {
                            spacing: 5
                            opacity: enablePill.hovered ? 0.9 : 1
                            Rectangle { width: 6; height: 6; radius: 3; anchors.verticalCenter: parent.verticalCenter; color: sheet.editor.enabled ? Nolvar.violet : LibraryPresentation.faded(Theme.fg3, 0.4) }
                            Text { text: sheet.editor.enabled ? qsTr("On") : qsTr("Off"); color: sheet.editor.enabled ? Nolvar.text : Theme.fg3; font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 0.8, false) }
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: sheet.editor.enabled ? LibraryPresentation.faded(Nolvar.violet, 0.12) : Theme.surface
                            border.width: 1
                            border.color: sheet.editor.enabled ? LibraryPresentation.faded(Nolvar.violet, 0.35) : Theme.rule
                        }
                    }
                    AbstractButton {
                        FocusRing { control: parent }
                        objectName: "editorCancel"
                        Accessible.name: qsTr("Cancel")
                        onClicked: sheet.dismiss()
                        background: null
                        contentItem: Text { text: qsTr("Cancel"); color: Theme.fg2; font: Theme.sans(13, Font.Medium) }
                    }
                }
            }
        }
        Flickable {
            objectName: "editorScroll"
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


                // Preview: what saying the trigger produces.
                Rectangle {
                    id: preview
                    readonly property bool active: sheet.editor.trigger.length > 0 && sheet.editor.bodyText.length > 0
                    width: parent.width
                    height: previewColumn.implicitHeight + 24
                    radius: 12
                    color: LibraryPresentation.faded(Nolvar.violet, active ? 0.1 : 0.05)
                    border.width: 1
                    border.color: LibraryPresentation.faded(Nolvar.violet, active ? 0.35 : 0.18)
                    Column {
                        id: previewColumn
                        x: 14; y: 12
                        width: parent.width - 28
                        spacing: 8
                        Item {
                            width: parent.width
                            height: 14
                            Row {
                                spacing: 6
                                SymbolIcon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: "waveform"; color: Nolvar.violet }
                                Caption { text: qsTr("WHEN YOU SAY") }
                            }
                            ReadText {
                                objectName: "charsFootnote"
                                visible: sheet.editor.bodyText.length > 0
                                anchors.right: parent.right
                                text: sheet.editor.charsFootnote
                                color: LibraryPresentation.faded(Theme.fg3, 0.7)
                                font: Theme.mono(9, Font.Normal)
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: 10
                            ReadText {
                                id: shownTrigger
                                width: Math.min(implicitWidth, parent.width * 0.4)
                                text: qsTr("\u201C%1\u201D").arg(sheet.editor.trigger.length > 0 ? sheet.editor.trigger : qsTr("your trigger"))
                                color: sheet.editor.trigger.length > 0 ? Nolvar.text : LibraryPresentation.faded(Theme.fg3, 0.7)
                                font: Theme.mono(17, Font.DemiBold)
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                            }
                            SymbolIcon { y: 4; width: 12; height: 12; symbol: "arrow.right"; color: preview.active ? Nolvar.violet : LibraryPresentation.faded(Theme.fg3, 0.5) }
                            ReadText {
                                objectName: "previewText"
                                width: parent.width - shownTrigger.width - 32
                                text: sheet.editor.bodyText.length === 0 ? qsTr("your expansion text")
                                      : (sheet.editor.resolvedPreview.length > 0 ? sheet.editor.resolvedPreview : sheet.editor.bodyText)
                                color: sheet.editor.bodyText.length > 0 ? Nolvar.text : LibraryPresentation.faded(Theme.fg3, 0.7)
                                font: Theme.sans(14, Font.Normal)
                                maximumLineCount: 3
                                elide: Text.ElideRight
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }

                // Trigger
                Column {
                    width: parent.width
                    spacing: 6
                    Caption { text: qsTr("TRIGGER") }
                    Rectangle {
                        width: parent.width
                        height: triggerInput.implicitHeight + 20
                        radius: 8
                        color: Theme.surface
                        border.width: 1
                        border.color: sheet.editor.trigger.length > 0 ? LibraryPresentation.faded(Nolvar.violet, 0.4) : Theme.rule
                        SymbolIcon { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; symbol: "waveform"; color: Nolvar.violet }
                        TextField {
                            id: triggerInput
                            objectName: "triggerInput"
                            Accessible.name: qsTr("TRIGGER")
                            x: 32
                            width: parent.width - 44 - triggerCount.width
                            anchors.verticalCenter: parent.verticalCenter
                            text: sheet.editor.trigger
                            onTextEdited: sheet.editor.trigger = text
                            placeholderText: qsTr("sig")
                            placeholderTextColor: Theme.fg3
                            color: Theme.fg
                            font: Theme.mono(15, Font.DemiBold)
                            background: null
                        }
                        ReadText {
                            id: triggerCount
                            visible: sheet.editor.trigger.length > 0
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("%n chars", "", sheet.editor.triggerChars)
                            color: LibraryPresentation.faded(Theme.fg3, 0.6)
                            font: Theme.mono(10, Font.Normal)
                        }
                    }
                }

                // Expansion
                Column {
                    width: parent.width
                    spacing: 6
                    Caption { text: qsTr("EXPANSION") }
                    Rectangle {
                        width: parent.width
                        height: Math.max(130, Math.min(200, bodyInput.implicitHeight))
                        radius: 8
                        color: Theme.surface
                        border.width: 1
                        border.color: sheet.editor.bodyText.length > 0 ? LibraryPresentation.faded(Nolvar.violet, 0.4) : Theme.rule
                        ScrollView {
                            anchors.fill: parent
                            TextArea {
                                id: bodyInput
                                objectName: "bodyInput"
                                Accessible.name: qsTr("EXPANSION")
                                text: sheet.editor.bodyText
                                // Kept in step only when it differs, so the caret stays where the user types.
                                onTextChanged: if (text !== sheet.editor.bodyText) sheet.editor.bodyText = text
                                padding: 10
                                wrapMode: TextEdit.Wrap
                                color: Theme.fg
                                font: Theme.sans(14, Font.Normal)
                                background: null
                            }
                        }
                    }
                }

                // Mode
                Column {
                    width: parent.width
                    spacing: 6
                    Caption { text: qsTr("MODE") }
                    Row {
                        spacing: 0
                        Repeater {
                            model: [
                                { raw: "auto", label: qsTr("Auto") },
                                { raw: "literal", label: qsTr("Verbatim") },
                                { raw: "template", label: qsTr("Fill from speech") }
                            ]
                            AbstractButton {
                                FocusRing { control: parent }
                                required property var modelData
                                objectName: "mode:" + modelData.raw
                                Accessible.name: modelData.label
                                readonly property bool selected: sheet.editor.applyMode === modelData.raw
                                // One mode of three (ControlAccessibility.h).
                                readonly property int accessibleRole: Accessible.RadioButton
                                Accessible.role: accessibleRole
                                Accessible.checked: selected
                                leftPadding: 12; rightPadding: 12; topPadding: 5; bottomPadding: 5
                                onClicked: sheet.editor.applyMode = modelData.raw
                                contentItem: Text { text: parent.modelData.label; color: parent.selected ? Theme.fg : Theme.fg2; font: Theme.sans(12, Font.Medium) }
                                background: Rectangle { color: parent.selected ? Theme.surface2 : Theme.surface; border.width: 1; border.color: Theme.rule }
                            }
                        }
                    }
                    ReadText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        color: LibraryPresentation.faded(Theme.fg3, 0.85)
                        font: Theme.sans(11, Font.Normal)
                        text: sheet.editor.applyMode === "literal"
                              ? qsTr("Always insert the body exactly as written (signatures, addresses, canned replies).")
                              : sheet.editor.applyMode === "template"
                                ? qsTr("Always treat the body as a format and organize your dictation into its sections. A match uses Tidy when the app is set to Fast.")
                                : qsTr("Nolvar decides: insert the text as-is, or fill a template from your dictation. A match can use Tidy even when the app is set to Fast.")
                    }
                }

                // Variables and scope buttons.
                Row {
                    spacing: 8
                    Capsule {
                        id: variablesButton
                        objectName: "variablesButton"
                        text: qsTr("Variables")
                        glyph: "curlybraces"
                        glyphColor: Nolvar.blue
                        textColor: Nolvar.text
                        trailing: "" + sheet.editor.variables.length
                        trailingColor: Nolvar.blue
                        fillColor: hovered ? LibraryPresentation.faded(Nolvar.blue, 0.12) : Theme.surface
                        strokeColor: hovered ? LibraryPresentation.faded(Nolvar.blue, 0.4) : Theme.rule
                        onClicked: sheet.variablesOpen = !sheet.variablesOpen
                        Popup {
                            objectName: "variablesPopover"
                            y: variablesButton.height + 6
                            width: 280
                            padding: 10
                            // Kept inside the window: moved up when the room below runs out, and its
                            // list scrolls when even the window is too short for it.
                            margins: 8
                            visible: sheet.variablesOpen
                            // Holding the keyboard is what lets Escape reach it.
                            focus: true
                            onClosed: sheet.variablesOpen = false
                            background: Rectangle { color: Theme.bg; radius: 10; border.width: 1; border.color: Nolvar.hairline }
                            contentItem: Flickable {
                                implicitWidth: variableList.implicitWidth
                                implicitHeight: variableList.implicitHeight
                                contentHeight: variableList.implicitHeight
                                boundsBehavior: Flickable.StopAtBounds
                                clip: true
                                Column {
                                    id: variableList
                                    spacing: 8
                                    Row {
                                        leftPadding: 4
                                        spacing: 6
                                        SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: "curlybraces"; color: Nolvar.blue }
                                        Caption { text: qsTr("INSERT VARIABLE") }
                                    }
                                    Repeater {
                                        model: sheet.editor.variables
                                        AbstractButton {
                                            FocusRing { control: parent }
                                            id: variableRow
                                            required property var modelData
                                            objectName: "variable:" + modelData.token
                                            Accessible.name: modelData.token
                                            width: 260
                                            hoverEnabled: true
                                            leftPadding: 8; rightPadding: 8; topPadding: 6; bottomPadding: 6
                                            onClicked: {
                                                sheet.editor.insertVariable(modelData.token)
                                                sheet.variablesOpen = false
                                            }
                                            contentItem: Item {
                                                implicitHeight: rowText.implicitHeight
                                                SymbolIcon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: variableRow.modelData.icon; color: Nolvar.blue }
                                                Column {
                                                    id: rowText
                                                    x: 26
                                                    spacing: 1
                                                    Text { text: variableRow.modelData.token; color: Theme.fg; font: Theme.mono(12, Font.DemiBold) }
                                                    Text { text: variableRow.modelData.label; color: Theme.fg3; font: Theme.sans(10, Font.Normal) }
                                                }
                                                SymbolIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 9; height: 9; symbol: "arrow.up.left"; color: variableRow.hovered ? Nolvar.violet : LibraryPresentation.faded(Theme.fg3, 0.4) }
                                            }
                                            background: Rectangle { radius: 7; color: variableRow.hovered ? LibraryPresentation.faded(Nolvar.violet, 0.1) : "transparent" }
                                        }
                                    }
                                    ReadText { leftPadding: 4; topPadding: 2; text: qsTr("Variables resolve at the moment you dictate."); color: LibraryPresentation.faded(Theme.fg3, 0.8); font: Theme.sans(10, Font.Normal) }
                                }
                            }
                        }
                    }
                    Capsule {
                        objectName: "scopeButton"
                        readonly property bool active: sheet.editor.scopeCount > 0
                        text: active ? qsTr("Fire in %n apps", "", sheet.editor.scopeCount) : qsTr("Fire in all apps")
                        glyph: "macwindow"
                        glyphColor: active ? Nolvar.pink : Theme.fg3
                        textColor: active ? Nolvar.text : Theme.fg2
                        trailing: sheet.editor.scopeExpanded ? "▴" : "▾"
                        trailingSaid: ""
                        readonly property bool expanded: sheet.editor.scopeExpanded
                        fillColor: active ? LibraryPresentation.faded(Nolvar.pink, 0.12) : (hovered ? Theme.surface2 : Theme.surface)
                        strokeColor: active ? LibraryPresentation.faded(Nolvar.pink, 0.4) : (hovered ? LibraryPresentation.faded(Theme.fg3, 0.35) : Theme.rule)
                        onClicked: sheet.editor.scopeExpanded = !sheet.editor.scopeExpanded
                    }
                }

                // The application scope.
                Rectangle {
                    id: picker
                    objectName: "scopePicker"
                    property bool advancedExpanded: false
                    visible: sheet.editor.scopeExpanded
                    onVisibleChanged: if (visible) advancedExpanded = false
                    width: parent.width
                    height: pickerColumn.implicitHeight + 24
                    radius: 12
                    color: LibraryPresentation.faded(Nolvar.pink, 0.04)
                    border.width: 1
                    border.color: LibraryPresentation.faded(Nolvar.pink, 0.18)
                    Column {
                        id: pickerColumn
                        x: 12; y: 12
                        width: parent.width - 24
                        spacing: 10
                        Item {
                            width: parent.width
                            height: 16
                            Row {
                                spacing: 6
                                anchors.verticalCenter: parent.verticalCenter
                                SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: "macwindow"; color: Nolvar.pink }
                                Caption { text: qsTr("PICK APPS") }
                            }
                            AbstractButton {
                                FocusRing { control: parent }
                                objectName: "scopeClear"
                                visible: sheet.editor.selectedBundles.length > 0 || sheet.editor.customBundleID.length > 0
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                onClicked: sheet.editor.clearScope()
                                background: null
                                contentItem: Row {
                                    spacing: 3
                                    SymbolIcon { width: 9; height: 9; anchors.verticalCenter: parent.verticalCenter; symbol: "xmark"; color: Nolvar.textDim }
                                    Text { text: qsTr("Clear"); color: Nolvar.textDim; font: Theme.sans(10, Font.Medium) }
                                }
                            }
                        }
                        Grid {
                            id: chips
                            width: parent.width
                            columns: 3
                            spacing: 6
                            Repeater {
                                model: sheet.editor.knownApps
                                AbstractButton {
                                    FocusRing { control: parent }
                                    id: chip
                                    required property var modelData
                                    readonly property bool selected: sheet.editor.selectedBundles.indexOf(modelData.bundleID.toLowerCase()) >= 0
                                    objectName: "appChip:" + modelData.label
                                    Accessible.name: modelData.label
                                    // Each app is added or taken out by itself (ControlAccessibility.h).
                                    readonly property int accessibleRole: Accessible.CheckBox
                                    Accessible.role: accessibleRole
                                    Accessible.checked: selected
                                    width: (chips.width - 12) / 3
                                    hoverEnabled: true
                                    leftPadding: 8; rightPadding: 8; topPadding: 5; bottomPadding: 5
                                    onClicked: sheet.editor.toggleBundle(modelData.bundleID)
                                    contentItem: Item {
                                        implicitHeight: chipLabel.implicitHeight
                                        Row {
                                            spacing: 5
                                            SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: chip.modelData.icon; color: chip.selected ? Nolvar.pink : Theme.fg3 }
                                            Text { id: chipLabel; text: chip.modelData.label; color: chip.selected ? Nolvar.text : Theme.fg2; font: Theme.sans(11, Font.Medium) }
                                        }
                                        SymbolIcon { visible: chip.selected; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 9; height: 9; symbol: "checkmark"; color: Nolvar.pink }
                                    }
                                    background: Rectangle {
                                        radius: 7
                                        color: chip.selected ? LibraryPresentation.faded(Nolvar.pink, 0.14) : (chip.hovered ? Theme.surface2 : Theme.surface)
                                        border.width: 1
                                        border.color: chip.selected ? LibraryPresentation.faded(Nolvar.pink, 0.4) : Theme.rule
                                    }
                                }
                            }
                        }
                        AbstractButton {
                            FocusRing { control: parent }
                            objectName: "customDisclosure"
                            // Read as a disclosure, open or closed (ControlAccessibility.h).
                            readonly property bool expanded: picker.advancedExpanded
                            Accessible.name: qsTr("Custom app IDs")
                            topPadding: 2
                            onClicked: picker.advancedExpanded = !picker.advancedExpanded
                            background: null
                            contentItem: Row {
                                spacing: 5
                                SymbolIcon { width: 8; height: 8; anchors.verticalCenter: parent.verticalCenter; symbol: picker.advancedExpanded ? "chevron.down" : "chevron.right"; color: Theme.fg3 }
                                Text { text: qsTr("Custom app IDs"); color: Theme.fg2; font: Theme.sans(11, Font.Medium) }
                            }
                        }
                        Column {
                            visible: picker.advancedExpanded
                            x: 14
                            width: parent.width - 14
                            spacing: 3
                            NolvarTextField {
                                objectName: "customInput"
                                Accessible.name: qsTr("Custom app IDs")
                                width: parent.width
                                text: sheet.editor.customBundleID
                                onTextEdited: sheet.editor.customBundleID = text
                                placeholderText: "org.example.App, slack"
                                font: Theme.mono(11, Font.Normal)
                            }
                            ReadText { text: qsTr("Comma-separated desktop app IDs. For apps not in the list above."); color: LibraryPresentation.faded(Theme.fg3, 0.8); font: Theme.sans(10, Font.Normal) }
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
                font: Theme.sans(12, Font.Normal)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }

            // Footer: Delete for a stored snippet, and Save.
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
                    Accessible.name: saveButton.enabled ? qsTr("Save snippet") : qsTr("Fill both fields")
                    anchors.right: parent.right
                    enabled: sheet.editor.canSave
                    hoverEnabled: true
                    leftPadding: 18; rightPadding: 18; topPadding: 9; bottomPadding: 9
                    onClicked: sheet.editor.save()
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon { visible: saveButton.enabled; width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: "checkmark"; color: "white" }
                        Text {
                            text: saveButton.enabled ? qsTr("Save snippet") : qsTr("Fill both fields")
                            color: saveButton.enabled ? "white" : Theme.fg3
                            font: Theme.sans(14, Font.DemiBold)
                        }
                    }
                    background: Item {
                        Rectangle {
                            anchors.fill: parent
                            visible: !saveButton.enabled
                            radius: height / 2
                            color: Theme.surface2
                            border.width: 1
                            border.color: Theme.rule
                        }
                        GradientFill { anchors.fill: parent; visible: saveButton.enabled; radius: height / 2; gradient: Theme.gradient }
                    }
                }
            }
        }
    }
}
