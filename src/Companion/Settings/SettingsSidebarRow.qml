import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// One destination in the settings sidebar: its glyph and label, lit and marked while it is the
// destination shown, lighter under the pointer.
AbstractButton {
    id: row

    property string pane
    property string label
    property string glyph
    property bool active: false

    objectName: "settingsRow:" + pane
    width: parent ? parent.width : implicitWidth
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    Accessible.name: label
    Accessible.selected: active

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Row {
        spacing: 10
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            symbol: row.glyph
            color: row.active ? Nolvar.violet : row.hovered ? Nolvar.text : Nolvar.textMute
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            font: Nolvar.sans(13, Font.Medium)
            color: row.active ? Nolvar.text : Nolvar.textDim
        }
    }
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 9
            color: row.active ? Nolvar.hex(0xFFFFFF, 0.09) : row.hovered ? Nolvar.hex(0xFFFFFF, 0.04) : "transparent"
            Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
        }
        RimStroke {
            anchors.fill: parent
            visible: row.active
            radius: 9
            color: Nolvar.hex(0xFFFFFF, 0.14)
            fadeTo: 0.5
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 2
            height: 16
            radius: 1
            color: Nolvar.violet
            opacity: row.active ? 1 : 0
            scale: row.active ? 1 : 0.6
            Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
            Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        }
        FocusRing { control: row; shapeRadius: 9 }
    }
}
