import QtQuick
import Nolvar.DesignSystem

// The card of the onboarding's choices and panels: a glass card on the page surface that glows
// violet while selected.
GlassCard {
    property bool selected: false

    cornerRadius: 16
    fill: Nolvar.surface
    strokeWidth: 1
    tint: selected ? Theme.purple : "transparent"
}
