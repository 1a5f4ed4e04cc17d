import QtQuick
import Nolvar.DesignSystem

// An application tile of the enrolment illustrations: a symbol on a dark rounded square, framed by
// the accent gradient and glowing while `lit`, its symbol bright while `bright`.
Item {
    id: tile

    property string symbol
    property bool lit: false
    property bool bright: lit
    property real radius: 9
    property real symbolSize: 18

    Rectangle {
        anchors.fill: parent
        radius: tile.radius
        color: Nolvar.hex(0x000000, tile.lit ? 0.34 : 0.26)
        border.width: tile.lit ? 0 : 1
        border.color: Nolvar.hairline
        layer.enabled: Nolvar.effects && tile.lit
        layer.effect: Shadow { color: Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.4); radius: 12 }
    }
    GradientStroke {
        objectName: "frame"
        anchors.fill: parent
        radius: tile.radius
        visible: tile.lit
        gradient: Nolvar.gradient
        lineWidth: 1.5
    }
    SymbolIcon {
        anchors.centerIn: parent
        width: tile.symbolSize
        height: tile.symbolSize
        symbol: tile.symbol
        color: tile.bright ? Nolvar.text : Nolvar.textMute
    }
}
