import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Library

// One of a library page's header figures: the number large, its caption small below it in the
// figure's accent.
Column {
    id: stat

    property string value
    property string label
    property color accent

    spacing: 2
    // Read as one: the number with what it counts.
    Accessible.role: Accessible.StaticText
    Accessible.name: stat.value + " " + stat.label
    Text {
        text: stat.value
        color: Nolvar.text
        font: Nolvar.tracked(Nolvar.sans(26, Font.DemiBold), -0.4, false)
        textFormat: Text.PlainText
    }
    Text {
        text: stat.label
        color: LibraryPresentation.faded(stat.accent, 0.9)
        font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 1.2, true)
    }
}
