import QtQuick
import Nolvar.DesignSystem

// The recessed card look, placed behind content: darker and more clearly outlined while hovered.
Rectangle {
    property bool hovered: false

    color: Nolvar.hex(0x000000, hovered ? 0.34 : 0.26)
    border.width: 1
    border.color: Nolvar.hex(0xFFFFFF, hovered ? 0.14 : 0.08)
}
