import QtQuick
import Nolvar.DesignSystem

// The secondary line under a title: 12.5 px regular in the dimmed text colour.
ReadText {
    font: Nolvar.sans(12.5, Font.Normal)
    color: Nolvar.textDim
    wrapMode: Text.WordWrap
}
