import QtQuick
import Nolvar.DesignSystem

// The capitalised caption over a section, on one line at its full width; read as a heading.
HeadingText {
    color: Nolvar.textMute
    font: Nolvar.tracked(Nolvar.mono(10.5, Font.Medium), 2.3, true)
    maximumLineCount: 1
    wrapMode: Text.NoWrap
    textFormat: Text.PlainText
}
