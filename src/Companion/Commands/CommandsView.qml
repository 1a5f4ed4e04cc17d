import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion

// The voice commands: the built-in ones by category, as reference, and the user's own key
// macros with a switch, an edit and a delete button each; "New Command" opens the editor.
Item {
    id: page

    readonly property BuiltInCommandsModel builtIns: BuiltInCommandsModel {}
    readonly property CustomCommandsModel customs: CustomCommandsModel {}

    // Opens the editor: a new command for an empty id, else that command.
    function openEditor(commandId) {
        editor.active = false
        editor.editingId = commandId
        editor.active = true
    }

    UITraceMount { name: "CommandsView" }

    Flickable {
        id: flick
        objectName: "pageScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 64
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: 32
            y: 32
            width: flick.width - 64
            spacing: 32

            Item {
                width: parent.width
                height: Math.max(headerText.height, newButton.y + newButton.height)
                Column {
                    id: headerText
                    // Beside the button, never under it: a longer heading wraps instead.
                    width: parent.width - newButton.width - 24
                    spacing: 6
                    Eyebrow { text: qsTr("\u00B7 Commands") }
                    HeadingText {
                        objectName: "pageHeading"
                        width: parent.width
                        text: qsTr("Voice keys for power users.")
                        color: Nolvar.text
                        font: Nolvar.tracked(Nolvar.sans(28, Font.DemiBold), -0.56, false)
                        wrapMode: Text.Wrap
                    }
                    ReadText {
                        objectName: "counts"
                        width: parent.width
                        wrapMode: Text.Wrap
                        topPadding: 2
                        text: qsTr("%1 built-in \u00B7 %2 custom").arg(page.builtIns.commandCount).arg(page.customs.count)
                        color: Nolvar.textDim
                        font: Nolvar.sans(13.5, Font.Normal)
                    }
                }
                GradientPill {
                    id: newButton
                    objectName: "newCommand"
                    anchors.right: parent.right
                    y: 6
                    compact: true
                    text: qsTr("New Command")
                    onClicked: page.openEditor("")
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            symbol: "plus"
                            color: "white"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: newButton.text
                            font: newButton.font
                            color: "white"
                        }
                    }
                    Tooltip { text: qsTr("Add custom command"); edge: Qt.TopEdge }
                }
            }

            Repeater {
                model: page.builtIns
                CommandSection {
                    id: section
                    required property string title
                    required property string symbol
                    required property bool purple
                    required property var commands
                    width: column.width
                    heading: title
                    Repeater {
                        model: section.commands
                        CommandRow {
                            required property var modelData
                            required property int index
                            objectName: "builtIn:" + index
                            width: column.width
                            symbol: section.symbol
                            symbolColor: section.purple ? Theme.purple : Theme.cyan
                            title: modelData.title
                            subtitle: modelData.samplePhrase
                            ReadText {
                                anchors.verticalCenter: parent.verticalCenter
                                leftPadding: 8
                                rightPadding: 8
                                topPadding: 5
                                bottomPadding: 5
                                text: modelData.detail
                                color: Theme.fg2
                                font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1, false)
                                Rectangle {
                                    z: -1
                                    anchors.fill: parent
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

            CommandSection {
                objectName: "customSection"
                width: column.width
                heading: qsTr("Custom macros")
                CommandRow {
                    objectName: "emptyMacros"
                    visible: page.customs.count === 0
                    width: column.width
                    symbol: "keyboard"
                    symbolColor: Theme.fg3
                    title: qsTr("No custom macros yet")
                    subtitle: qsTr("Your voice-triggered key sequences will appear here.")
                }
                Repeater {
                    model: page.customs
                    CommandRow {
                        id: customRow
                        required property int index
                        required title
                        required property string commandId
                        required property string phrasesText
                        required property string sequenceText
                        required property bool enabled
                        objectName: "custom:" + commandId
                        width: column.width
                        symbol: "keyboard"
                        symbolColor: enabled ? Theme.cyan : Theme.fg3
                        subtitle: phrasesText
                        ReadText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 220)
                            text: customRow.sequenceText
                            elide: Text.ElideMiddle
                            horizontalAlignment: Text.AlignRight
                            color: Theme.fg2
                            font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1, false)
                        }
                        NolvarSwitch {
                            objectName: "enabledSwitch"
                            Accessible.name: customRow.title
                            anchors.verticalCenter: parent.verticalCenter
                            checked: customRow.enabled
                            onToggled: page.customs.setEnabled(customRow.index, checked)
                        }
                        NolvarIconButton {
                            objectName: "editButton"
                            Accessible.name: qsTr("Edit command")
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "pencil"
                            size: 13
                            color: Theme.fg3
                            onClicked: page.openEditor(customRow.commandId)
                            Tooltip { text: qsTr("Edit command"); edge: Qt.TopEdge }
                        }
                        // Asks once more before the macro is gone: the first press arms it (pink),
                        // the second deletes; Escape or the focus moving on puts it back.
                        NolvarIconButton {
                            id: deleteButton
                            property bool armed: false
                            objectName: "deleteButton"
                            Accessible.name: armed ? qsTr("Click again to delete") : qsTr("Delete command")
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "trash"
                            size: 13
                            color: armed ? Theme.pink : Theme.fg3
                            focusPolicy: Qt.StrongFocus
                            onClicked: {
                                if (!armed) {
                                    armed = true
                                    return
                                }
                                armed = false
                                page.customs.remove(customRow.index)
                            }
                            onActiveFocusChanged: if (!activeFocus) armed = false
                            Keys.onEscapePressed: (event) => {
                                event.accepted = armed
                                armed = false
                            }
                            Tooltip { text: deleteButton.armed ? qsTr("Click again to delete") : qsTr("Delete command"); edge: Qt.TopEdge }
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: editor
        objectName: "editorLoader"
        property string editingId
        active: false
        sourceComponent: CommandCreatorSheet {
            editingId: editor.editingId
            onClosed: editor.active = false
        }
    }
}
