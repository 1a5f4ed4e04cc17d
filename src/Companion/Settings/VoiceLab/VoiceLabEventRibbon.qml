import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// One row of small pills for the newest voice events, each explaining itself on hover; four
// dimmed placeholders sketch the usual sequence while there is nothing to show.
Item {
    id: ribbon

    readonly property VoiceLabEventRibbonModel model: VoiceLabEventRibbonModel {}

    objectName: "eventRibbon"
    implicitHeight: row.implicitHeight
    clip: true

    Row {
        id: row
        spacing: 6
        Repeater {
            model: ribbon.model.pills.length > 0 ? ribbon.model.pills : ribbon.model.placeholders
            Rectangle {
                id: pill
                required property var modelData
                readonly property bool placeholder: ribbon.model.pills.length === 0
                objectName: placeholder ? "placeholder:" + modelData.label : "pill"
                width: pillRow.implicitWidth + 16
                height: pillRow.implicitHeight + 8
                radius: 5
                color: placeholder ? "transparent" : Qt.rgba(1, 1, 1, 0.05)
                border.width: placeholder ? 1 : 0
                border.color: Qt.rgba(1, 1, 1, 0.08)
                // A screen reader reads the event's words, not its picture.
                Accessible.role: Accessible.StaticText
                Accessible.name: pill.placeholder ? pill.modelData.label : (pill.modelData.tooltip || pill.modelData.label)
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 4
                    opacity: pill.placeholder ? 0.55 : 1
                    Text {
                        text: pill.modelData.icon
                        Accessible.ignored: true
                        font.pixelSize: 11
                        color: Theme.fg2
                    }
                    Text {
                        text: pill.modelData.label
                        color: pill.placeholder ? Theme.fg3 : Theme.fg2
                        font: Nolvar.sans(11, Font.Medium)
                    }
                }
                HoverHandler { id: hover; enabled: !pill.placeholder }
                ToolTip.visible: hover.hovered && !pill.placeholder
                ToolTip.text: pill.modelData.tooltip ?? ""
            }
        }
    }
}
