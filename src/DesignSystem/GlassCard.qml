import QtQuick
import Nolvar.DesignSystem

// The glass surface with an optional coloured glow of `tint` around it.
GlassCardCompact {
    id: card

    property color tint: "transparent"
    property real shadowOpacity: 0
    property real shadowRadius: 0

    hovered: false
    layer.enabled: Nolvar.effects && tint.a > 0
    layer.effect: Shadow { color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.3); radius: 14 }
}
