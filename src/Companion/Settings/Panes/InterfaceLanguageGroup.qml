import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The interface-language row and its chooser: "Match system" and the fourteen languages, the one
// in force ticked. Choosing another closes the chooser and relabels every open window at once.
SettingsRowGroup {
    id: group

    readonly property InterfaceLanguageModel model: InterfaceLanguageModel {}

    title: qsTr("LANGUAGE")

    SettingsRow {
        objectName: "interfaceLanguageRow"
        title: qsTr("Interface language")
        subtitle: qsTr("Menus, settings, and the island. What you dictate in is separate — see Voice settings.")
        trailing: group.model.trailing
        actionable: true
        onClicked: sheet.open()
    }

    SettingsSheet {
        id: sheet
        objectName: "interfaceLanguageSheet"
        width: 420
        title: qsTr("Interface language")
        subtitle: qsTr("The language Nolvar’s interface speaks — same fourteen as the website. Dictation understands "
                       + "your spoken languages either way.")

        ListView {
            width: parent.width
            height: Math.min(contentHeight, 520)
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: group.model.options
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: AbstractButton {
                id: option
                required property var modelData
                objectName: "language:" + (modelData.raw === "" ? "system" : modelData.raw)
                width: ListView.view.width
                padding: 8
                leftPadding: 12
                rightPadding: 12
                // Bound, not constant, so that it holds (ControlAccessibility.h).
                readonly property int accessibleRole: Accessible.RadioButton
                Accessible.role: accessibleRole
                Accessible.name: modelData.title
                Accessible.description: modelData.subtitle
                Accessible.checked: modelData.selected
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                // The language in force keeps the chooser open; another closes it first, since the
                // switch rebuilds these rows.
                onClicked: {
                    if (modelData.selected)
                        return
                    const raw = modelData.raw
                    sheet.close()
                    group.model.choose(raw)
                }
                contentItem: Item {
                    implicitHeight: names.implicitHeight
                    Column {
                        id: names
                        width: parent.width - 28
                        spacing: 2
                        Text {
                            text: option.modelData.title
                            color: Theme.fg
                            font: Nolvar.sans(14, Font.Medium)
                        }
                        Text {
                            visible: option.modelData.subtitle !== ""
                            text: option.modelData.subtitle
                            color: Theme.fg3
                            font: Nolvar.sans(12, Font.Normal)
                        }
                    }
                    SymbolIcon {
                        objectName: "checkmark"
                        visible: option.modelData.selected
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        symbol: "checkmark"
                        color: Theme.cyan
                    }
                }
                background: Rectangle {
                    radius: 8
                    color: option.modelData.selected ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
                    FocusRing { control: option; shapeRadius: 6; anchors.margins: 1 }
                }
            }
        }
    }
}
